#pragma once
// The timing of the school days, shared by the game's school years and the bare Qt day so that
// both are timed by the same code: each day from the end of one 10 ms sleep to the end of the
// next. The first day only starts the watch (its start-up differs between the programs), so
// the figures cover days 2 to the last.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <limits>
#include <vector>

namespace bench {

class DayTimes {
 public:
  using Steady = std::chrono::steady_clock;

  static double Milliseconds(Steady::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
  }

  // Around each day's sleep.
  void BeforeSleep() {
    before_ = Steady::now();
    if (sleeps_ > 0) {
      overheads_.push_back(Milliseconds(before_ - afterSleep_));
    }
  }
  void AfterSleep(int milliseconds) {
    afterSleep_ = Steady::now();
    if (sleeps_ == 0) {
      start_ = afterSleep_;
    } else {
      lateness_.push_back(Milliseconds(afterSleep_ - before_) - milliseconds);
    }
    ++sleeps_;
  }

  int Sleeps() const { return sleeps_; }
  int DaysTimed() const { return sleeps_ - 1; }
  double PerDayMs() const {
    return DaysTimed() > 0 ? Milliseconds(afterSleep_ - start_) / DaysTimed() : kNoDays;
  }

  // Prints "@ PREFIX_day_ms", the overhead beyond the sleep (median, 99th percentile) and the
  // sleep's lateness (median), for bench/run_all.sh.
  void Report(const char* prefix) const {
    Figure(prefix, "day_ms", PerDayMs());
    Figure(prefix, "overhead_median_ms", At(overheads_, 0.5));
    Figure(prefix, "overhead_p99_ms", At(overheads_, 0.99));
    Figure(prefix, "sleep_late_median_ms", At(lateness_, 0.5));
    std::fflush(stdout);
  }

  static void Figure(const char* prefix, const char* name, double value) {
    std::printf("@ %s_%s %.4f\n", prefix, name, value);
  }

 private:
  // Printed as "nan", which bench/summarise.py counts as a failed probe.
  static constexpr double kNoDays = std::numeric_limits<double>::quiet_NaN();

  static double At(std::vector<double> v, double q) {
    if (v.empty()) {
      return kNoDays;
    }
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size())))];
  }

  int sleeps_ = 0;
  Steady::time_point before_;
  Steady::time_point start_;
  Steady::time_point afterSleep_;
  std::vector<double> overheads_;
  std::vector<double> lateness_;
};

}  // namespace bench
