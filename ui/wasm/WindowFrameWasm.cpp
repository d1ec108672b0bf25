// The window frame in the browser: the toolkit draws each framed window's frame in the page
// itself; there is no window manager to tell. The page's screen is the browser's window (or
// larger, when the page scales the windows down to fit: web/loader.js), so its size changes as
// the player turns the device or resizes the window; the windows keep their places from its
// centre, as a desktop keeps centred windows centred. F2 moves between the windows as Alt+Tab
// does on a desktop: browsers keep Alt+Tab for the system and leave F2 to the page.
#include <emscripten.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>
#include <vector>

#include "ui/platform/WindowFrame.h"

namespace ui::detail {
namespace {

// The windows' icons, given as the first window with a title bar comes (SetIconsWhenShown).
std::function<void()>& IconsToGive() {
  static std::function<void()> give;
  return give;
}

void GiveIcons() {
  if (std::function<void()> give = std::exchange(IconsToGive(), nullptr)) {
    give();
  }
}

// clang-format off
EM_JS(void, TellPageCentred, (int width, int height), {
  // The screen size that the windows are centred on now; the page fits the windows to the
  // browser's window by it.
  if (window.poteperiaPage) window.poteperiaPage.centredOn = { width, height };
});
// clang-format on

QPoint Centre(const QRect& area) {
  return area.topLeft() + QPoint(area.width() / 2, area.height() / 2);
}

void FollowScreenCentre() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) {
    return;
  }
  auto follow = [centre = Centre(screen->geometry())](const QRect& geometry) mutable {
    const QPoint shift = Centre(geometry) - centre;
    centre = Centre(geometry);
    // Every top-level window, shown or only loaded: a loaded window shows where it was put.
    if (!shift.isNull()) {
      for (QWidget* window : QApplication::topLevelWidgets()) {
        window->move(window->pos() + shift);
      }
    }
    TellPageCentred(geometry.width(), geometry.height());
  };
  QObject::connect(screen, &QScreen::geometryChanged, qApp, follow);
  TellPageCentred(screen->geometry().width(), screen->geometry().height());
}

// The windows the key moves between, in the order they were made: those shown that can be
// active; only the modal one while one waits for its answer, as the others take no input.
std::vector<QWidget*> SwitchableWindows() {
  if (QWidget* modal = QApplication::activeModalWidget()) {
    return {modal};
  }
  std::vector<QWidget*> windows;
  const QWindowList order = QGuiApplication::topLevelWindows();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->windowHandle() != nullptr &&
        !window->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus) &&
        (window->windowType() == Qt::Window || window->windowType() == Qt::Dialog ||
         window->windowType() == Qt::Tool)) {
      windows.push_back(window);
    }
  }
  std::sort(windows.begin(), windows.end(), [&order](QWidget* a, QWidget* b) {
    return order.indexOf(a->windowHandle()) < order.indexOf(b->windowHandle());
  });
  return windows;
}

class WindowSwitchKey final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F2) {
      return QObject::eventFilter(watched, event);
    }
    const std::vector<QWidget*> windows = SwitchableWindows();
    if (windows.empty()) {
      return true;
    }
    const auto active = std::find(windows.begin(), windows.end(), QApplication::activeWindow());
    const bool back = static_cast<QKeyEvent*>(event)->modifiers().testFlag(Qt::ShiftModifier);
    const auto count = static_cast<std::ptrdiff_t>(windows.size());
    std::ptrdiff_t next =
        active == windows.end() ? 0 : (active - windows.begin()) + (back ? -1 : 1);
    next = (next % count + count) % count;
    QWidget* chosen = windows[static_cast<std::size_t>(next)];
    chosen->raise();
    chosen->activateWindow();
    return true;
  }
};

// clang-format off
EM_JS(void, PublishControls, (const char* json), {
  if (window.poteperiaPage) window.poteperiaPage.controls = JSON.parse(UTF8ToString(json));
});
// clang-format on

QJsonObject Place(const QWidget* widget, QPoint origin) {
  const QRect area(widget->mapToGlobal(QPoint(0, 0)) - origin, widget->size());
  return {{"x", area.x()}, {"y", area.y()}, {"width", area.width()}, {"height", area.height()}};
}

}  // namespace

// Where the shown windows' client areas and buttons are on the page's screen, for the page's
// own tests (window.poteperiaPage.controls): they tap them as a player does.
extern "C" EMSCRIPTEN_KEEPALIVE void poteperia_list_controls() {
  QJsonArray list;
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QPoint origin = screen != nullptr ? screen->geometry().topLeft() : QPoint();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible()) {
      continue;
    }
    QJsonObject entry = Place(window, origin);
    entry["window"] = window->windowTitle();
    entry["text"] = QString();
    list.append(entry);
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
      if (button->isVisible()) {
        QJsonObject control = Place(button, origin);
        control["window"] = window->windowTitle();
        control["text"] = button->text().remove(QLatin1Char('&'));
        list.append(control);
      }
    }
  }
  PublishControls(QJsonDocument(list).toJson(QJsonDocument::Compact).constData());
}

void DescribeToWindowManager(QWidget* /*window*/, bool framed, bool /*close*/, bool /*minimise*/,
                             bool /*maximise*/, bool /*inTaskbar*/) {
  if (framed) {
    GiveIcons();
  }
}

void AskFrameEstimate() {
  // The toolkit's frame is known without asking (EstimateFrame). Called once the application
  // exists: the page's screen and keys are followed from here on.
  FollowScreenCentre();
  qApp->installEventFilter(new WindowSwitchKey(qApp));
}

QMargins EstimateFrame() {
  // The frame the toolkit draws in the page, by its own style sheet: a 4 pixel border and a
  // title bar; what a drawn window reports replaces this (ui/WindowFrame.cpp).
  return {4, 26, 4, 4};
}

QMargins FrameMargins(const QWindow* window) {
  return window->frameMargins();
}

void PlaceWindow(QWidget* window, QPoint outer) {
  // The programs count from the screen's corner; the toolkit counts from the page's, and the
  // screen sits where the page has put it. A window not yet drawn has no frame in the toolkit's
  // eyes, which would put its client area at the corner: it is placed by its client area.
  const QScreen* screen = window->screen();
  const QPoint origin = screen != nullptr ? screen->geometry().topLeft() : QPoint();
  const QMargins frame = window->windowFlags().testFlag(Qt::FramelessWindowHint)
                             ? QMargins()
                             : FrameOfFramedWindow(window);
  window->setGeometry(QRect(outer + origin + QPoint(frame.left(), frame.top()), window->size()));
}

void PlaceDialog(QWidget* dialog) {
  GiveIcons();
  // Centred on the page's screen, frame included, as a desktop centres a box.
  const QScreen* screen = dialog->screen();
  if (screen == nullptr) {
    return;
  }
  const QSize outer = dialog->size().grownBy(FrameOfFramedWindow(dialog));
  const QRect area = screen->geometry();
  PlaceWindow(dialog,
              QPoint((area.width() - outer.width()) / 2, (area.height() - outer.height()) / 2));
}

void SetIconsWhenShown(std::function<void()> setIcons) {
  IconsToGive() = std::move(setIcons);
}

}  // namespace ui::detail
