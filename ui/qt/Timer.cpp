// A window's timers, which tick through the window's handlers.
#include <QTimer>

#include "ui/Controls.h"
#include "ui/Form.h"

namespace ui {

Timer::Timer(Form& form, const ControlRow& row)
    : form_(form), name_(row.name), timer_(new QTimer), interval_(row.interval) {
  timer_->setTimerType(Qt::PreciseTimer);
  QObject::connect(timer_, &QTimer::timeout, timer_, [this] {
    // A tick whose handler still runs (a box it shows, a wait), or that is held until a wait
    // resumes, takes the place of the ticks that come meanwhile, as a desktop timer's would.
    if (ticking_ || tickHeld_ || !onTick) {
      return;
    }
    tickHeld_ = true;
    form_.Dispatch([this] {
      tickHeld_ = false;
      ticking_ = true;
      onTick();
      ticking_ = false;
    });
  });
  Update();
}

Timer::~Timer() {
  delete timer_;
}

void Timer::SetInterval(int milliseconds) {
  interval_ = milliseconds;
  Update();
}

void Timer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Update();
}

bool Timer::Running() const {
  return timer_->isActive();
}

void Timer::Shutdown() {
  shutDown_ = true;
  timer_->stop();
}

void Timer::Update() {
  if (shutDown_ || !enabled_ || interval_ <= 0) {
    timer_->stop();
  } else {
    timer_->start(interval_);
  }
}

}  // namespace ui
