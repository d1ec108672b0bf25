#pragma once

namespace ui {

// Makes the fonts the layouts name (those of a Japanese Windows desktop) resolve to fonts this
// system has with the same widths, so that every text breaks where its layout expects, and
// sets the default font of windows, controls and message boxes.
void UseLayoutFonts();

}  // namespace ui
