#include "game/school/EventChoice.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "ui/Random.h"

namespace school {

namespace {

struct FixedDate {
  std::int16_t month, day, event;
};

constexpr std::array<FixedDate, 9> kFixedDates = {{
    {1, 1, 23},
    {2, 14, 24},
    {6, 10, 19},
    {6, 11, 20},
    {8, 16, 21},
    {8, 17, 22},
    {11, 11, 17},
    {11, 12, 18},
    {12, 25, 25},
}};

// The integer part of r × n for one draw r. The product stays in single precision on
// purpose: its rounding decides a few borderline draws. A float product can round up to n
// itself (it does under upward rounding), which would give event 26 or n + 1, so the
// result is clamped to n - 1.
std::int16_t ScaledDraw(std::int16_t n) {
  const float product = ui::Rnd() * static_cast<float>(n);
  const auto whole = static_cast<std::int32_t>(std::floor(product));
  return static_cast<std::int16_t>(std::min<std::int32_t>(whole, n - 1));
}

bool IsWinter(std::int16_t month) {
  return month == 12 || month == 1 || month == 2;
}
bool IsSummer(std::int16_t month) {
  return month == 7 || month == 8;
}

// Season outings only in their season; dated events only through their fixed date.
bool Accepted(std::int16_t pick, std::int16_t month) {
  if (pick == 14 || pick == 15) {
    return IsWinter(month);
  }
  if (pick == 16) {
    return IsSummer(month);
  }
  return pick < 17 || pick > 25;
}

}  // namespace

bool IsFreeDay(std::int16_t month, std::int16_t day) {
  switch (month) {
    case 1:
      return day <= 7;
    case 3:
      return day >= 21;
    case 4:
      return day <= 6;
    case 7:
      return day >= 21;
    case 8:
      return true;
    case 12:
      return day >= 24;
    default:
      return false;
  }
}

std::int16_t FixedDateEvent(std::int16_t month, std::int16_t day) {
  for (const FixedDate& date : kFixedDates) {
    if (date.month == month && date.day == day) {
      return date.event;
    }
  }
  return -1;
}

std::int16_t PickEvent(std::int16_t month, std::int16_t day) {
  // Drawn on every call, free day or not, so that each date uses up the same draws.
  const bool chanceFree = ui::Rnd() * 7.0f < 1.0f;
  const bool free = IsFreeDay(month, day) || chanceFree;
  const std::int16_t fixed = FixedDateEvent(month, day);
  for (;;) {
    const std::int16_t pick = free ? static_cast<std::int16_t>(ScaledDraw(23) + 3) : ScaledDraw(3);
    if (fixed >= 0) {
      return fixed;
    }
    if (Accepted(pick, month)) {
      return pick;
    }
  }
}

std::int16_t RandomUpTo(std::int16_t n) {
  return static_cast<std::int16_t>(ScaledDraw(n) + 1);
}

}  // namespace school
