#include "game/school/EventChoice.h"

#include <array>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "game/school/Calendar.h"
#include "tests/support/ScriptedRandom.h"

namespace school {
namespace {

// k / 2^24, the form of every value the game's generator produces.
float Grid(std::uint32_t k) {
  return static_cast<float>(k) / 16777216.0f;
}

const float kJustBelowOne = std::nextafter(1.0f, 0.0f);

TEST(EventChoice, FreeDays) {
  struct Case {
    std::int16_t month, day;
    bool free;
  };
  const Case cases[] = {
      {1, 1, true},   {1, 7, true},   {1, 8, false},   {2, 14, false},  {3, 20, false},
      {3, 21, true},  {3, 31, true},  {4, 1, true},    {4, 6, true},    {4, 7, false},
      {6, 10, false}, {7, 20, false}, {7, 21, true},   {7, 31, true},   {8, 1, true},
      {8, 31, true},  {9, 1, false},  {11, 11, false}, {12, 23, false}, {12, 24, true},
      {12, 31, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsFreeDay(c.month, c.day), c.free) << c.month << "/" << c.day;
  }
}

TEST(EventChoice, FixedDates) {
  struct Case {
    std::int16_t month, day, event;
  };
  const Case cases[] = {
      {1, 1, 23},   {2, 14, 24},  {6, 10, 19},  {6, 11, 20}, {8, 16, 21}, {8, 17, 22},
      {11, 11, 17}, {11, 12, 18}, {12, 25, 25}, {1, 2, -1},  {2, 13, -1}, {6, 12, -1},
      {8, 15, -1},  {11, 10, -1}, {12, 24, -1}, {4, 7, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FixedDateEvent(c.month, c.day), c.event) << c.month << "/" << c.day;
  }
}

// Scripted draws: the value of each draw, the event that results and how many draws the
// call takes.
TEST(EventChoice, PickEventDrawsAsScripted) {
  struct Case {
    const char* what;
    std::int16_t month, day;
    std::initializer_list<float> draws;
    std::int16_t event;
    std::size_t drawCount;
  };
  const Case cases[] = {
      {"school day, school scene", 5, 20, {0.5f, 0.5f}, 1, 2},
      {"school day, lowest scene", 5, 20, {0.5f, 0.0f}, 0, 2},
      {"school day, highest scene", 5, 20, {0.5f, Grid(11184811)}, 2, 2},
      // r × 7 just below 1 frees the day; the next grid value does not.
      {"one in seven frees the day", 5, 20, {Grid(2396745), 0.0f}, 3, 2},
      {"just above one in seven", 5, 20, {Grid(2396746), 0.0f}, 0, 2},
      {"free day, first outing", 4, 3, {0.5f, 0.0f}, 3, 2},
      {"free day, last all-year outing", 4, 3, {0.5f, Grid(7294442)}, 13, 2},
      {"free day in spring redraws 14, 16 and 25",
       4,
       3,
       {0.9f, 11.5f / 23, 13.5f / 23, 22.5f / 23, 5.5f / 23},
       8,
       5},
      {"ski in January", 1, 20, {0.1f, 11.5f / 23}, 14, 2},
      {"skating in December", 12, 27, {0.9f, 12.5f / 23}, 15, 2},
      {"pool in August", 8, 5, {0.9f, 13.5f / 23}, 16, 2},
      {"no ski in August", 8, 5, {0.9f, 11.5f / 23, 13.5f / 23}, 16, 3},
      {"dated events are redrawn on free days", 8, 5, {0.9f, 14.5f / 23, 0.0f}, 3, 3},
      {"fixed school day still draws twice", 6, 10, {0.5f, 0.5f}, 19, 2},
      {"fixed free day ignores the outing", 12, 25, {0.9f, 0.0f}, 25, 2},
      {"fixed date ignores a rejected pick", 8, 16, {0.9f, 22.5f / 23}, 21, 2},
  };
  for (const Case& c : cases) {
    testing_support::ScriptedRandom random(c.draws);
    EXPECT_EQ(PickEvent(c.month, c.day), c.event) << c.what;
    EXPECT_EQ(random.draws(), c.drawCount) << c.what;
  }
}

// The products are single precision: for these grid values the float product rounds up
// to the next integer, while the exact product stays below it.
TEST(EventChoice, ProductsAreSinglePrecision) {
  const float r23 = Grid(4376665);  // r × 23 just below 6 exactly, 6 in float
  ASSERT_LT(static_cast<double>(r23) * 23.0, 6.0);
  {
    testing_support::ScriptedRandom random({0.5f, r23});
    EXPECT_EQ(PickEvent(4, 3), 9);
  }
  const float r11 = Grid(7626007);  // r × 11 just below 5 exactly, 5 in float
  ASSERT_LT(static_cast<double>(r11) * 11.0, 5.0);
  {
    testing_support::ScriptedRandom random({r11});
    EXPECT_EQ(RandomUpTo(11), 6);
  }
}

class RoundingMode {
 public:
  explicit RoundingMode(int mode) : previous_(std::fegetround()) { std::fesetround(mode); }
  ~RoundingMode() { std::fesetround(previous_); }
  RoundingMode(const RoundingMode&) = delete;
  RoundingMode& operator=(const RoundingMode&) = delete;

