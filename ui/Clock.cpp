#include "ui/Clock.h"

#include <QCoreApplication>
#include <QThread>
#include <QTime>
#include <QTimer>
#include <cfenv>
#include <cmath>

namespace ui {
namespace {

class QtClock final : public Clock {
 public:
  double Now() override { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

  void Sleep(int milliseconds) override { QThread::msleep(milliseconds); }

  void AwaitEvents(double maxSeconds) override {
    if (maxSeconds <= 0) {
      return;
    }
    // A wake-up timer bounds the block; without a deadline only an event ends it.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    if (std::isfinite(maxSeconds)) {
      wake.start(static_cast<int>(std::ceil(maxSeconds * 1000.0)));
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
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

double ContinuousClock::Now() {
  const double reading = ClockSeam::Get().Now();
  if (previous_ >= 0.0 && reading < previous_ - kSecondsPerDay / 2) {
    dayOffset_ += kSecondsPerDay;
  }
  previous_ = reading;
  return reading + dayOffset_;
}

}  // namespace ui
