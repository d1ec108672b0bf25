// The window frame in the browser: the toolkit draws each framed window's frame in the page
// itself; there is no window manager to tell.
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "ui/platform/WindowFrame.h"

namespace ui::detail {

void DescribeToWindowManager(QWidget* /*window*/, bool /*framed*/, bool /*close*/,
                             bool /*minimise*/, bool /*maximise*/, bool /*inTaskbar*/) {}

void AskFrameEstimate() {
  // The toolkit's frame is known without asking (EstimateFrame).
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

}  // namespace ui::detail
