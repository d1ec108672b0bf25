#pragma once

namespace ui {

// Sets up the toolkit's platform before the application object exists. Where no display can
// show the windows, says so plainly on standard error and ends the program with status 1.
void PrepareDisplay(const char* program);

}  // namespace ui
