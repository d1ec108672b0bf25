#pragma once

namespace ui {

// Makes the fonts the layouts name (those of a Japanese Windows desktop) resolve to fonts this
// system has with the same widths, so that every text breaks where its layout expects, and
// sets the default font of windows, controls and message boxes. Looks no font up: it costs
// nothing before the first window.
void UseLayoutFonts();

// Makes sure that the fonts those names resolve to are there: where Windows lacks its Japanese
// fonts, adds the ones the game ships. The first call reads the list of the system's fonts,
// which a window without text never needs; later calls return at once. Called before a text is
// first shown or measured.
void LoadLayoutFonts();

// The same from the event loop, once this turn of the program is over: a window without text
// calls it after its first paint, so that the fonts are ready before the next window needs them.
void LoadLayoutFontsSoon();

// Whether LoadLayoutFonts has run.
bool LayoutFontsLoaded();

}  // namespace ui
