// Sleeping on Windows.
#include <windows.h>
// After windows.h, which it builds on.
#include <timeapi.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "ui/PreciseSleep.h"

namespace ui {

void SleepPrecisely(int milliseconds) {
  // The system timer ticks every 15.6 ms unless a program asks for more; a 10 ms sleep would
  // last 15.6 ms. The finer tick is asked for only while sleeping, as it costs power.
  timeBeginPeriod(1);
  Sleep(static_cast<DWORD>(milliseconds));
  timeEndPeriod(1);
}

void SleepAnsweringScreenReader(int milliseconds) {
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
