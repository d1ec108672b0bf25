/*
 * Writes up to two X11 properties on a window, one for its frame's functions and decorations and
 * one to keep it off the task bar. Each property name is first resolved to an atom by the server,
 * then the property is changed on the native window, and one flush ends the call. Built without
 * POTEPERIA_X11, the same function does nothing.
 */
#include "ui/WindowFrame.h"

#include <QGuiApplication>
#include <QWidget>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#ifdef POTEPERIA_X11
#include <xcb/xcb.h>

namespace ui::detail {
namespace {

// The Motif window manager hints: flags, functions, decorations, input mode, status.
constexpr std::uint32_t kHasFunctions = 1;
constexpr std::uint32_t kHasDecorations = 2;
constexpr std::uint32_t kMove = 4;
constexpr std::uint32_t kMinimise = 8;
constexpr std::uint32_t kMaximise = 16;
constexpr std::uint32_t kClose = 32;
constexpr std::uint32_t kDecorBorder = 2;
constexpr std::uint32_t kDecorTitle = 8;
constexpr std::uint32_t kDecorMenu = 16;
constexpr std::uint32_t kDecorMinimise = 32;
constexpr std::uint32_t kDecorMaximise = 64;

// Waits for the server's reply, so each call costs a round trip. The 0 asks the server to create a
// missing atom, so XCB_ATOM_NONE here means that the request failed.
xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data());
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  xcb_atom_t atom = XCB_ATOM_NONE;
  if (reply != nullptr) {
    atom = reply->atom;
  }
  std::free(reply);
  return atom;
}

}  // namespace

void DescribeToWindowManager(QWidget* window, bool framed, bool close, bool minimise, bool maximise,
                             bool inTaskbar) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  // On another platform winId() would not be an X11 window id.
  if (QGuiApplication::platformName() != QLatin1String("xcb") || x11 == nullptr ||
      x11->connection() == nullptr) {
    return;
  }
  xcb_connection_t* connection = x11->connection();
  // winId() creates the native window if there is none yet, so the properties have something to
  // sit on.
  const auto id = static_cast<xcb_window_t>(window->winId());
  if (framed) {
    if (const xcb_atom_t hintsAtom = Atom(connection, "_MOTIF_WM_HINTS");
        hintsAtom != XCB_ATOM_NONE) {
      // With close and minimise but no maximise: flags 1+2 = 3, functions 4+32+8 = 44, decorations
      // 2+8+16+32 = 58.
      const std::array<std::uint32_t, 5> hints = {
          kHasFunctions | kHasDecorations,
          kMove | (close ? kClose : 0) | (minimise ? kMinimise : 0) | (maximise ? kMaximise : 0),
          kDecorBorder | kDecorTitle | (close ? kDecorMenu : 0) | (minimise ? kDecorMinimise : 0) |
              (maximise ? kDecorMaximise : 0),
          0, 0};
      xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, hintsAtom, hintsAtom, 32,
                          static_cast<std::uint32_t>(hints.size()), hints.data());
    }
  }
  if (!inTaskbar) {
    // The toolkit merges its own states into this property when it maps the window.
    const xcb_atom_t state = Atom(connection, "_NET_WM_STATE");
    const xcb_atom_t skip = Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state != XCB_ATOM_NONE && skip != XCB_ATOM_NONE) {
      // Appends, since replacing would drop states already in the list.
      xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1, &skip);
    }
  }
  // xcb only queues the changes; without this they could wait in its buffer.
  xcb_flush(connection);
}

}  // namespace ui::detail
#else
namespace ui::detail {

// Other platforms' window managers take all of this from the toolkit's window flags.
void DescribeToWindowManager(QWidget*, bool, bool, bool, bool, bool) {}

}  // namespace ui::detail
#endif
