// Starting another program in the browser: its page opens in place of this one, from the same
// folder of the site (the album's page is "ppAlbum.html" beside the game's).
#include <emscripten.h>

#include <QFileInfo>

#include "ui/Process.h"
#include "ui/qt/QtBridge.h"

namespace ui {
namespace {

// clang-format off
EM_JS(void, OpenPage, (const char* page), {
  if (window.poteperiaPage) window.poteperiaPage.leaving = true;
  window.location.assign(new URL(UTF8ToString(page), window.location.href).href);
});

EM_JS(void, TellPageEnded, (int status), {
  if (Module.poteperiaEnded) Module.poteperiaEnded(status);
});
// clang-format on

class PageProcesses final : public Processes {
 public:
  bool Start(const std::string& path) override {
    const std::string page = detail::ToStdString(QFileInfo(detail::ToQString(path)).fileName());
    OpenPage(page.c_str());
    return true;
  }
};

}  // namespace

Processes& Processes::Real() {
  static PageProcesses processes;
  return processes;
}

namespace detail {

void ExitNow(int status) {
  // The page says that the program has ended and offers to play again; the runtime stops here
  // even though the browser's callbacks would otherwise keep it alive.
  TellPageEnded(status);
  emscripten_force_exit(status);
  __builtin_unreachable();
}

}  // namespace detail

}  // namespace ui
