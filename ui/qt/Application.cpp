#include "ui/Application.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QLibraryInfo>
#include <QPixmap>
#include <QTranslator>

#include "ui/Events.h"
#include "ui/Fonts.h"
#include "ui/Form.h"
#include "ui/MessageBox.h"
#include "ui/qt/QtBridge.h"
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include "ui/linux/DisplayLinux.h"
#endif
#include "ui/platform/EventLoop.h"
#include "ui/platform/WindowFrame.h"

namespace ui {
namespace {

// The programs speak Japanese: their message boxes say はい, いいえ and OK whatever the
// desktop's language.
void LoadJapaneseTranslations() {
  static QTranslator* translator = nullptr;
  if (translator != nullptr) {
    return;
  }
  translator = new QTranslator(QCoreApplication::instance());
  // The Windows game folder carries Qt's file in a folder of its own beside the programs, found
  // there whichever Qt libraries a program runs with; elsewhere it is where Qt keeps it.
  for (const QString& folder :
       {QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
        QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
    if (translator->load(QStringLiteral("qtbase_ja"), folder)) {
      QCoreApplication::installTranslator(translator);
      return;
    }
  }
}

void SetWindowIcon(std::string_view iconName) {
  QIcon icon;
  for (int size : {16, 32, 48, 256}) {
    const QString path =
        QStringLiteral(":/layout/icons/%1-%2.png").arg(detail::ToQString(iconName)).arg(size);
    // Read as the PNG it is: a reader left to guess would load every image format plugin of
    // the toolkit to ask it first, which costs the album a tenth of its start-up.
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    if (const QImage image = reader.read(); !image.isNull()) {
      icon.addPixmap(QPixmap::fromImage(image));
    }
  }
  if (!icon.isNull()) {
    QApplication::setWindowIcon(icon);
  }
}

}  // namespace

void ConfigureToolkit(std::string_view title) {
  detail::LetWindowsGoAtExit();
  UseLayoutFonts();
  LoadJapaneseTranslations();
  SetApplicationTitle(title);
  detail::WatchWindowFrames();
  // The programs decide themselves when they end.
  QApplication::setQuitOnLastWindowClosed(false);
}

namespace {

std::unique_ptr<QApplication> MakeApplication(int& argc, char** argv) {
  // Only Linux has a display to choose before the toolkit starts.
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
  PrepareDisplay(argc > 0 ? argv[0] : "program");
#endif
  return std::make_unique<QApplication>(argc, argv);
}

}  // namespace

Application::Application(int& argc, char** argv, std::string_view title, std::string_view iconName)
    : app_(MakeApplication(argc, argv)) {
  QApplication::setApplicationName(detail::ToQString(iconName));
  ConfigureToolkit(title);
  // Decoding the icons costs a few milliseconds that would otherwise come before the first
  // window: the windows that show them get them later (detail::SetIconsWhenShown).
  detail::SetIconsWhenShown([name = std::string(iconName)] { SetWindowIcon(name); });
}

Application::~Application() {
  detail::DisposeAll();
}

int Application::Run(const std::function<void()>& start) {
  start();
  if (LoadedFormCount() == 0) {
    return 0;
  }
  detail::SetLastWindowHook([] { detail::QuitEventLoop(); });
  return detail::RunEventLoop();
}

}  // namespace ui
