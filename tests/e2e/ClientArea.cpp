// Prints the client area and the outer rectangle of a program's window as Windows itself
// reports them, for the whole-program plays under Wine. Wine draws the frame of a tool window
// itself, inside the one X window it shows, so that the X server cannot tell the client area
// from the frame; and the window manager's frames around the other windows are not as wide as
// the Windows frames that the programs place.
// Usage: client_area.exe TITLE, the title as hexadecimal UTF-8 bytes (so that no locale can
// change it on the way). Prints "WIDTH HEIGHT LEFT TOP RIGHT BOTTOM STYLE X Y": the client
// area's size, the window's outer edges on the screen, its window style in hexadecimal (which
// frame buttons it has: Wine offers the window manager a close function for every window), and
// where the client area begins on the screen. Exit
// status 1 when not exactly one visible top-level window has that title, 2 on a usage error.
// client_area.exe --foreground prints the title of the window that Windows has in the
// foreground, as hexadecimal UTF-8 (Wine does not tell the window manager when a program
// activates a window of its own, so the X server may name another).
// client_area.exe --ask TITLE asks the window with that title what a screen reader asks first
// (WM_GETOBJECT for the UI Automation root): the toolkit follows a screen reader only once it
// has been asked. Exit status 1 when there is no such window or it does not answer within 5 s.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Search {
  std::wstring title;
  std::vector<HWND> found;
};

BOOL CALLBACK Visit(HWND window, LPARAM data) {
  auto& search = *reinterpret_cast<Search*>(data);
  if (!IsWindowVisible(window)) {
    return TRUE;
  }
  const int length = GetWindowTextLengthW(window);
  std::wstring title(static_cast<std::size_t>(length) + 1, L'\0');
  title.resize(static_cast<std::size_t>(GetWindowTextW(window, title.data(), length + 1)));
  if (title == search.title) {
    search.found.push_back(window);
  }
  return TRUE;
}

bool FromHex(const char* hex, std::string& bytes) {
  const std::string text(hex);
  if (text.empty() || text.size() % 2 != 0) {
    return false;
  }
  for (std::size_t i = 0; i < text.size(); i += 2) {
    char* end = nullptr;
    const std::string pair = text.substr(i, 2);
    const long byte = std::strtol(pair.c_str(), &end, 16);
    if (end != pair.c_str() + 2) {
      return false;
    }
    bytes.push_back(static_cast<char>(byte));
  }
  return true;
}

// The foreground window's title as hexadecimal UTF-8; an empty line when there is none.
int PrintForeground() {
  std::string hex;
  if (HWND window = GetForegroundWindow(); window != nullptr) {
    const int length = GetWindowTextLengthW(window);
    std::wstring title(static_cast<std::size_t>(length) + 1, L'\0');
    title.resize(static_cast<std::size_t>(GetWindowTextW(window, title.data(), length + 1)));
    const int size = WideCharToMultiByte(CP_UTF8, 0, title.data(), static_cast<int>(title.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, title.data(), static_cast<int>(title.size()), utf8.data(), size,
                        nullptr, nullptr);
    for (const char byte : utf8) {
      char pair[3];
      std::snprintf(pair, sizeof pair, "%02x", static_cast<unsigned char>(byte));
      hex += pair;
    }
  }
  std::printf("%s\n", hex.c_str());
  return 0;
}

// Asks `window` for its UI Automation root, as a screen reader does first.
int Ask(HWND window) {
  constexpr LPARAM kUiaRootObjectId = -25;
  DWORD_PTR answer = 0;
  if (SendMessageTimeoutW(window, WM_GETOBJECT, 0, kUiaRootObjectId, SMTO_ABORTIFHUNG, 5000,
                          &answer) == 0) {
    std::fprintf(stderr, "the window did not answer: error %lu\n", GetLastError());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Sizes and places in the screen's own pixels, as the programs (aware of each monitor's
  // scale) have them; Windows would give a program unaware of the scale values scaled to 96 dpi.
  SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  if (argc == 2 && std::string(argv[1]) == "--foreground") {
    return PrintForeground();
  }
  const bool ask = argc == 3 && std::string(argv[1]) == "--ask";
  std::string utf8;
  if ((argc != 2 && !ask) || !FromHex(argv[argc - 1], utf8)) {
    std::fprintf(stderr, "usage: client_area.exe [--ask] TITLE_AS_HEX_UTF8\n");
    return 2;
  }
  Search search;
  const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(),
                                         static_cast<int>(utf8.size()), nullptr, 0);
  if (length <= 0) {
    std::fprintf(stderr, "the title is no UTF-8\n");
    return 2;
  }
  search.title.resize(static_cast<std::size_t>(length));
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), static_cast<int>(utf8.size()),
                      search.title.data(), length);
  EnumWindows(Visit, reinterpret_cast<LPARAM>(&search));
  if (search.found.size() != 1) {
    std::fprintf(stderr, "%zu visible windows have that title\n", search.found.size());
    return 1;
  }
  if (ask) {
    return Ask(search.found.front());
  }
  RECT client{};
  RECT outer{};
  POINT origin{0, 0};
  if (!GetClientRect(search.found.front(), &client) ||
      !GetWindowRect(search.found.front(), &outer) ||
      !ClientToScreen(search.found.front(), &origin)) {
    std::fprintf(stderr, "no client area: error %lu\n", GetLastError());
    return 1;
  }
  const auto style = static_cast<unsigned long>(GetWindowLongW(search.found.front(), GWL_STYLE));
  std::printf("%ld %ld %ld %ld %ld %ld 0x%lx %ld %ld\n", client.right - client.left,
              client.bottom - client.top, outer.left, outer.top, outer.right, outer.bottom, style,
              origin.x, origin.y);
  return 0;
}
