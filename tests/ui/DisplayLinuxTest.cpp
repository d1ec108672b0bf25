#include <gtest/gtest.h>

#include "ui/linux/DisplayLinux.h"

namespace {

TEST(Platform, AWaylandSessionRunsOnXWaylandUnlessTheUserChoseAPlatform) {
  const struct {
    const char* chosen;
    const char* session;
    const char* waylandDisplay;
    const char* x11Display;
    const char* platform;
  } cases[] = {
      {"", "wayland", "wayland-0", ":0", "xcb"},
      {"", "", "wayland-0", ":0", "xcb"},
      {"", "wayland", "", ":0", "xcb"},
      {"wayland", "wayland", "wayland-0", ":0", ""},
      {"offscreen", "wayland", "wayland-0", ":0", ""},
      {"", "wayland", "wayland-0", "", ""},  // no XWayland: the toolkit's own choice
      {"", "x11", "", ":0", ""},
      {"", "", "", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ui::ChoosePlatform(c.chosen, c.session, c.waylandDisplay, c.x11Display), c.platform)
        << c.chosen << "|" << c.session << "|" << c.waylandDisplay << "|" << c.x11Display;
  }
}

}  // namespace
