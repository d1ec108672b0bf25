#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/Printers.h"
#include "ui/Clock.h"
#include "ui/MessageBox.h"
#include "ui/Process.h"
#include "ui/Sound.h"

namespace testing_support {

// A clock that moves only when the code under test sleeps or waits for events; waiting
// processes pending events without blocking. The wall clock and the monotonic clock move
// together, except that Set moves the wall clock alone, as a change of the system time does.
class FakeClock final : public ui::Clock {
 public:
  explicit FakeClock(double now = 0.0) : now_(now) {}
  double Now() override { return now_; }
  double Elapsed() override { return elapsed_; }
  void Sleep(int milliseconds) override;
  void AwaitEvents(double maxSeconds) override;

  void Set(double now) { now_ = now; }
  // Runs after each wait for events, once the clock has moved: to change it mid-wait.
  std::function<void()> afterAwait;
  // How far one wait without a deadline moves the clock.
  void SetIdleStep(double seconds) { idleStep_ = seconds; }
  // The most one wait moves the clock even when it has a deadline further off.
  void SetMaxStep(double seconds) { maxStep_ = seconds; }
  int AwaitCalls() const { return awaitCalls_; }

 private:
  void Advance(double seconds);
  double now_;
  double elapsed_ = 1000.0;
  double idleStep_ = 0.01;
  double maxStep_ = ui::kForever;
  int awaitCalls_ = 0;
};

// Records every message box and answers from a script (OK, or Yes when the script is empty).
class FakeMessageBoxes final : public ui::MessageBoxes {
 public:
  ui::Answer Show(const ui::MessageRequest& request) override;
  void Answer(ui::Answer answer) { answers_.push_back(answer); }

  std::vector<ui::MessageRequest> shown;

 private:
  std::deque<ui::Answer> answers_;
};

// Writes each message box to standard error, where a death test reads it after the program
// has ended: "[box <icon> <title>|<text>]", with LF and CR written as <LF> and <CR>. Answers
// OK, or Yes.
class PrintingMessageBoxes final : public ui::MessageBoxes {
 public:
  ui::Answer Show(const ui::MessageRequest& request) override;
};

class FakeSound final : public ui::SoundPlayer {
 public:
  struct Played {
    std::string file;
    bool noDefaultSound;
  };
  void Play(std::string_view file, bool noDefaultSound) override {
    played.push_back({std::string(file), noDefaultSound});
  }
  std::vector<Played> played;
};

class FakeProcesses final : public ui::Processes {
 public:
  bool Start(const std::string& path) override {
    started.push_back(path);
    return succeed;
  }
  std::vector<std::string> started;
  bool succeed = true;
};

}  // namespace testing_support
