// The timer resolution on Windows, watched at the boundary: the program's calls of
// timeBeginPeriod and timeEndPeriod, taken from its import table. Windows sleeps in 15.6 ms
// steps unless the resolution is raised, and a raise only takes effect at the next tick, so the
// days' sleeps must find it raised already; it must be given back once the program waits for
// the player.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which it builds on.
#include <timeapi.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/ImportTableWindows.h"
#include "ui/Clock.h"
#include "ui/PreciseSleep.h"

namespace {

using PeriodFunction = MMRESULT(WINAPI*)(UINT);

std::vector<std::string> calls;
PeriodFunction systemBegin = nullptr;
PeriodFunction systemEnd = nullptr;

MMRESULT WINAPI NotingBegin(UINT period) {
  calls.push_back("timeBeginPeriod(" + std::to_string(period) + ")");
  return systemBegin(period);
}

MMRESULT WINAPI NotingEnd(UINT period) {
  calls.push_back("timeEndPeriod(" + std::to_string(period) + ")");
  return systemEnd(period);
}

// Logs the program's own calls of the two functions while it lives.
class TimerCallLog {
 public:
  TimerCallLog() {
    HMODULE program = GetModuleHandleW(nullptr);
    begin_ = testing_support::ImportSlot(program, "winmm.dll", "timeBeginPeriod");
    end_ = testing_support::ImportSlot(program, "winmm.dll", "timeEndPeriod");
    if (begin_ == nullptr || end_ == nullptr) {
      throw std::runtime_error("the program imports no timeBeginPeriod or timeEndPeriod");
    }
    systemBegin = reinterpret_cast<PeriodFunction>(*begin_);
    systemEnd = reinterpret_cast<PeriodFunction>(*end_);
    calls.clear();
    testing_support::PutImport(begin_, reinterpret_cast<ULONG_PTR>(&NotingBegin));
    testing_support::PutImport(end_, reinterpret_cast<ULONG_PTR>(&NotingEnd));
  }
  ~TimerCallLog() {
    testing_support::PutImport(begin_, reinterpret_cast<ULONG_PTR>(systemBegin));
    testing_support::PutImport(end_, reinterpret_cast<ULONG_PTR>(systemEnd));
  }
  TimerCallLog(const TimerCallLog&) = delete;
  TimerCallLog& operator=(const TimerCallLog&) = delete;

 private:
  ULONG_PTR* begin_;
  ULONG_PTR* end_;
};

const std::vector<std::string> kRaised{"timeBeginPeriod(1)"};
const std::vector<std::string> kRaisedAndGivenBack{"timeBeginPeriod(1)", "timeEndPeriod(1)"};

TEST(TimerResolution, RaisedOnceForARunOfDaysAndGivenBackWhenTheProgramWaitsForThePlayer) {
  ui::EndPreciseSleeps();  // whatever an earlier test left
  const TimerCallLog log;
  ui::Clock& clock = ui::Clock::Real();
  for (int day = 0; day < 5; ++day) {
    clock.Sleep(10);
  }
  EXPECT_EQ(calls, kRaised) << "five days' sleeps";
  // Time stopped: the loop waits for the player's click.
  clock.AwaitEvents(0.02);
  EXPECT_EQ(calls, kRaisedAndGivenBack) << "time stopped";
  clock.AwaitEvents(0.02);
  EXPECT_EQ(calls, kRaisedAndGivenBack) << "given back once";

  // Time runs again, with and without a screen reader: one raise for the run.
  calls.clear();
  clock.Sleep(10);
  ui::SleepAnsweringScreenReader(10);
  ui::SleepPrecisely(10);
  EXPECT_EQ(calls, kRaised) << "a second run of days";
  ui::EndPreciseSleeps();
  EXPECT_EQ(calls, kRaisedAndGivenBack) << "the end of the days";
  ui::EndPreciseSleeps();
  EXPECT_EQ(calls, kRaisedAndGivenBack) << "the end, once more";
}

}  // namespace
