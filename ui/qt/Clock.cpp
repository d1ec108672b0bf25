#include "ui/Clock.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTime>
#include <QTimer>
#include <cfenv>
#include <cmath>

#include "ui/Events.h"
#include "ui/PreciseSleep.h"
#include "ui/platform/EventLoop.h"

namespace ui {
namespace {

class QtClock final : public Clock {
 public:
  QtClock() { started_.start(); }

  double Now() override { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

  double Elapsed() override { return started_.nsecsElapsed() / 1e9; }

  void Sleep(int milliseconds) override {
    if (QAccessible::isActive()) {
      SleepAnsweringScreenReader(milliseconds);
    } else {
      SleepPrecisely(milliseconds);
    }
  }

  void AwaitEvents(double maxSeconds) override {
    if (maxSeconds <= 0) {
      return;
    }
    // The program waits for the player: the days' sleeps, if any ran, have stopped.
    EndPreciseSleeps();
    // A wake-up timer bounds the block; without a deadline only an event ends it.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    QObject::connect(&wake, &QTimer::timeout, [] { detail::WakeWaitingCode(); });
    if (std::isfinite(maxSeconds)) {
      wake.start(static_cast<int>(std::ceil(maxSeconds * 1000.0)));
    }
    detail::BlockForEvents();
  }

 private:
  QElapsedTimer started_;  // monotonic where the platform has such a clock
};

}  // namespace

Clock& Clock::Real() {
  static QtClock clock;
  return clock;
}

std::int32_t RoundHalfEven(double seconds) {
  // nearbyint rounds in the current mode; the default mode is round-half-to-even.
  const int previous = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double rounded = std::nearbyint(seconds);
  std::fesetround(previous);
  return static_cast<std::int32_t>(rounded);
}

void WaitWholeSeconds(int seconds) {
  Clock& clock = ClockSeam::Get();
  const double now = clock.Now();
  // How long the wall clock would take to reach the rounded start plus the wait.
  const double length = RoundHalfEven(now) + seconds - now;
  const double deadline = clock.Elapsed() + length;
  WaitWhile([&] { return clock.Elapsed() < deadline; }, [&] { return deadline - clock.Elapsed(); });
}

}  // namespace ui
