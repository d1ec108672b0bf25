/*
 * Steps the school calendar by one day in place and builds the date texts.
 */
#include "game/school/Calendar.h"

namespace school {

void AdvanceDate(std::int16_t& schoolYear, std::int16_t& month, std::int16_t& day) {
  ++day;
  switch (month) {
    case 1:
    case 5:
    case 7:
    case 8:
    case 10:
      // The day is already raised here, so 31 January becomes 32 and then 1 February. The tests
      // are for equality: a day already past the month's end would keep growing.
      if (day == 32) {
        day = 1;
        ++month;
      }
      break;
    case 4:
    case 6:
    case 9:
    case 11:
      if (day == 31) {
        day = 1;
        ++month;
      }
      break;
    case 2:
      if (day == 29) {
        day = 1;
        month = 3;
      }
      break;
    case 3:
      if (day == 32) {
        day = 1;
        // Only the month turns here; the school year was already raised on the step from 20 to 21
        // March.
        month = 4;
      } else if (day == 21) {
        ++schoolYear;
      }
      break;
    case 12:
      if (day == 32) {
        day = 1;
        month = 1;
      }
      break;
    default:
      break;
  }
}

std::string YearLabel(std::int16_t year) {
  return std::to_string(year) + "年目";
}

std::string DateLabel(std::int16_t month, std::int16_t day) {
  return std::to_string(month) + "月" + std::to_string(day) + "日";
}

}  // namespace school
