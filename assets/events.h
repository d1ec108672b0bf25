#pragma once

#include <QPainter>
#include <QRectF>

#include "assets/character.h"

namespace assets {

inline constexpr int kEventCount = 26;
inline constexpr int kEventWidth = 160;
inline constexpr int kEventHeight = 120;

// The whole event picture.
inline const QRectF kFrame(0, 0, kEventWidth, kEventHeight);

// A character's look with the given face and arms, the rest as standard.
inline Look Pose(Face face, Arms arms = Arms::Down) {
  Look l;
  l.face = face;
  l.arms = arms;
  return l;
}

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
