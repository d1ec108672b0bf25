/*
 * Pins down the moment at which start::WaitSeconds returns, on a fake clock that moves only as the
 * wait asks it to, so the tests do not wait in real time. Each clock is installed before the call
 * and read back after it.
 */
#include <gtest/gtest.h>

#include "game/start/ppm97.h"
#include "tests/support/Fakes.h"

namespace {

TEST(WaitSeconds, EndsOnTheWholeSecondAfterTheRoundedStart) {
  const struct {
    double calledAt;
    // The halves show that ties go to the even second: 100.5 starts from 100, 101.5 from 102.
    double endsAt;
  } cases[] = {{100.3, 101.0}, {100.7, 102.0}, {100.5, 101.0}, {101.5, 103.0}};
  for (const auto& c : cases) {
    testing_support::FakeClock clock(c.calledAt);
    ui::ClockSeam::Scoped use(clock);
    start::WaitSeconds(1);
    EXPECT_DOUBLE_EQ(clock.Now(), c.endsAt) << "called at " << c.calledAt;
  }
}

TEST(WaitSeconds, ReturnsWithoutProcessingEventsWhenAlreadyOver) {
  testing_support::FakeClock clock(100.4);
  ui::ClockSeam::Scoped use(clock);
  start::WaitSeconds(0);
  EXPECT_EQ(clock.AwaitCalls(), 0);
}

TEST(WaitSeconds, AWaitOverMidnightEndsOnTime) {
  const struct {
    double calledAt;
    double endsAt;
  } cases[] = {{86399.7, 1.0}, {86399.2, 0.0}, {86399.9, 1.0}};
  for (const auto& c : cases) {
    testing_support::FakeClock clock(c.calledAt);
    clock.SetIdleStep(0.05);
    ui::ClockSeam::Scoped use(clock);
    start::WaitSeconds(1);
    EXPECT_NEAR(clock.Now(), c.endsAt, 1e-6) << "called at " << c.calledAt;
    EXPECT_LT(clock.AwaitCalls(), 10) << "the wait must not go round a whole day";
  }
}

}  // namespace
