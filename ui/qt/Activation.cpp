#include "ui/qt/Activation.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

namespace ui::detail {
namespace {

// The last request made for the focus, which is not repeated for a while.
QPointer<QWidget> asked;
QElapsedTimer askedAt;
// The last activation asked for, by either way: the one still to come, if any.
QPointer<QWidget> awaited;
QElapsedTimer awaitedAt;

}  // namespace

void AskActivation(QWidget* window) {
  if (QApplication::activeWindow() == window) {
    asked = nullptr;
    return;
  }
  if (asked != window || askedAt.elapsed() > kActivationWaitMs) {
    ActivateNow(window);
    asked = window;
    askedAt.start();
  }
}

void ActivateNow(QWidget* window) {
  window->activateWindow();
  awaited = window;
  awaitedAt.start();
}

bool ActivationAwaited(const QWidget* window) {
  return awaited == window && awaitedAt.elapsed() <= kActivationWaitMs &&
         QApplication::activeWindow() != window;
}

}  // namespace ui::detail
