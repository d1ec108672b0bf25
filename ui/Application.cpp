#include "ui/Application.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QTimer>
#include <QTranslator>

#include "ui/Events.h"
#include "ui/Form.h"
#include "ui/MessageBox.h"
#include "ui/QtBridge.h"

namespace ui {
namespace {

// The layouts name the fonts of a Japanese Windows desktop; these free fonts stand in.
void SubstituteFonts() {
  const QString sans = QStringLiteral("Noto Sans CJK JP");
  const QString mono = QStringLiteral("Noto Sans Mono CJK JP");
  const QString serif = QStringLiteral("Noto Serif CJK JP");
  QFont::insertSubstitution(QStringLiteral("ＭＳ ゴシック"), mono);
  QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), sans);
  QFont::insertSubstitution(QStringLiteral("ＭＳ 明朝"), serif);
  QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐ明朝"), serif);
  QFont::insertSubstitution(QStringLiteral("MS UI Gothic"), sans);
  QFont standard(QStringLiteral("ＭＳ Ｐゴシック"));
  standard.setPointSizeF(9.0);
  QApplication::setFont(standard);
}

// The programs speak Japanese: their message boxes say はい, いいえ and OK whatever the
// desktop's language.
void LoadJapaneseTranslations() {
  static QTranslator* translator = nullptr;
  if (translator != nullptr) {
    return;
  }
  translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(QStringLiteral("qtbase_ja"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  }
}

void SetWindowIcon(std::string_view iconName) {
  QIcon icon;
  for (int size : {16, 32, 48, 256}) {
    const QString path =
        QStringLiteral(":/layout/icons/%1-%2.png").arg(detail::ToQString(iconName)).arg(size);
    if (QFile::exists(path)) {
      icon.addFile(path, QSize(size, size));
    }
  }
  if (!icon.isNull()) {
    QApplication::setWindowIcon(icon);
  }
}

}  // namespace

void ConfigureToolkit(std::string_view title) {
  SubstituteFonts();
  LoadJapaneseTranslations();
  SetApplicationTitle(title);
  detail::WatchWindowFrames();
  // The programs decide themselves when they end.
  QApplication::setQuitOnLastWindowClosed(false);
  // A machine without a sound device plays nothing, silently.
  QLoggingCategory::setFilterRules(QStringLiteral("qt.multimedia.*=false"));
}

namespace {

// The windows are small and repainted every few milliseconds; on X11 a shared-memory
// transfer costs a round trip to the server per frame, a plain one does not.
std::unique_ptr<QApplication> MakeApplication(int& argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) {
    qputenv("QT_XCB_NO_MITSHM", "1");
  }
  return std::make_unique<QApplication>(argc, argv);
}

}  // namespace

Application::Application(int& argc, char** argv, std::string_view title, std::string_view iconName)
    : app_(MakeApplication(argc, argv)) {
  QApplication::setApplicationName(detail::ToQString(iconName));
  ConfigureToolkit(title);
  // Decoding the icons costs a few milliseconds that would otherwise come before the first
  // window; the windows that show them come later and get them once the event loop runs.
  QTimer::singleShot(0, app_.get(), [name = std::string(iconName)] { SetWindowIcon(name); });
}

Application::~Application() {
  detail::DisposeAll();
}

int Application::Run(const std::function<void()>& start) {
  start();
  if (LoadedFormCount() == 0) {
    return 0;
  }
  detail::SetLastWindowHook([] { QCoreApplication::quit(); });
  return QApplication::exec();
}

}  // namespace ui
