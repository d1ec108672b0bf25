// Sleeping on Linux.
#include <sys/prctl.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include "ui/PreciseSleep.h"

namespace ui {

void SleepPrecisely(int milliseconds) {
  // The kernel may wake a sleeper up to its timer slack late (50 us by default) to group
  // wake-ups; over a thousand short sleeps that adds up, so this sleep asks for 1 us.
  const int previous = prctl(PR_GET_TIMERSLACK, 0, 0, 0, 0);
  prctl(PR_SET_TIMERSLACK, 1000UL, 0, 0, 0);
  QThread::msleep(milliseconds);
  if (previous > 0) {
    prctl(PR_SET_TIMERSLACK, static_cast<unsigned long>(previous), 0, 0, 0);
  }
}

void EndPreciseSleeps() {
  // Each sleep sets and restores its own timer slack: nothing is held between sleeps.
}

void SleepAnsweringScreenReader(int milliseconds) {
  // The questions come over D-Bus as posted calls: only those run between 1 ms sleeps.
  QElapsedTimer slept;
  slept.start();
  for (;;) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    if (slept.elapsed() >= milliseconds) {
      return;
    }
    SleepPrecisely(1);
  }
}

}  // namespace ui
