// The window frame on Windows. The toolkit's window flags give a frame its buttons; what is
// left is keeping a window out of the task bar without making it a tool window, the size of
// the frame, and placing windows by their outer edges.
#include <windows.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "ui/platform/WindowFrame.h"

namespace ui::detail {
namespace {

// A window that has an owner gets no task-bar button, and an owner that is never shown adds
// nothing else: the classic way a desktop program keeps its secondary windows off the bar.
QWindow* HiddenOwner() {
  static QWindow* owner = [] {
    auto* window = new QWindow;
    window->setFlags(Qt::Tool | Qt::FramelessWindowHint);
    window->create();
    return window;
  }();
  return owner;
}

// The frame that windows of these styles have at this DPI, in the toolkit's device-independent
// pixels: Windows' pixels divided by the scale the toolkit uses for the window, which is the
// monitor's DPI over 96 only as long as nothing else (QT_SCALE_FACTOR, a rounding policy)
// changes it.
QMargins FrameOfStyle(DWORD style, DWORD exStyle, UINT dpi, qreal scale) {
  RECT rect{0, 0, 100, 100};
  if (scale <= 0 || !AdjustWindowRectExForDpi(&rect, style, FALSE, exStyle, dpi)) {
    return {};
  }
  const auto scaled = [scale](LONG pixels) { return qRound(pixels / scale); };
  return {scaled(-rect.left), scaled(-rect.top), scaled(rect.right - 100),
          scaled(rect.bottom - 100)};
}

QMargins FrameOfNativeWindow(const QWindow* window) {
  const auto native = reinterpret_cast<HWND>(window->winId());
  return FrameOfStyle(static_cast<DWORD>(GetWindowLongPtrW(native, GWL_STYLE)),
                      static_cast<DWORD>(GetWindowLongPtrW(native, GWL_EXSTYLE)),
                      GetDpiForWindow(native), window->devicePixelRatio());
}

// Whether windows are the system's own: the toolkit's offscreen platform, which the window
// tests use, makes none.
bool SystemWindows() {
  return QGuiApplication::platformName() == QLatin1String("windows");
}

bool HasNativeWindow(const QWidget* window) {
  return window->testAttribute(Qt::WA_WState_Created) && window->windowHandle() != nullptr;
}

// Where a window's outer corner goes once its native window exists (see PlaceWindow).
constexpr const char* kOuterCorner = "poteperiaOuterCorner";

}  // namespace

void AskFrameEstimate() {
  // Windows' frames are worked out from the window style: there is no one to ask.
}

QMargins EstimateFrame() {
  // A fixed single border with a caption, on the primary screen, where windows open.
  const QScreen* screen = QGuiApplication::primaryScreen();
  return FrameOfStyle(WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 0, GetDpiForSystem(),
                      screen != nullptr ? screen->devicePixelRatio() : 1.0);
}

QMargins FrameMargins(const QWindow* window) {
  if (!SystemWindows()) {
    return window->frameMargins();
  }
  // The toolkit's own margins leave out the borders that Windows 10 draws invisibly; the
  // window's position and size, as Windows reports them, count them.
  return FrameOfNativeWindow(window);
}

void PlaceWindow(QWidget* window, QPoint outer) {
  if (!SystemWindows()) {
    window->move(outer);
    return;
  }
  if (!HasNativeWindow(window)) {
    // Until the native window exists the toolkit places a window by the visible part of a
    // frame of its own reckoning, some pixels off its outer edges; the corner is kept so that
    // the window is placed exactly once its native window is made, before it is shown.
    window->setProperty(kOuterCorner, outer);
    window->move(outer);
    return;
  }
  window->setProperty(kOuterCorner, QVariant());
  const QMargins frame = FrameMargins(window->windowHandle());
  window->setGeometry(QRect(outer + QPoint(frame.left(), frame.top()), window->size()));
}

void PlaceDialog(QWidget* dialog) {
  // Centred over the window it belongs to, or else on its screen, as the toolkit meant to;
  // the toolkit's guess of the frame leaves it a few pixels off.
  const QWindow* native = dialog->windowHandle();
  if (!SystemWindows() || native == nullptr) {
    return;
  }
  const QWindow* parent = native->transientParent();
  const QRect area = parent != nullptr && parent->isVisible()
                         ? QRect(parent->mapToGlobal(QPoint(0, 0)), parent->size())
                         : dialog->screen()->availableGeometry();
  const QMargins frame = FrameMargins(native);
  const QSize outer = dialog->size().grownBy(frame);
  PlaceWindow(dialog, area.topLeft() + QPoint((area.width() - outer.width()) / 2,
                                              (area.height() - outer.height()) / 2));
}

void DescribeToWindowManager(QWidget* window, bool framed, bool /*close*/, bool /*minimise*/,
                             bool /*maximise*/, bool inTaskbar) {
  // Every framed window has a fixed size: a thin fixed border, as EstimateFrame reckons it,
  // not the sizing border the toolkit gives windows by default (whose edges would offer to
  // resize a window that cannot be resized).
  if (framed) {
    window->setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
  }
  // The native window, made now, with its final styles: its owner can be set, and its frame
  // is known, so that it can be placed exactly before it is first shown.
  window->winId();
  if (!inTaskbar) {
    if (QWindow* native = window->windowHandle()) {
      native->setTransientParent(HiddenOwner());
    }
  }
  if (const QVariant corner = window->property(kOuterCorner); corner.isValid()) {
    PlaceWindow(window, corner.toPoint());
  }
}

}  // namespace ui::detail
