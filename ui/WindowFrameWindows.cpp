// The window frame on Windows. The toolkit's window flags give a frame its buttons; what is
// left is keeping a window out of the task bar without making it a tool window, and the size
// of the frame before any window is on screen.
#include <windows.h>

#include <QWidget>
#include <QWindow>

#include "ui/WindowFrame.h"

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

}  // namespace

QMargins EstimateFrame() {
  // A fixed single border with a caption, at the system's DPI, in the toolkit's device-
  // independent pixels.
  const UINT dpi = GetDpiForSystem();
  RECT rect{0, 0, 100, 100};
  if (!AdjustWindowRectExForDpi(&rect, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, FALSE, 0, dpi)) {
    return {};
  }
  const auto scaled = [dpi](LONG pixels) { return MulDiv(static_cast<int>(pixels), 96, dpi); };
  return {scaled(-rect.left), scaled(-rect.top), scaled(rect.right - 100),
          scaled(rect.bottom - 100)};
}

void DescribeToWindowManager(QWidget* window, bool framed, bool /*close*/, bool /*minimise*/,
                             bool /*maximise*/, bool inTaskbar) {
  // Every framed window has a fixed size: a thin fixed border, as EstimateFrame reckons it,
  // not the sizing border the toolkit gives windows by default (whose edges would offer to
  // resize a window that cannot be resized).
  if (framed) {
    window->setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
  }
  if (inTaskbar) {
    return;
  }
  window->winId();  // the native window, made now so that its owner can be set
  if (QWindow* native = window->windowHandle()) {
    native->setTransientParent(HiddenOwner());
  }
}

}  // namespace ui::detail
