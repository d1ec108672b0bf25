// The display on Linux: X11, or XWayland in a Wayland session.
#include <QByteArray>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ui/linux/DisplayLinux.h"

namespace ui {

std::string ChoosePlatform(std::string_view chosen, std::string_view sessionType,
                           std::string_view waylandDisplay, std::string_view x11Display) {
  if (!chosen.empty()) {
    return {};
  }
  const bool wayland = sessionType == "wayland" || !waylandDisplay.empty();
  if (wayland && !x11Display.empty()) {
    return "xcb";
  }
  return {};
}

// The windows are small and repainted every few milliseconds; on X11 a shared-memory
// transfer costs a round trip to the server per frame, a plain one does not. A Wayland
// session does not let a program place its windows, and the layouts place every window at an
// exact screen position (centred, one window below another): there the programs run on X11
// through XWayland, unless the user has chosen a platform.
void PrepareDisplay(const char* program) {
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) {
    qputenv("QT_XCB_NO_MITSHM", "1");
  }
  const auto variable = [](const char* name) { return qgetenv(name).toStdString(); };
  const std::string platform =
      ChoosePlatform(variable("QT_QPA_PLATFORM"), variable("XDG_SESSION_TYPE"),
                     variable("WAYLAND_DISPLAY"), variable("DISPLAY"));
  if (!platform.empty()) {
    qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platform));
  }
  // Without a display the toolkit would abort with a message about its plugins; say plainly
  // what is missing instead.
  if (variable("QT_QPA_PLATFORM").empty() && variable("DISPLAY").empty() &&
      variable("WAYLAND_DISPLAY").empty()) {
    std::fprintf(stderr,
                 "%s: no display: the program shows its windows on a desktop "
                 "(neither DISPLAY nor WAYLAND_DISPLAY is set).\n",
                 program);
    std::exit(1);
  }
}

}  // namespace ui
