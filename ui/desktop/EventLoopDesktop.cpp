// The event loop on the desktop (Linux and Windows): a wait blocks in the toolkit's own loop,
// and every handler runs inside it.
#include <QCoreApplication>
#include <QDialog>

#include "ui/platform/EventLoop.h"

namespace ui::detail {

void BlockForEvents() {
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void ProcessPendingEvents() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void WakeWaitingCode() {
  // The event that changed what a wait tests has woken it already.
}

void AwaitPlayer() {
  // The player started the program.
}

int RunDialog(QDialog& dialog) {
  return dialog.exec();
}

int RunEventLoop() {
  return QCoreApplication::exec();
}

void QuitEventLoop() {
  QCoreApplication::quit();
}

}  // namespace ui::detail
