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
  // Seconds since midnight, with fractions; restarts at 0 at midnight.
  virtual double Now() = 0;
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

// Reads the clock so that it keeps counting past midnight: each reading that falls below the
// previous one by more than half a day is taken as the next day's.
class ContinuousClock {
 public:
  double Now();

 private:
  double previous_ = -1.0;
  double dayOffset_ = 0.0;
};

}  // namespace ui
