// The event loop in the browser (Qt for WebAssembly, linked with asyncify or with JSPI): a wait
// suspends the program's code and returns to the browser until something wakes it. Every modal
// wait goes through the layer's own waits, so that the suspension is always the layer's, on the
// stack of the program's main function, and the handlers held meanwhile are run when it
// resumes. JSPI can suspend only there: a handler run straight from a browser's callback could
// not wait.
#include <emscripten.h>
#include <emscripten/bind.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>

#include "ui/Events.h"
#include "ui/platform/EventLoop.h"

namespace ui::detail {

void BlockForEvents() {
  SuspendedScope suspended;
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void ProcessPendingEvents() {
  SuspendedScope held;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void WakeWaitingCode() {
  if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
    dispatcher->wakeUp();
  }
}

namespace {
// clang-format off
EM_JS(bool, CoverIsUp, (), { return !!Module.poteperiaCoverUp; });
// clang-format on
}  // namespace

void AwaitPlayer() {
  // The page takes its cover down and calls poteperiaCoverDown (web/loader.js).
  WaitWhile([] { return CoverIsUp(); });
}

int RunDialog(QDialog& dialog) {
  // The toolkit's own modal loop would suspend in a second place; the dialog is shown without
  // one and waited for here instead.
  QObject::connect(&dialog, &QDialog::finished, &dialog, [] { WakeWaitingCode(); });
  dialog.open();
  // The toolkit here gives the focus to the first button as the box comes up; Enter answers
  // with the box's default, as on the desktop.
  if (auto* box = qobject_cast<QMessageBox*>(&dialog); box != nullptr && box->defaultButton()) {
    box->defaultButton()->setFocus(Qt::ActiveWindowFocusReason);
  }
  WaitWhile([&dialog] { return dialog.isVisible(); });
  return dialog.result();
}

namespace {
bool quitting = false;
}  // namespace

int RunEventLoop() {
  // Not the toolkit's own loop, which gives the main function's stack up to the browser and
  // would run every later handler straight from a callback.
  WaitWhile([] { return !quitting; });
  return 0;
}

void QuitEventLoop() {
  quitting = true;
  WakeWaitingCode();
}

}  // namespace ui::detail

EMSCRIPTEN_BINDINGS(poteperia_cover) {
  emscripten::function("poteperiaCoverDown", &ui::detail::WakeWaitingCode);
}
