// Measures how long a program takes from being started to mapping its first window with a
// given title on the X server: prints the milliseconds, and leaves the program running (its
// process id goes to standard error) for the caller to end.
// Usage: startup_probe TITLE PROGRAM [ARGUMENTS...]
#include <xcb/xcb.h>

#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

// The window's title as its program set it in UTF-8 (_NET_WM_NAME), else its plain WM_NAME
// (Wine writes a Japanese WM_NAME in another encoding).
std::string Property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name) {
  const xcb_get_property_cookie_t cookie =
      xcb_get_property(connection, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
  std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(connection, cookie, nullptr), &std::free);
  if (!reply) {
    return {};
  }
  return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                     static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(
          connection,
          xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
          nullptr),
      &std::free);
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

std::string TitleOf(xcb_connection_t* connection, xcb_window_t window) {
  static const xcb_atom_t netWmName = Atom(connection, "_NET_WM_NAME");
  std::string title = Property(connection, window, netWmName);
  return title.empty() ? Property(connection, window, XCB_ATOM_WM_NAME) : title;
}

void Report(std::chrono::steady_clock::time_point started) {
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  std::printf("%.1f\n", ms);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s TITLE PROGRAM [ARGUMENTS...]\n", argv[0]);
    return 2;
  }
  const std::string title = argv[1];
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "no X display\n");
    return 2;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const std::uint32_t rootMask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &rootMask);
  xcb_flush(connection);

  const auto started = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    // The program must not hold the caller's output open once the probe has answered.
    freopen("/dev/null", "w", stdout);
    freopen("/dev/null", "w", stderr);
    execv(argv[2], argv + 2);
    std::_Exit(127);
  }
  std::fprintf(stderr, "%d\n", static_cast<int>(child));

  while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
    const int type = event->response_type & 0x7f;
    if (type == XCB_CREATE_NOTIFY) {
      // Watch each new top-level window for its own map.
      const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
      const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
      xcb_change_window_attributes(connection, created->window, XCB_CW_EVENT_MASK, &mask);
      xcb_flush(connection);
      // It may have been mapped before the watch began.
      std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
          xcb_get_window_attributes_reply(
              connection, xcb_get_window_attributes(connection, created->window), nullptr),
          &std::free);
      if (attributes && attributes->map_state != XCB_MAP_STATE_UNMAPPED &&
          TitleOf(connection, created->window) == title) {
        Report(started);
        std::free(event);
        break;
      }
    } else if (type == XCB_MAP_NOTIFY) {
      const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
      if (TitleOf(connection, mapped->window) == title) {
        Report(started);
        std::free(event);
        break;
      }
    }
    std::free(event);
  }
  xcb_disconnect(connection);
  return 0;
}
