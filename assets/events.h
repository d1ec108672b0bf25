#pragma once

#include <QPainter>

namespace assets {

inline constexpr int kEventCount = 26;
inline constexpr int kEventWidth = 160;
inline constexpr int kEventHeight = 120;

// Event pictures 0-12 (school and the first dates) and 13-25 (seasons and festivals).
void DrawSchoolEvent(QPainter& p, int number);
void DrawSeasonEvent(QPainter& p, int number);

inline void DrawEvent(QPainter& p, int number) {
  if (number <= 12) {
    DrawSchoolEvent(p, number);
  } else {
    DrawSeasonEvent(p, number);
  }
}

}  // namespace assets
