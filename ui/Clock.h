#pragma once

#include <cstdint>
#include <limits>

#include "ui/Seam.h"

namespace ui {

// Time as the programs see it: a clock in seconds since midnight, sleeping, and blocking
// until the next window event.
class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since midnight, with fractions; restarts at 0 at midnight. Follows every change
  // of the wall clock.
  virtual double Now() = 0;
  // Seconds since an arbitrary origin on a clock that only moves forward, whatever the wall
  // clock does: for measuring how long something took.
  virtual double Elapsed() = 0;
  virtual void Sleep(int milliseconds) = 0;
  // Blocks until a window event arrives or `maxSeconds` have passed, and processes what
  // arrived. Never spins.
  virtual void AwaitEvents(double maxSeconds) = 0;
  static Clock& Real();
};

using ClockSeam = Seam<Clock>;

inline constexpr double kSecondsPerDay = 86400.0;
inline constexpr double kForever = std::numeric_limits<double>::infinity();

// Rounds a clock reading to the nearest whole second; a reading exactly halfway goes to the
// even neighbour.
std::int32_t RoundHalfEven(double seconds);

// Waits `seconds` whole seconds while processing window events: from the clock since midnight
// rounded to the nearest whole second (halves to even) until that clock would have gone
// `seconds` past it, so the wait lasts `seconds` ± 0.5 s. The time that passes is measured on
// the monotonic clock: midnight and changes of the wall clock neither stretch nor cut it.
void WaitWholeSeconds(int seconds);

}  // namespace ui
