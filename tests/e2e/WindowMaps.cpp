// Logs every map and unmap of the programs' top-level windows on the X display, and each change
// of a shown window's title, from the X server's own events: a window shown for a moment just
// before its program ends is logged as surely as one that stays. Polling for windows misses
// such a window. Also logs each mark a test sets on the root window (the property
// _POTEPERIA_E2E_MARK), in the server's order of events, so that a test can tell what came
// after a point of its own.
// Usage: window_maps. Writes a line per event to standard output until it is ended:
//   MS<TAB>ready                         once it watches
//   MS<TAB>map|unmap|title<TAB>WINDOW<TAB>PID<TAB>TITLE
//   MS<TAB>mark<TAB>TEXT
// MS counts milliseconds from its start; WINDOW is decimal, as xdotool prints it; PID is ? when
// the window's program never said it. The window manager's own windows (its frames) are left
// out: they belong to the client that owns the window manager's check window.
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace {

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

const auto kStarted = std::chrono::steady_clock::now();

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  Reply<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(
          connection,
          xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr),
      &std::free);
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The property's bytes; nothing when the window has gone or lacks the property.
std::optional<std::string> Property(xcb_connection_t* connection, xcb_window_t window,
                                    xcb_atom_t property) {
  Reply<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(
          connection,
          xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
          nullptr),
      &std::free);
  if (!reply || reply->type == XCB_ATOM_NONE) {
    return std::nullopt;
  }
  return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                     static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

struct Atoms {
  xcb_atom_t netWmName;
  xcb_atom_t netWmPid;
  xcb_atom_t supportingWmCheck;
  xcb_atom_t mark;
};

struct Window {
  std::string pid = "?";
  std::string title;
  bool mapped = false;
};

class Log {
 public:
  Log(xcb_connection_t* connection, Atoms atoms, uint32_t idMask)
      : connection_(connection), atoms_(atoms), idMask_(idMask) {}

  void SetWindowManager(xcb_window_t check) { wmBase_ = check & ~idMask_; }

  // Starts watching a new top-level window. Its title and process id are read now and on each
  // change, so that they are known even when it is gone by the time its map is read.
  void Watch(xcb_window_t window) {
    if (wmBase_ && (window & ~idMask_) == *wmBase_) {
      return;
    }
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection_, window, XCB_CW_EVENT_MASK, &mask);
    Window& watched = windows_[window];
    Refresh(window, watched);
    // It may have been mapped before the watch began, and then no map event comes.
    Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window),
                                        nullptr),
        &std::free);
    if (attributes && attributes->map_state != XCB_MAP_STATE_UNMAPPED && !watched.mapped) {
      watched.mapped = true;
      Print("map", window, watched);
    }
  }

  void Mapped(xcb_window_t window, bool mapped) {
    const auto found = windows_.find(window);
    if (found == windows_.end() || found->second.mapped == mapped) {
      return;
    }
    found->second.mapped = mapped;
    Refresh(window, found->second);
    Print(mapped ? "map" : "unmap", window, found->second);
  }

  void PropertyChanged(xcb_window_t window, xcb_atom_t atom, xcb_window_t root) {
    if (window == root) {
      if (atom == atoms_.mark) {
        std::printf("%lld\tmark\t%s\n", Milliseconds(),
                    Property(connection_, root, atoms_.mark).value_or("").c_str());
        std::fflush(stdout);
      }
      return;
    }
    if (atom != atoms_.netWmName && atom != XCB_ATOM_WM_NAME && atom != atoms_.netWmPid) {
      return;
    }
    const auto found = windows_.find(window);
    if (found == windows_.end()) {
      return;
    }
    const std::string before = found->second.title;
    Refresh(window, found->second);
    if (found->second.mapped && found->second.title != before) {
      Print("title", window, found->second);
    }
  }

  void Destroyed(xcb_window_t window) { windows_.erase(window); }

 private:
  static long long Milliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 kStarted)
        .count();
  }

  // Reads the title (the UTF-8 one when there is one) and the process id; what cannot be read
  // any more (the window has gone) keeps its last value. A window that never said its process
  // id gets the one of another window of the same X client.
  void Refresh(xcb_window_t window, Window& watched) {
    if (auto title = Property(connection_, window, atoms_.netWmName)) {
      watched.title = *title;
    } else if (auto plain = Property(connection_, window, XCB_ATOM_WM_NAME)) {
      watched.title = *plain;
    }
    const xcb_window_t client = window & ~idMask_;
    if (auto pid = Property(connection_, window, atoms_.netWmPid); pid && pid->size() == 4) {
      uint32_t value = 0;
      std::memcpy(&value, pid->data(), sizeof value);
      watched.pid = std::to_string(value);
      clientPids_[client] = watched.pid;
    } else if (watched.pid == "?" && clientPids_.count(client) != 0) {
      watched.pid = clientPids_[client];
    }
  }

  void Print(const char* what, xcb_window_t window, const Window& watched) {
    std::printf("%lld\t%s\t%u\t%s\t%s\n", Milliseconds(), what, window, watched.pid.c_str(),
                watched.title.c_str());
    std::fflush(stdout);
  }

  xcb_connection_t* connection_;
  Atoms atoms_;
  uint32_t idMask_;
  std::optional<xcb_window_t> wmBase_;
  std::map<xcb_window_t, Window> windows_;
  std::map<xcb_window_t, std::string> clientPids_;
};

}  // namespace

