#include <gtest/gtest.h>

#include <QTimer>
#include <chrono>

#include "tests/support/CpuTime.h"
#include "tests/support/Fakes.h"
#include "ui/Clock.h"
#include "ui/Events.h"

namespace {

TEST(RoundHalfEven, RoundsHalvesToTheEvenNeighbour) {
  const struct {
    double reading;
    int whole;
  } cases[] = {{100.3, 100}, {100.7, 101},     {100.5, 100}, {101.5, 102},
               {0.5, 0},     {86399.5, 86400}, {2.4999, 2}};
  for (const auto& c : cases) {
    EXPECT_EQ(ui::RoundHalfEven(c.reading), c.whole) << c.reading;
  }
}

TEST(WaitWholeSeconds, AChangeOfTheWallClockNeitherStretchesNorCutsIt) {
  const struct {
    double jump;  // seconds the wall clock is set forward (or back) in the middle of the wait
  } cases[] = {{-3600.0}, {3600.0}, {-86000.0}, {0.2}};
  for (const auto& c : cases) {
    testing_support::FakeClock fake(100.3);
    ui::ClockSeam::Scoped use(fake);
    const double started = fake.Elapsed();
    int awaits = 0;
    fake.afterAwait = [&] {
      if (++awaits == 1) {
        fake.Set(fake.Now() + c.jump);
      }
    };
    fake.SetMaxStep(0.05);
    ui::WaitWholeSeconds(1);
    // Called at 100.3, the wait runs from 100 to 101 on the clock: 0.7 s.
    EXPECT_NEAR(fake.Elapsed() - started, 0.7, 1e-9) << "jump " << c.jump;
  }
}

TEST(WaitWhile, TestsBeforeProcessingAnyEvent) {
  testing_support::FakeClock fake(10.0);
  ui::ClockSeam::Scoped use(fake);
  bool ran = false;
  QTimer::singleShot(0, [&] { ran = true; });
  ui::WaitWhile([] { return false; });
  EXPECT_FALSE(ran);
  EXPECT_EQ(fake.AwaitCalls(), 0);
  ui::DoEvents();
  EXPECT_TRUE(ran);
}

TEST(WaitWhile, EndsWhenAnEventChangesTheCondition) {
  bool done = false;
  QTimer::singleShot(50, [&] { done = true; });
  const auto start = std::chrono::steady_clock::now();
  ui::WaitWhile([&] { return !done; });
  EXPECT_TRUE(done);
  // A guard against a wait that ends only on some later event, not a measure: a busy machine
  // may be late by seconds.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
}

TEST(WaitWhile, BlocksInsteadOfSpinning) {
  ui::Clock& clock = ui::Clock::Real();
  const double cpuBefore = testing_support::ProcessCpuSeconds();
  const auto start = std::chrono::steady_clock::now();
  const double end = clock.Now() + 2.0;
  ui::WaitWhile([&] { return clock.Now() < end; }, [&] { return end - clock.Now(); });
  const double elapsed =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double cpu = testing_support::ProcessCpuSeconds() - cpuBefore;
  EXPECT_GE(elapsed, 1.9);
  // Ends on its time, not at some later event; the bound leaves a busy machine its lateness.
  EXPECT_LT(elapsed, 30.0);
  EXPECT_LT(cpu, 0.1) << "a 2 s wait used " << cpu << " s of CPU";
}

class Tracked final : public ui::Disposable {
 public:
  explicit Tracked(bool& gone) : gone_(gone) {}
  ~Tracked() override { gone_ = true; }

 private:
  bool& gone_;
};

TEST(DisposeLater, WaitsForTheOutermostHandler) {
  bool gone = false;
  {
    ui::HandlerScope outer;
    {
      ui::HandlerScope inner;
      ui::DisposeLater(std::make_unique<Tracked>(gone));
    }
    ui::DoEvents();
    EXPECT_FALSE(gone) << "a handler is still running";
  }
  EXPECT_FALSE(gone) << "not from inside the handler's own return";
  ui::DoEvents();
  EXPECT_TRUE(gone);
}

TEST(DisposeLater, OutsideHandlersDestroysAtOnce) {
  bool gone = false;
  ui::DisposeLater(std::make_unique<Tracked>(gone));
  EXPECT_TRUE(gone);
}

}  // namespace
