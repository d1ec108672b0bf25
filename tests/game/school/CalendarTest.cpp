/*
 * Tests the game's calendar, which steps a date in place and turns it into the labels the player
 * sees. Single steps and labels are checked directly; the other tests replay the whole game with
 * RunCalendar and examine the list of days it returns. The year here is a school-year number that
 * goes up on 21 March and not on 1 January, which explains most of the expected values.
 */
#include "game/school/Calendar.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace school {
namespace {

// Holds the numbers beside the labels made from them, so a test can compare whichever form suits
// it.
struct ShownDay {
  std::int16_t year, month, day;
  std::string yearLabel, dateLabel;
};

// Every day the main window shows, from the start of the game to the end of the loop.
std::vector<ShownDay> RunCalendar() {
  std::vector<ShownDay> shown;
  std::int16_t year = 1, month = 4, day = 6;
  // The date advances before it is recorded, so the starting 6 April never appears and the list
  // opens with 7 April. The year is tested after recording, so the first day of year 4 is still
  // included as the last entry.
  while (year < 4) {
    AdvanceDate(year, month, day);
    shown.push_back({year, month, day, YearLabel(year), DateLabel(month, day)});
  }
  return shown;
}

TEST(Calendar, SingleSteps) {
  struct Step {
    std::int16_t year, month, day;
    std::int16_t nextYear, nextMonth, nextDay;
  };
  // 31 December of year 1 leads to 1 January of year 1, while 20 March of year 1 leads to 21 March
  // of year 2. February has 28 days in every year.
  const Step steps[] = {
      {1, 4, 6, 1, 4, 7},    {1, 4, 30, 1, 5, 1},  {1, 5, 31, 1, 6, 1},  {1, 6, 30, 1, 7, 1},
      {1, 7, 31, 1, 8, 1},   {1, 8, 31, 1, 9, 1},  {1, 9, 30, 1, 10, 1}, {1, 10, 31, 1, 11, 1},
      {1, 11, 30, 1, 12, 1}, {1, 12, 31, 1, 1, 1}, {1, 1, 31, 1, 2, 1},  {1, 2, 28, 1, 3, 1},
      {1, 3, 20, 2, 3, 21},  {2, 3, 21, 2, 3, 22}, {2, 3, 31, 2, 4, 1},  {3, 3, 20, 4, 3, 21},
  };
  for (const Step& s : steps) {
    std::int16_t year = s.year, month = s.month, day = s.day;
    AdvanceDate(year, month, day);
    EXPECT_EQ(year, s.nextYear) << "after " << s.year << "/" << s.month << "/" << s.day;
    EXPECT_EQ(month, s.nextMonth) << "after " << s.year << "/" << s.month << "/" << s.day;
    EXPECT_EQ(day, s.nextDay) << "after " << s.year << "/" << s.month << "/" << s.day;
  }
}

TEST(Calendar, Labels) {
  EXPECT_EQ(YearLabel(1), "1年目");
  EXPECT_EQ(YearLabel(4), "4年目");
  EXPECT_EQ(DateLabel(4, 7), "4月7日");
  EXPECT_EQ(DateLabel(12, 25), "12月25日");
  EXPECT_EQ(DateLabel(10, 1), "10月1日");
}

TEST(Calendar, ThreeSchoolYearsRunFrom7AprilTo21MarchOfTheFourthLabel) {
  const std::vector<ShownDay> shown = RunCalendar();
  ASSERT_EQ(shown.size(), 1079u);
  EXPECT_EQ(shown.front().yearLabel, "1年目");
  EXPECT_EQ(shown.front().dateLabel, "4月7日");
  EXPECT_EQ(shown.back().yearLabel, "4年目");
  EXPECT_EQ(shown.back().dateLabel, "3月21日");

  std::map<std::string, int> daysPerYearLabel;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    ++daysPerYearLabel[shown[i].yearLabel];
    // The first day has no predecessor to compare with.
    if (i > 0 && shown[i].year != shown[i - 1].year) {
      EXPECT_EQ(shown[i].dateLabel, "3月21日") << "year label stepped on another date";
      EXPECT_EQ(shown[i].year, shown[i - 1].year + 1);
    }
  }
  // Year 1 lacks the 17 days from 21 March to 6 April: 365 - 17 = 348. With two full years and the
  // closing day that makes the 1079 entries asserted above.
  const std::map<std::string, int> expected = {
      {"1年目", 348}, {"2年目", 365}, {"3年目", 365}, {"4年目", 1}};
  EXPECT_EQ(daysPerYearLabel, expected);
}

TEST(Calendar, MonthEndsAreFollowedByTheFirstOfTheNextMonth) {
  const std::vector<ShownDay> shown = RunCalendar();
  struct Transition {
    const char* from;
    const char* to;
    int times;
  };
  // 31 March is passed only twice, because the game starts after it in the first year and ends on
  // 21 March in the last.
  const Transition transitions[] = {
      {"1月31日", "2月1日", 3}, {"2月28日", "3月1日", 3},  {"4月30日", "5月1日", 3},
      {"3月31日", "4月1日", 2}, {"12月31日", "1月1日", 3}, {"3月20日", "3月21日", 3},
  };
  for (const Transition& t : transitions) {
    int seen = 0;
    // The last entry has no following day. Writing i + 1 < size() instead of i < size() - 1 also
    // avoids unsigned wrap-around on an empty list.
    for (std::size_t i = 0; i + 1 < shown.size(); ++i) {
      if (shown[i].dateLabel == t.from) {
        EXPECT_EQ(shown[i + 1].dateLabel, t.to) << "after " << t.from;
        ++seen;
      }
    }
    EXPECT_EQ(seen, t.times) << t.from;
  }
}

// The same days as a civil calendar whose Februaries have 28 days (April 2000 to March
// 2003 has no 29 February), with the school year counted from each 21 March.
TEST(Calendar, AgreesWithTheCivilCalendarDayByDay) {
  using namespace std::chrono;
  const std::vector<ShownDay> shown = RunCalendar();
  sys_days date = sys_days{2000y / April / 7};
  int year = 1;
  for (const ShownDay& s : shown) {
    const year_month_day ymd{date};
    // Counted up before the comparison, because 21 March itself already carries the new number.
    if (ymd.month() == March && ymd.day() == 21d) {
      ++year;
    }
    // ASSERT rather than EXPECT: once the two calendars drift apart, the later days would fail as
    // well and bury the first difference.
    ASSERT_EQ(s.month, static_cast<int>(static_cast<unsigned>(ymd.month()))) << s.dateLabel;
    ASSERT_EQ(s.day, static_cast<int>(static_cast<unsigned>(ymd.day()))) << s.dateLabel;
    ASSERT_EQ(s.year, year) << s.dateLabel;
    date += days{1};
  }
  // The loop leaves date one day past the last one compared.
  EXPECT_EQ(year_month_day{date - days{1}}, 2003y / March / 21);
}

}  // namespace
}  // namespace school