int main() {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "window_maps: no X display\n");
    return 2;
  }
  const xcb_setup_t* setup = xcb_get_setup(connection);
  const xcb_window_t root = xcb_setup_roots_iterator(setup).data->root;
  const Atoms atoms{.netWmName = Atom(connection, "_NET_WM_NAME"),
                    .netWmPid = Atom(connection, "_NET_WM_PID"),
                    .supportingWmCheck = Atom(connection, "_NET_SUPPORTING_WM_CHECK"),
                    .mark = Atom(connection, "_POTEPERIA_E2E_MARK")};
  Log log(connection, atoms, setup->resource_id_mask);

  // Watch the root first, so that no window created from now on is missed.
  const uint32_t rootMask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &rootMask);
  if (auto check = Property(connection, root, atoms.supportingWmCheck);
      check && check->size() == 4) {
    xcb_window_t window = 0;
    std::memcpy(&window, check->data(), sizeof window);
    log.SetWindowManager(window);
  }
  Reply<xcb_query_tree_reply_t> tree(
      xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr), &std::free);
  if (tree) {
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
      log.Watch(children[i]);
    }
  }
  xcb_flush(connection);
  std::printf("0\tready\n");
  std::fflush(stdout);

  while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
    switch (event->response_type & 0x7f) {
      case XCB_CREATE_NOTIFY: {
        const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
        if (created->parent == root) {
          log.Watch(created->window);
        }
        break;
      }
      // Each watched window reports its own map and unmap (it stays watched when the window
      // manager moves it into a frame); the root's copies of the same events are skipped.
      case XCB_MAP_NOTIFY: {
        const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
        if (mapped->event == mapped->window) {
          log.Mapped(mapped->window, true);
        }
        break;
      }
      case XCB_UNMAP_NOTIFY: {
        const auto* unmapped = reinterpret_cast<xcb_unmap_notify_event_t*>(event);
        if (unmapped->event == unmapped->window) {
          log.Mapped(unmapped->window, false);
        }
        break;
      }
      case XCB_PROPERTY_NOTIFY: {
        const auto* changed = reinterpret_cast<xcb_property_notify_event_t*>(event);
        log.PropertyChanged(changed->window, changed->atom, root);
        break;
      }
      case XCB_DESTROY_NOTIFY: {
        const auto* destroyed = reinterpret_cast<xcb_destroy_notify_event_t*>(event);
        if (destroyed->event == destroyed->window) {
          log.Destroyed(destroyed->window);
        }
        break;
      }
      default:
        break;
    }
    std::free(event);
    xcb_flush(connection);
  }
  xcb_disconnect(connection);
  return 0;
}
