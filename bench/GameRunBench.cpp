// Plays one whole game in real windows, as a player who never hurries would, and measures it:
// how long the timed windows stay up (the logo, the opening scenes, the staff roll), the CPU
// used while the game waits 10 s for the player (the title, the stopped calendar, the
// confession), how long each school day takes beyond its 10 ms sleep beside a plain loop of the
// same sleeps, how long the 26 event pictures take to load beside reading their bytes, and the
// peak resident memory of the whole game. The game's own message boxes come up as they do for a
// player and are answered by keys pressed through the X server (xdotool), as the whole-program
// tests answer them. Prints one "@ name value" line per figure, for bench/run_all.sh, and
// "% font PATH" for each font file mapped at the peak, which bench/run_all.sh compares with the
// floor's.
// Usage: game_run_bench GAME_FOLDER   (on a display with a window manager)
#include <sys/prctl.h>
#include <sys/resource.h>
#include <time.h>

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/endings/Form2.h"
#include "game/school/Module1.h"
#include "game/school/StartGame.h"
#include "game/start/ppm97.h"
#include "ui/Application.h"
#include "ui/Clock.h"
#include "ui/Files.h"
#include "ui/Picture.h"
#include "ui/Process.h"
#include "ui/Sound.h"

namespace {

using Steady = std::chrono::steady_clock;

constexpr int kDays = 1079;
constexpr int kWaitMs = 10000;

double Milliseconds(Steady::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

void Figure(const char* name, double value) {
  std::printf("@ %s %.4f\n", name, value);
  std::fflush(stdout);
}

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Percent of a core used over the next 10 s, starting 1 s from now; then runs `then`.
void MeasureWait(const char* name, std::function<void()> then) {
  QTimer::singleShot(1000, [name, then] {
    const double cpu = CpuSeconds();
    const Steady::time_point start = Steady::now();
    QTimer::singleShot(kWaitMs, Qt::PreciseTimer, [name, then, cpu, start] {
      const double seconds = Milliseconds(Steady::now() - start) / 1000;
      Figure(name, 100 * (CpuSeconds() - cpu) / seconds);
      then();
    });
  });
}

// Not a number when it cannot be read: bench/run_all.sh counts that as a failed probe.
double PeakResidentMb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) {
      return std::stod(line.substr(6)) / 1024;
    }
  }
  std::fprintf(stderr, "the peak memory (VmHWM in /proc/self/status) cannot be read\n");
  return std::nan("");
}

// The font files the program has mapped, one "% font PATH" line each.
void PrintMappedFonts() {
  std::ifstream maps("/proc/self/maps");
  std::set<std::string> fonts;
  std::string line;
  while (std::getline(maps, line)) {
    const std::size_t path = line.find('/');
    if (path == std::string::npos) {
      continue;
    }
    for (const char* ending : {".ttf", ".ttc", ".otf", ".otc", ".pfb", ".pcf", ".pcf.gz"}) {
      const std::string_view name(line.c_str() + path);
      if (name.ends_with(ending)) {
        fonts.insert(std::string(name));
      }
    }
  }
  for (const std::string& font : fonts) {
    std::printf("%% font %s\n", font.c_str());
  }
  std::fflush(stdout);
}

// The real clock, timing each day from one sleep to the next. The first day's sleep stops the
// calendar for the CPU figure, so the days are timed from the second sleep on.
class TimingClock final : public ui::Clock {
 public:
  double Now() override { return real_.Now(); }
  double Elapsed() override { return real_.Elapsed(); }
  void AwaitEvents(double maxSeconds) override { real_.AwaitEvents(maxSeconds); }

  void Sleep(int milliseconds) override {
    const Steady::time_point before = Steady::now();
    if (sleeps_ == 1) {
      start_ = before;
    } else if (sleeps_ > 1) {
      overheads_.push_back(Milliseconds(before - afterSleep_));
    }
    real_.Sleep(milliseconds);
    afterSleep_ = Steady::now();
    if (sleeps_ > 0) {
      lateness_.push_back(Milliseconds(afterSleep_ - before) - milliseconds);
    }
    if (++sleeps_ == 1) {
      // The player stops time on the first day and reads the event for a while.
      school::TimeStopped = school::kTrue;
      MeasureWait("cpu_calendar_pct", [] { school::TimeStopped = school::kFalse; });
    } else if (sleeps_ == kDays) {
      Report();
    }
  }

