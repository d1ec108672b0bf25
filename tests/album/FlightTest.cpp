/*
 * Checks the 16-bit arithmetic behind the album's flights and the limits that decide whether
 * another pass runs.
 */
#include <gtest/gtest.h>

#include "album/Flight.h"

namespace {

// An empty result means the rounded value does not fit in -32768 to 32767: 32767 x 1.0001 is about
// 32770.
TEST(Flight, SizesRoundHalfToEvenAndStayInSixteenBits) {
  const struct {
    std::int16_t size;
    double factor;
    std::optional<std::int16_t> result;
  } cases[] = {
      {4320, 0.96, 4147},   // 4147.2
      {3240, 0.96, 3110},   // 3110.4
      {4320, 0.971, 4195},  // 4194.72
      {5, 0.5, 2},          // 2.5: the even neighbour below
      {7, 0.5, 4},          // 3.5: the even neighbour above
      {-5, 0.5, -2},        // -2.5
      {32767, 1.0, 32767},   {32767, 1.0001, std::nullopt},
      {-32768, 1.0, -32768}, {-32768, 1.001, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(album::Scale16(c.size, c.factor), c.result) << c.size << " x " << c.factor;
  }
}

TEST(Flight, StepsStayInSixteenBits) {
  EXPECT_EQ(album::Step16(480, -30), 450);
  EXPECT_EQ(album::Step16(32766, 1), 32767);
  EXPECT_EQ(album::Step16(32767, 1), std::nullopt);
  EXPECT_EQ(album::Step16(-32768, 0), -32768);
  EXPECT_EQ(album::Step16(-32768, -1), std::nullopt);
}

// 120 and 2640 are the last left edges that still get a pass; 90 and 2748 lie one step of 30 or
// 108 beyond.
TEST(Flight, PassConditionsIncludeTheirLimit) {
  EXPECT_TRUE(album::kTopLeft.PassRuns(120));
  EXPECT_FALSE(album::kTopLeft.PassRuns(90));
  EXPECT_TRUE(album::kBottomRight.PassRuns(2640));
  EXPECT_FALSE(album::kBottomRight.PassRuns(2748));
}

}  // namespace
