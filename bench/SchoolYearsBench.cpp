// Runs the school years in real windows and reports how long a day takes beyond its 10 ms
// sleep. Usage: school_years_bench GAME_FOLDER (on a display; see run_school_years.sh).
#include <QApplication>
#include <QDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "game/school/Form1.h"
#include "game/school/Module1.h"
#include "ui/Application.h"
#include "ui/Clock.h"
#include "ui/MessageBox.h"
#include "ui/Picture.h"
#include "ui/Process.h"

namespace {

using Steady = std::chrono::steady_clock;

constexpr int kDays = 1079;

// The real clock, timing each day from one sleep to the next. The benchmark ends at the
// graduation question right after the last day, so the report is written at the last day's
// sleep, over the days before it.
class TimingClock final : public ui::Clock {
 public:
  double Now() override { return real_.Now(); }
  double Elapsed() override { return real_.Elapsed(); }
  void AwaitEvents(double maxSeconds) override { real_.AwaitEvents(maxSeconds); }

  void Sleep(int milliseconds) override {
    const Steady::time_point before = Steady::now();
    if (sleeps_ > 0) {
      overheads_.push_back(Milliseconds(before - afterSleep_));
    } else {
      start_ = before;
    }
    real_.Sleep(milliseconds);
    afterSleep_ = Steady::now();
    sleptMs_ += Milliseconds(afterSleep_ - before);
    if (++sleeps_ == kDays) {
      Report();
    }
  }

 private:
  static double Milliseconds(Steady::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
  }

  void Report() {
    std::vector<double> sorted = overheads_;
    std::sort(sorted.begin(), sorted.end());
    const auto at = [&](double q) {
      return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(q * sorted.size()))];
    };
    const double total = Milliseconds(afterSleep_ - start_);
    std::printf("days timed: %zu of %d\n", sorted.size(), kDays);
    std::printf("school years: %.0f ms (sleeping %.0f ms)\n", total, sleptMs_);
    std::printf(
        "overhead per day beyond the sleep: median %.3f ms, 99th percentile %.3f ms, "
        "max %.3f ms\n",
        at(0.5), at(0.99), sorted.back());
    std::fflush(stdout);
  }

  ui::Clock& real_ = ui::Clock::Real();
  int sleeps_ = 0;
  double sleptMs_ = 0;
  Steady::time_point start_;
  Steady::time_point afterSleep_;
  std::vector<double> overheads_;
};

// Graduation day ends the benchmark: the first message box after the school years.
class EndAtGraduation final : public ui::MessageBoxes {
 public:
  ui::Answer Show(const ui::MessageRequest&) override { ui::End(0); }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s GAME_FOLDER\n", argv[0]);
    return 2;
  }
  ui::Application application(argc, argv, "ぽてぺりあ", "poteperia");
  QDir::setCurrent(QString::fromLocal8Bit(argv[1]));

  TimingClock clock;
  ui::ClockSeam::Scoped use(clock);
  EndAtGraduation boxes;
  ui::MessageBoxSeam::Scoped useBoxes(boxes);
  forms::Form1.Load();
  for (std::int16_t n = 0; n <= 25; ++n) {
    forms::Form1->Image1[n].SetPicture(ui::LoadPicture(school::EventPictureFile(n)));
  }
  school::RunSchoolYears();
  return 0;
}
