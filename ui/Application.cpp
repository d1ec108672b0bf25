#include "ui/Application.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QPixmap>
#include <QTimer>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>

#include "ui/Events.h"
#include "ui/Form.h"
#include "ui/MessageBox.h"
#include "ui/QtBridge.h"

namespace ui {
namespace {

// The layouts name the proportional and fixed-pitch fonts of a Japanese Windows desktop. The
// IPA fonts were made with the same widths, so texts break where the layouts expect; Noto CJK
// covers the characters they lack.
void SubstituteFonts() {
  const struct {
    const char16_t* layoutName;
    const char16_t* standIn;
    const char16_t* fallback;
  } substitutes[] = {
      {u"ＭＳ Ｐゴシック", u"IPAPGothic", u"Noto Sans CJK JP"},
      {u"ＭＳ ゴシック", u"IPAGothic", u"Noto Sans Mono CJK JP"},
      {u"ＭＳ Ｐ明朝", u"IPAPMincho", u"Noto Serif CJK JP"},
      {u"ＭＳ 明朝", u"IPAMincho", u"Noto Serif CJK JP"},
      {u"MS UI Gothic", u"IPAPGothic", u"Noto Sans CJK JP"},
  };
  for (const auto& font : substitutes) {
    QFont::insertSubstitutions(
        QString::fromUtf16(font.layoutName),
        {QString::fromUtf16(font.standIn), QString::fromUtf16(font.fallback)});
  }
  // The default font of windows, controls and message boxes alike.
  QFont standard(QStringLiteral("IPAPGothic"));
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

std::string ChoosePlatform(std::string_view chosen, std::string_view sessionType,
                           std::string_view waylandDisplay, std::string_view x11Display) {
  if (!chosen.empty()) {
    return {};
  }
  const bool wayland = sessionType == "wayland" || !waylandDisplay.empty();
  if (wayland && !x11Display.empty()) {
    return "xcb";
  }
  return {};
}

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
// transfer costs a round trip to the server per frame, a plain one does not. A Wayland
// session does not let a program place its windows, and the layouts place every window at an
// exact screen position (centred, one window below another): there the programs run on X11
// through XWayland, unless the user has chosen a platform.
std::unique_ptr<QApplication> MakeApplication(int& argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) {
    qputenv("QT_XCB_NO_MITSHM", "1");
  }
  const auto variable = [](const char* name) { return qgetenv(name).toStdString(); };
  const std::string platform =
      ChoosePlatform(variable("QT_QPA_PLATFORM"), variable("XDG_SESSION_TYPE"),
                     variable("WAYLAND_DISPLAY"), variable("DISPLAY"));
  if (!platform.empty()) {
    qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platform));
  }
  // Without a display the toolkit would abort with a message about its plugins; say plainly
  // what is missing instead.
  if (variable("QT_QPA_PLATFORM").empty() && variable("DISPLAY").empty() &&
      variable("WAYLAND_DISPLAY").empty()) {
    std::fprintf(stderr,
                 "%s: no display: the program shows its windows on a desktop "
                 "(neither DISPLAY nor WAYLAND_DISPLAY is set).\n",
                 argc > 0 ? argv[0] : "program");
    std::exit(1);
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
