#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QTimer>
#include <chrono>

#include "tests/support/Fakes.h"
#include "ui/Clock.h"
#include "ui/Events.h"

namespace {

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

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

TEST(ContinuousClock, KeepsCountingPastMidnight) {
  testing_support::FakeClock fake(86399.8);
  ui::ClockSeam::Scoped use(fake);
  ui::ContinuousClock clock;
  EXPECT_DOUBLE_EQ(clock.Now(), 86399.8);
  fake.Set(0.3);
  EXPECT_NEAR(clock.Now(), 86400.3, 1e-9);
  fake.Set(5.0);
  EXPECT_NEAR(clock.Now(), 86405.0, 1e-9);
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
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST(WaitWhile, BlocksInsteadOfSpinning) {
  ui::Clock& clock = ui::Clock::Real();
  const double cpuBefore = CpuSeconds();
  const auto start = std::chrono::steady_clock::now();
  const double end = clock.Now() + 2.0;
  ui::WaitWhile([&] { return clock.Now() < end; }, [&] { return end - clock.Now(); });
  const double elapsed =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double cpu = CpuSeconds() - cpuBefore;
  EXPECT_GE(elapsed, 1.9);
  EXPECT_LT(elapsed, 3.0);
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