 private:
  static double At(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(q * v.size()))];
  }

  void Report() {
    const int days = kDays - 1;
    const double perDay = Milliseconds(afterSleep_ - start_) / days;
    Figure("game_school_day_ms", perDay);
    Figure("game_school_years_vs_limit", perDay / 10.0);
    Figure("game_day_overhead_median_ms", At(overheads_, 0.5));
    Figure("game_day_overhead_p99_ms", At(overheads_, 0.99));
    Figure("game_sleep_late_median_ms", At(lateness_, 0.5));
    // The floor: the same number of sleeps and nothing else, on the same clock.
    const Steady::time_point loop = Steady::now();
    for (int i = 0; i < days; ++i) {
      real_.Sleep(10);
    }
    const double floorPerDay = Milliseconds(Steady::now() - loop) / days;
    Figure("game_sleep_loop_day_ms", floorPerDay);
    Figure("game_school_years_vs_sleep_loop", perDay / floorPerDay);
    CompareSleeps();
  }

  // Three standard ways to sleep 10 ms, interleaved in blocks: a relative sleep, an absolute
  // deadline, and the absolute deadline with the thread's timer slack cut from 50 us to 1 us.
  static void CompareSleeps() {
    const unsigned long slack = static_cast<unsigned long>(prctl(PR_GET_TIMERSLACK, 0, 0, 0, 0));
    std::vector<double> late[3];
    for (int block = 0; block < 6; ++block) {
      for (int way = 0; way < 3; ++way) {
        prctl(PR_SET_TIMERSLACK, way == 2 ? 1000UL : slack, 0, 0, 0);
        for (int i = 0; i < 60; ++i) {
          const Steady::time_point before = Steady::now();
          timespec deadline{};
          clock_gettime(CLOCK_MONOTONIC, &deadline);
          if (way == 0) {
            timespec length{0, 10'000'000};
            while (nanosleep(&length, &length) != 0) {
            }
          } else {
            deadline.tv_nsec += 10'000'000;
            if (deadline.tv_nsec >= 1'000'000'000) {
              deadline.tv_nsec -= 1'000'000'000;
              ++deadline.tv_sec;
            }
            while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) != 0) {
            }
          }
          late[way].push_back(Milliseconds(Steady::now() - before) - 10);
        }
      }
    }
    prctl(PR_SET_TIMERSLACK, slack, 0, 0, 0);
    Figure("sleep_late_relative_ms", At(late[0], 0.5));
    Figure("sleep_late_absolute_ms", At(late[1], 0.5));
    Figure("sleep_late_absolute_slack1us_ms", At(late[2], 0.5));
  }

  ui::Clock& real_ = ui::Clock::Real();
  int sleeps_ = 0;
  Steady::time_point start_;
  Steady::time_point afterSleep_;
  std::vector<double> overheads_;
  std::vector<double> lateness_;
};

// The key that answers each of the game's boxes as a patient player does: OK to the briefing
// and to the scroll's box, yes to the graduation question, no to the album, which ends the game.
const char* KeyFor(const QString& title) {
  static const std::map<QString, const char*> keys = {
      {QStringLiteral("説明なのねん (1/3)"), "Return"},
      {QStringLiteral("説明なのねん (2/3)"), "Return"},
      {QStringLiteral("説明なのねん (3/3)"), "Return"},
      {QStringLiteral("Here we GO!"), "Return"},
      {QStringLiteral("卒業式"), "y"},
      {QStringLiteral("ぽてぺん"), "Return"},
      {QStringLiteral("凝るねー"), "n"},
  };
  const auto key = keys.find(title);
  return key == keys.end() ? nullptr : key->second;
}

// Presses `key` in `box` through the X server once it has been on screen for a moment, and
// again every 3 s while it stays (a busy window manager may not have given it the focus yet);
// after 20 tries the run fails.
void Press(QPointer<QWidget> box, const char* key, int tries = 0) {
  QTimer::singleShot(tries == 0 ? 300 : 3000, [box, key, tries] {
    if (box.isNull() || !box->isVisible()) {
      return;
    }
    if (tries == 20) {
      std::fprintf(stderr, "the box \"%s\" did not take the key %s\n",
                   box->windowTitle().toStdString().c_str(), key);
      ui::End(1);
    }
    QProcess::startDetached(
        QStringLiteral("xdotool"),
        {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(box->winId()),
         QStringLiteral("key"), QString::fromLatin1(key)});
    Press(box, key, tries + 1);
  });
}

