#pragma once

// The display on Linux, set up before the toolkit starts (ui/linux/DisplayLinux.cpp). Windows and
// the browser need nothing of the kind: their desktop or page is always there.

#include <string>
#include <string_view>

namespace ui {

// Sets up the toolkit's platform before the application object exists. Where no display can
// show the windows, says so plainly on standard error and ends the program with status 1.
void PrepareDisplay(const char* program);

// The platform the programs run on, from the environment: X11 ("xcb") in a Wayland
// session that has XWayland, because the layouts place windows at exact positions and Wayland
// does not let a program do that; empty to keep the toolkit's own choice, and always when the
// user has set one (`chosen`, QT_QPA_PLATFORM).
std::string ChoosePlatform(std::string_view chosen, std::string_view sessionType,
                           std::string_view waylandDisplay, std::string_view x11Display);

}  // namespace ui
