#pragma once

// What each platform says of the layouts' fonts (ui/linux/FontsLinux.cpp,
// ui/windows/FontsWindows.cpp, ui/wasm/FontsWasm.cpp); ui/Fonts.h builds on it.

#include <span>

namespace ui::detail {

// A font the layouts name, the two families that stand in for it, in the order they are tried
// (the toolkit tries the named family itself first), and the file of the second where the
// program brings it.
struct LayoutFont {
  const char16_t* layoutName;
  const char16_t* first;
  const char16_t* second;
  const char* file;
};

// The platform's table of the layouts' fonts.
std::span<const LayoutFont> LayoutFonts();

// The family of windows, controls and message boxes.
const char16_t* StandardFamily();

// The platform's part of LoadLayoutFonts, run once.
void AddMissingLayoutFonts();

}  // namespace ui::detail
