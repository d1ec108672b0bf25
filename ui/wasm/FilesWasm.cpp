// File names in the browser: the page's virtual file system keeps letter case apart, and a
// program is the web page of that name beside the game's ("ppAlbum.exe" is "ppAlbum.html").
// The page writes the game folder's pictures into it once the program has started and drawn its
// first window (packaging/web/loader.js); one asked for before then is waited for, and asked of
// the page at once.
#include <emscripten.h>

#include <string>

#include "ui/Files.h"
#include "ui/PreciseSleep.h"
#include "ui/qt/QtBridge.h"

namespace ui {
namespace {

// clang-format off
EM_JS(bool, FileStillComing, (const char* name), {
  const coming = !!Module.poteperiaComing &&
                 Module.poteperiaComing.has(UTF8ToString(name).toLowerCase());
  // The page fetches them at once, should it still be holding them back.
  if (coming && Module.poteperiaAwaited) Module.poteperiaAwaited();
  return coming;
});
// clang-format on

}  // namespace

std::string ExecutableName(std::string_view windowsName) {
  QString name = detail::ToQString(windowsName);
  if (name.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive)) {
    name.chop(4);
  }
  return detail::ToStdString(name + QStringLiteral(".html"));
}

namespace detail {

bool FileNamesIgnoreCase() {
  return false;
}

void AwaitFile(std::string_view name) {
  const std::string file(name);
  // A sleep like the school days': the page goes on meanwhile, and a window's event is held
  // until the program next waits for events, not run in the middle of its reading.
  while (FileStillComing(file.c_str())) {
    SleepPrecisely(20);
  }
}

}  // namespace detail
}  // namespace ui