 private:
  int previous_;
};

// The largest float below 1 must never yield event 26 or RandomUpTo(n) = n + 1, even
// where the float product rounds up to n, as it does under upward rounding.
TEST(EventChoice, DrawJustBelowOneStaysInRange) {
  for (const int mode : {FE_TONEAREST, FE_UPWARD}) {
    SCOPED_TRACE(mode == FE_UPWARD ? "upward rounding" : "rounding to nearest");
    RoundingMode rounding(mode);
    if (mode == FE_UPWARD) {
      volatile float r = kJustBelowOne;
      ASSERT_EQ(r * 23.0f, 23.0f) << "upward rounding should reach n here";
    }
    {
      testing_support::ScriptedRandom random({0.5f, kJustBelowOne});
      EXPECT_EQ(PickEvent(5, 20), 2);
    }
    {
      // The top outing is 25, a dated event, so a free day draws again.
      testing_support::ScriptedRandom random({0.5f, kJustBelowOne, 0.0f});
      EXPECT_EQ(PickEvent(8, 5), 3);
      EXPECT_EQ(random.draws(), 3u);
    }
    for (const std::int16_t n : {1, 2, 3, 23, 1000, 32767}) {
      testing_support::ScriptedRandom random({kJustBelowOne});
      EXPECT_EQ(RandomUpTo(n), n) << "n = " << n;
    }
  }
}

TEST(EventChoice, RandomUpToDrawsOnceAndSpansOneToN) {
  struct Case {
    float draw;
    std::int16_t n, result;
  };
  const Case cases[] = {
      {0.0f, 3, 1},          {0.3333f, 3, 1}, {Grid(5592406), 3, 2}, {0.5f, 3, 2},
      {kJustBelowOne, 3, 3}, {0.0f, 1, 1},    {kJustBelowOne, 1, 1}, {0.999f, 10, 10},
  };
  for (const Case& c : cases) {
    testing_support::ScriptedRandom random({c.draw});
    EXPECT_EQ(RandomUpTo(c.n), c.result) << "draw " << c.draw << ", n " << c.n;
    EXPECT_EQ(random.draws(), 1u);
  }

  testing_support::FreshGenerator generator;
  std::array<int, 5> seen{};
  for (int i = 0; i < 30000; ++i) {
    const std::int16_t value = RandomUpTo(3);
    ASSERT_GE(value, 1);
    ASSERT_LE(value, 3);
    ++seen[value];
  }
  for (int value = 1; value <= 3; ++value) {
    EXPECT_NEAR(seen[value], 10000, 5 * std::sqrt(30000 * (1.0 / 3) * (2.0 / 3)));
  }
}

struct Day {
  std::int16_t year, month, day, event;
  bool operator==(const Day&) const = default;
};

// Every day's event over the three school years, from a generator in its start state.
std::vector<Day> PickThreeYears() {
  testing_support::FreshGenerator generator;
  std::vector<Day> days;
  std::int16_t year = 1, month = 4, day = 6;
  while (year < 4) {
    AdvanceDate(year, month, day);
    days.push_back({year, month, day, PickEvent(month, day)});
  }
  return days;
}

TEST(EventChoice, ThreeSchoolYearsKeepDatesAndSeasons) {
  const std::vector<Day> days = PickThreeYears();
  int fixedDates = 0;
  for (const Day& d : days) {
    SCOPED_TRACE(std::to_string(d.year) + "年目 " + DateLabel(d.month, d.day));
    const std::int16_t fixed = FixedDateEvent(d.month, d.day);
    if (fixed >= 0) {
      ++fixedDates;
      EXPECT_EQ(d.event, fixed);
      continue;
    }
    EXPECT_GE(d.event, 0);
    EXPECT_LE(d.event, 16);
    if (d.event == 14 || d.event == 15) {
      EXPECT_TRUE(d.month == 12 || d.month == 1 || d.month == 2);
    }
    if (d.event == 16) {
      EXPECT_TRUE(d.month == 7 || d.month == 8);
    }
    if (IsFreeDay(d.month, d.day)) {
      EXPECT_GE(d.event, 3);
    }
  }
  EXPECT_EQ(fixedDates, 27);  // nine festival dates in each of three years
}

TEST(EventChoice, TwoRunsPickTheSameEvents) {
  const std::vector<Day> first = PickThreeYears();
  const std::vector<Day> second = PickThreeYears();
  ASSERT_EQ(first.size(), 1079u);
  EXPECT_EQ(first, second);
}

// Counts over many calls with the game's generator, each within five standard deviations
// of the chance the rules give; events outside the expected set must never appear.
TEST(EventChoice, ChancesOverManyDraws) {
  struct Case {
    const char* what;
    std::int16_t month, day;
    double schoolScenes;                // total chance of 0, 1 and 2 together
    std::vector<std::int16_t> outings;  // uniform over these with the remaining chance
  };
  const std::vector<std::int16_t> allYear = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
  std::vector<std::int16_t> winter = allYear;
  winter.insert(winter.end(), {14, 15});
  std::vector<std::int16_t> summer = allYear;
  summer.push_back(16);
  const Case cases[] = {
      {"school day in May", 5, 20, 6.0 / 7, allYear},
      {"school day in January", 1, 20, 6.0 / 7, winter},
      {"school day in July", 7, 10, 6.0 / 7, summer},
      {"free day in April", 4, 3, 0.0, allYear},
      {"free day in December", 12, 27, 0.0, winter},
      {"free day in August", 8, 5, 0.0, summer},
  };
  constexpr int kCalls = 200000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::FreshGenerator generator;
    std::array<int, 26> counts{};
    for (int i = 0; i < kCalls; ++i) {
      const std::int16_t event = PickEvent(c.month, c.day);
      ASSERT_GE(event, 0);
      ASSERT_LE(event, 25);
      ++counts[event];
    }
    std::array<double, 26> chance{};
    for (int scene = 0; scene <= 2; ++scene) {
      chance[scene] = c.schoolScenes / 3;
    }
    for (const std::int16_t outing : c.outings) {
      chance[outing] = (1.0 - c.schoolScenes) / static_cast<double>(c.outings.size());
    }
    for (int event = 0; event < 26; ++event) {
      const double p = chance[event];
      const double bound = 5 * std::sqrt(kCalls * p * (1 - p));
      EXPECT_NEAR(counts[event], kCalls * p, bound) << "event " << event;
    }
  }
}

}  // namespace
}  // namespace school
