// Runs the game's school years in real windows and times each day with the same code as the
// bare Qt day (bench/DayTimes.h); then, in the same process, a plain loop of as many of the
// game's own 10 ms sleeps. Prints "@ school_day_ms", "@ school_sleep_loop_day_ms" and the other
// figures for bench/run_all.sh.
// Usage: school_years_bench GAME_FOLDER (on a display with a window manager).
#include <QApplication>
#include <QDir>
#include <cstdio>

#include "DayTimes.h"
#include "game/school/Form1.h"
#include "game/school/SchoolYears.h"
#include "game/school/StartGame.h"
#include "ui/Application.h"
#include "ui/Clock.h"
#include "ui/MessageBox.h"
#include "ui/Picture.h"
#include "ui/Process.h"

namespace {

constexpr int kDays = 1079;

// The real clock, with each day's sleep timed. The benchmark ends at the graduation question
// right after the last day, so the report is written at the last day's sleep.
class TimingClock final : public ui::Clock {
 public:
  double Now() override { return real_.Now(); }
  double Elapsed() override { return real_.Elapsed(); }
  void AwaitEvents(double maxSeconds) override { real_.AwaitEvents(maxSeconds); }

  void Sleep(int milliseconds) override {
    times_.BeforeSleep();
    real_.Sleep(milliseconds);
    times_.AfterSleep(milliseconds);
    if (times_.Sleeps() == kDays) {
      times_.Report("school");
      // The floor of the sleeps alone: as many as the days timed, and nothing else.
      const auto loop = bench::DayTimes::Steady::now();
      for (int i = 0; i < times_.DaysTimed(); ++i) {
        real_.Sleep(10);
      }
      bench::DayTimes::Figure("school", "sleep_loop_day_ms",
                              bench::DayTimes::Milliseconds(bench::DayTimes::Steady::now() - loop) /
                                  times_.DaysTimed());
      std::fflush(stdout);
    }
  }

 private:
  ui::Clock& real_ = ui::Clock::Real();
  bench::DayTimes times_;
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
