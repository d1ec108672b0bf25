// The window frame on Linux, where the programs' windows are X11 windows (on a Wayland desktop
// through XWayland): what the toolkit cannot tell an X11 window manager is said in its own
// properties (Motif hints, extended window manager states).
#include "ui/platform/WindowFrame.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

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

// Several atoms, asked for together: one round trip to the server.
template <std::size_t N>
std::array<xcb_atom_t, N> Atoms(xcb_connection_t* connection,
                                const std::array<std::string_view, N>& names) {
  std::array<xcb_intern_atom_cookie_t, N> cookies{};
  for (std::size_t i = 0; i < N; ++i) {
    cookies[i] = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(names[i].size()),
                                 names[i].data());
  }
  std::array<xcb_atom_t, N> atoms{};
  for (std::size_t i = 0; i < N; ++i) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookies[i], nullptr);
    atoms[i] = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
  }
  return atoms;
}

// The 32-bit values of a window property, or none.
std::vector<std::uint32_t> Property(xcb_connection_t* connection, xcb_window_t window,
                                    xcb_atom_t property, xcb_atom_t type) {
  const xcb_get_property_cookie_t cookie =
      xcb_get_property(connection, 0, window, property, type, 0, 1024);
  xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
  std::vector<std::uint32_t> values;
  if (reply != nullptr && reply->format == 32) {
    const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
    values.assign(data, data + xcb_get_property_value_length(reply) / 4);
  }
  std::free(reply);
  return values;
}

xcb_connection_t* X11Connection() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (QGuiApplication::platformName() != QLatin1String("xcb") || x11 == nullptr) {
    return nullptr;
  }
  return x11->connection();
}

}  // namespace

namespace {

// The window manager's estimate asked for at start-up: the unmapped window it is asked about,
// and the property its answer comes in; none when it cannot be asked.
struct FrameQuestion {
  bool asked = false;
  xcb_window_t probe = XCB_WINDOW_NONE;
  xcb_atom_t extents = XCB_ATOM_NONE;
};

FrameQuestion& Question() {
  static FrameQuestion question;
  return question;
}

}  // namespace

void AskFrameEstimate() {
  FrameQuestion& question = Question();
  if (question.asked) {
    return;
  }
  question.asked = true;
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) {
    return;
  }
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  const auto [request, extents, supportedAtom] =
      Atoms<3>(connection, {"_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS", "_NET_SUPPORTED"});
  const std::vector<std::uint32_t> supported =
      Property(connection, screen->root, supportedAtom, XCB_ATOM_ATOM);
  if (std::find(supported.begin(), supported.end(), request) == supported.end()) {
    return;
  }
  // An unmapped window of our own, whose frame the window manager is asked to estimate.
  const xcb_window_t probe = xcb_generate_id(connection);
  xcb_create_window(connection, XCB_COPY_FROM_PARENT, probe, screen->root, 0, 0, 100, 100, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
  // Of fixed size, as every window of the programs: resizable ones get wider frames.
  constexpr std::uint32_t kMinSize = 16;
  constexpr std::uint32_t kMaxSize = 32;
  std::array<std::uint32_t, 18> sizeHints{};
  sizeHints[0] = kMinSize | kMaxSize;
  sizeHints[5] = sizeHints[7] = 100;  // minimum and maximum width
  sizeHints[6] = sizeHints[8] = 100;  // minimum and maximum height
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, probe, XCB_ATOM_WM_NORMAL_HINTS,
                      XCB_ATOM_WM_SIZE_HINTS, 32, static_cast<std::uint32_t>(sizeHints.size()),
                      sizeHints.data());
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = probe;
  message.type = request;
  xcb_send_event(connection, 0, screen->root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(connection);
  question.probe = probe;
  question.extents = extents;
}

QMargins EstimateFrame() {
  AskFrameEstimate();
  FrameQuestion& question = Question();
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr || question.probe == XCB_WINDOW_NONE) {
    return {};
  }
  // The answer is a property on the probe; the toolkit reads the connection's events, so look
  // for the property itself, a few times, for at most a fifth of a second, once per program.
  // Asked at start-up, the window manager has mostly answered by the time a window needs it.
  QMargins frame;
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < 200) {
    const std::vector<std::uint32_t> values =
        Property(connection, question.probe, question.extents, XCB_ATOM_CARDINAL);
    if (values.size() == 4) {
      // The window manager counts the screen's pixels; the toolkit's pixels are larger by its
      // scale factor.
      const QScreen* screen = QGuiApplication::primaryScreen();
      const qreal scale = screen != nullptr ? screen->devicePixelRatio() : 1.0;
      const auto scaled = [scale](std::uint32_t pixels) { return qRound(pixels / scale); };
      frame = QMargins(scaled(values[0]), scaled(values[2]), scaled(values[1]), scaled(values[3]));
      break;
    }
    QThread::msleep(2);
  }
  xcb_destroy_window(connection, question.probe);
  xcb_flush(connection);
  question.probe = XCB_WINDOW_NONE;
  return frame;
}

void DescribeToWindowManager(QWidget* window, bool framed, bool close, bool minimise, bool maximise,
                             bool inTaskbar) {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) {
    return;
  }
  const auto id = static_cast<xcb_window_t>(window->winId());
  if (framed) {
    if (const xcb_atom_t hintsAtom = Atom(connection, "_MOTIF_WM_HINTS");
        hintsAtom != XCB_ATOM_NONE) {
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
      xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1, &skip);
    }
  }
  xcb_flush(connection);
}

QMargins FrameMargins(const QWindow* window) {
  return window->frameMargins();
}

void PlaceWindow(QWidget* window, QPoint outer) {
  // The toolkit places a top-level window by its frame, with the window manager's extents.
  window->move(outer);
}

void PlaceDialog(QWidget* /*dialog*/) {
  // The toolkit centred it with the window manager's frame, which it knows here.
}

}  // namespace ui::detail