// Loading the 26 event pictures beside reading the same bytes, alternating, median of 7.
void MeasurePictures() {
  std::vector<double> loads, reads;
  for (int round = 0; round < 7; ++round) {
    Steady::time_point t = Steady::now();
    std::size_t bytes = 0;
    for (std::int16_t n = 0; n <= 25; ++n) {
      std::ifstream file(ui::FindFile(school::EventPictureFile(n)), std::ios::binary);
      std::string data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
      bytes += data.size();
    }
    reads.push_back(Milliseconds(Steady::now() - t));
    t = Steady::now();
    for (std::int16_t n = 0; n <= 25; ++n) {
      const ui::Picture picture = ui::LoadPicture(school::EventPictureFile(n));
      static_cast<void>(picture);
    }
    loads.push_back(Milliseconds(Steady::now() - t));
    if (bytes == 0) {
      std::fprintf(stderr, "no event pictures in the game folder\n");
    }
  }
  std::sort(loads.begin(), loads.end());
  std::sort(reads.begin(), reads.end());
  Figure("pictures_load_ms", loads[3]);
  Figure("pictures_read_ms", reads[3]);
  Figure("pictures_load_vs_read", loads[3] / reads[3]);
}

// Times how long the named windows stay on screen, and drives the two waits on a click.
class WindowTimes final : public QObject {
 public:
  bool eventFilter(QObject* object, QEvent* event) override {
    if ((event->type() != QEvent::Show && event->type() != QEvent::Hide) ||
        !object->isWidgetType() || !static_cast<QWidget*>(object)->isWindow()) {
      return false;
    }
    if (auto* box = qobject_cast<QMessageBox*>(object)) {
      if (event->type() == QEvent::Show) {
        AnswerBox(box);
      }
      return false;
    }
    const std::string name = object->objectName().toStdString();
    if (event->type() == QEvent::Show) {
      shown_[name] = Steady::now();
      if (name == "ppdemo4") {
        MeasureWait("cpu_title_pct", [] { start::TitleChoice = 1; });
      } else if (name == "Form2") {
        MeasureWait("cpu_confession_pct",
                    [] { forms::Form2->Dispatch([] { forms::Form2->Click(); }); });
      }
    } else if (shown_.count(name) != 0) {
      const double ms = Milliseconds(Steady::now() - shown_[name]);
      shown_.erase(name);
      if (name == "Demoform") {
        Figure("logo_shown_ms", ms);
      } else if (name == "ppdemo1") {
        Figure("scene1_shown_ms", ms);
      } else if (name == "ppdemo2") {
        Figure("scene2_shown_ms", ms);
      } else if (name == "Form5") {
        Figure("staff_roll_tick200_ms", ms);
        // The whole game has been played: the album question is all that is left.
        Figure("peak_rss_game_mb", PeakResidentMb());
        PrintMappedFonts();
        if (const char* copy = std::getenv("BENCH_SMAPS")) {
          // Where the memory is, mapping by mapping, for a closer look.
          std::ofstream(copy) << std::ifstream("/proc/self/smaps").rdbuf();
        }
        MeasurePictures();
      }
    }
    return false;
  }

 private:
  static void AnswerBox(QMessageBox* box) {
    const char* key = KeyFor(box->windowTitle());
    if (key == nullptr) {
      std::fprintf(stderr, "a box no player of a whole game sees: \"%s\" %s\n",
                   box->windowTitle().toStdString().c_str(), box->text().toStdString().c_str());
      ui::End(1);
    }
    if (box->windowTitle() == QStringLiteral("卒業式")) {
      // The player courted one heroine all along, so that a real ending and its staff roll
      // follow, not the short gag ending.
      school::PotepenDegree[1] = 20;
    }
    Press(box, key);
  }

  std::map<std::string, Steady::time_point> shown_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s GAME_FOLDER\n", argv[0]);
    return 2;
  }
  ui::Application application(argc, argv, "ぽてぺりあ", "poteperia");
  QDir::setCurrent(QString::fromLocal8Bit(argv[1]));
  ui::SetSoundModuleFolder(POTEPERIA_GAME_DIR);

  TimingClock clock;
  ui::ClockSeam::Scoped useClock(clock);
  WindowTimes times;
  qApp->installEventFilter(&times);
  return application.Run(start::Main);
}
