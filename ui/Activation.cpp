/*
 * Requests activation of a window and remembers the latest request, so that repeated calls within
 * the waiting time do not ask again.
 */
#include "ui/Activation.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

namespace ui::detail {
namespace {

// Turns null by itself when the window is destroyed, which also ends the wait.
QPointer<QWidget> asked;
QElapsedTimer askedAt;

}  // namespace

void AskActivation(QWidget* window) {
  if (QApplication::activeWindow() == window) {
    asked = nullptr;
    return;
  }
  if (asked != window || askedAt.elapsed() > kActivationWaitMs) {
    window->activateWindow();
    asked = window;
    askedAt.start();
  }
}

bool ActivationAwaited(const QWidget* window) {
  return asked == window && askedAt.elapsed() <= kActivationWaitMs &&
         QApplication::activeWindow() != window;
}

}  // namespace ui::detail
