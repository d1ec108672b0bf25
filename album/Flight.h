#pragma once

#include <cstdint>
#include <optional>

namespace album {

// The start rectangle of the centre picture, in twips.
inline constexpr std::int16_t kStartLeft = 480;
inline constexpr std::int16_t kStartTop = 360;
inline constexpr std::int16_t kStartWidth = 4320;
inline constexpr std::int16_t kStartHeight = 3240;

// How a picture flies into one corner frame: where the left edge starts, how long the passes
// run, how far each pass moves the picture and how much it shrinks it.
struct Corner {
  int frame;  // index of the corner's frame
  std::int16_t startLeft;
  bool towardsLeft;  // passes run while left >= limit; else while left <= limit
  std::int16_t limit;
  int leftStep;
  int topStep;
  double factor;

  bool PassRuns(std::int16_t left) const { return towardsLeft ? left >= limit : left <= limit; }
};

inline constexpr Corner kTopLeft{0, 480, true, 120, -30, -15, 0.96};
inline constexpr Corner kTopRight{1, 696, false, 2640, 108, -12, 0.971};
inline constexpr Corner kBottomLeft{2, 480, true, 120, -30, 126, 0.96};
inline constexpr Corner kBottomRight{3, 696, false, 2640, 108, 86, 0.971};

// `value + step` as a 16-bit value; nothing when it leaves the 16-bit range.
std::optional<std::int16_t> Step16(std::int16_t value, int step);

// `size × factor` in double precision, rounded to the nearest whole number (an exact half to
// the even one) as a 16-bit value; nothing when it leaves the 16-bit range.
std::optional<std::int16_t> Scale16(std::int16_t size, double factor);

}  // namespace album
