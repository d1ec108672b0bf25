// The frames that the window system puts around the programs' windows, as far as they are the
// same on every platform: what each platform reports is learnt from every framed window drawn,
// so that a window not yet on screen knows its outer size.
#include "ui/platform/WindowFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace ui::detail {
namespace {

// Frame sizes in pixels as the window manager last reported them for any framed window shown
// so far (a message box or another window of the program); before the first one, as the window
// manager estimates it, or a typical frame.
QMargins decoratedFrame{1, 24, 1, 1};
bool frameLearnt = false;

// Learns the frame whenever a framed top-level window is drawn.
class FrameWatcher final : public QObject {
 public:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Expose) {
      if (auto* window = qobject_cast<QWindow*>(object);
          window != nullptr && window->isTopLevel() &&
          !(window->flags() & Qt::FramelessWindowHint)) {
        const QMargins reported = FrameMargins(window);
        if (!reported.isNull()) {
          decoratedFrame = reported;
          frameLearnt = true;
        }
      }
    }
    return false;
  }
};

}  // namespace

void WatchWindowFrames() {
  static FrameWatcher* watcher = nullptr;
  if (watcher == nullptr) {
    watcher = new FrameWatcher;
    watcher->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watcher);
    // The answer takes the window manager a few milliseconds: it comes while the program loads
    // its first window rather than holding up that window's show.
    AskFrameEstimate();
  }
}

QMargins FrameOfFramedWindow(const QWidget* window) {
  if (window->isVisible() && window->windowHandle() != nullptr) {
    const QMargins reported = FrameMargins(window->windowHandle());
    if (!reported.isNull()) {
      decoratedFrame = reported;
      frameLearnt = true;
    }
  } else if (!frameLearnt) {
    // No framed window has been on screen yet: ask the window manager, once.
    frameLearnt = true;
    if (const QMargins estimated = EstimateFrame(); !estimated.isNull()) {
      decoratedFrame = estimated;
    }
  }
  return decoratedFrame;
}

}  // namespace ui::detail
