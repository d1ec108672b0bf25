#pragma once

#include <cstdint>
#include <string>

namespace ui {

// Layout units: twips, 1/1440 inch, at 15 twips per logical pixel.
inline constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) {
  // Rounds half away from zero, so that -15..15 twips map symmetrically.
  return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                    : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}
constexpr int PixelsToTwips(int pixels) {
  return pixels * kTwipsPerPixel;
}

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};

// A font as the layouts name it; the Windows names map to installed fonts at start-up.
struct Font {
  std::string name;
  double points = 9.0;
  bool bold = false;
};

// A rectangle in twips.
struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

// Shift state of key and mouse events: a sum of these bits.
inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;

// Mouse buttons of mouse events.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;

// Key codes of key events: a letter key's code is its capital letter ('R'), a digit's its digit.
inline constexpr int kKeyReturn = 13;  // either Enter key
inline constexpr int kKeySpace = 32;

}  // namespace ui
