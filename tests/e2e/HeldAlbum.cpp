// The album as a test build whose clock can stand still, so that a whole-program test can act
// on it in a chosen state however slowly the machine runs.
//
// Usage: ppalbum_held LOG [WAIT SECONDS], run in the game folder. Every wait the album begins
// is written to the file LOG as "[wait N]" (N from 1); a file, as a Windows program's standard
// error may go nowhere. With WAIT and SECONDS, the clock stops SECONDS after wait number WAIT
// began ("[held]" is written then), and the album stays in that state, answering its window's
// events, until it is closed. The waits begin on whole seconds,
// so that each lasts exactly its length: wait 1 is the first picture's centre display (2 s),
// the first flight follows it, and wait 2 is the pause after that flight (1 s).
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "album/Form1.h"
#include "ui/Application.h"
#include "ui/Clock.h"

namespace {

class HeldClock final : public ui::Clock {
 public:
  HeldClock(std::FILE* log, int holdWait, double holdAfter)
      : log_(log), holdWait_(holdWait), holdAfter_(holdAfter) {}

  double Now() override {
    ++waits_;
    std::fprintf(log_, "[wait %d]\n", waits_);
    std::fflush(log_);
    watching_ = waits_ == holdWait_;
    return std::floor(real_.Now());
  }

  double Elapsed() override {
    const double now = real_.Elapsed();
    // The wait measures its length from its first reading, which is taken as its start.
    if (watching_ && !started_) {
      started_ = true;
      holdAt_ = now + holdAfter_;
    }
    if (!started_ || now < holdAt_) {
      return now;
    }
    if (!held_) {
      held_ = true;
      std::fprintf(log_, "[held]\n");
      std::fflush(log_);
    }
    return holdAt_;
  }

  void Sleep(int milliseconds) override { real_.Sleep(milliseconds); }

  void AwaitEvents(double maxSeconds) override { real_.AwaitEvents(maxSeconds); }

 private:
  ui::Clock& real_ = ui::Clock::Real();
  std::FILE* const log_;
  const int holdWait_;
  const double holdAfter_;
  int waits_ = 0;
  bool watching_ = false;
  bool started_ = false;
  bool held_ = false;
  double holdAt_ = 0.0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: ppalbum_held LOG [WAIT SECONDS]\n");
    return 2;
  }
  // Binary, so that its lines end in a bare line feed on Windows too.
  std::FILE* log = std::fopen(argv[1], "wb");
  if (log == nullptr) {
    std::perror(argv[1]);
    return 2;
  }
  const int holdWait = argc > 3 ? std::atoi(argv[2]) : 0;
  const double holdAfter = argc > 3 ? std::atof(argv[3]) : 0.0;
  ui::Application application(argc, argv, album::kAppTitle, "ppAlbum");
  HeldClock clock(log, holdWait, holdAfter);
  ui::ClockSeam::Scoped use(clock);
  return application.Run([] { album::forms::Form1.Show(); });
}
