// Announcing in the browser: through a live region of the page, which the browser hands to the
// player's screen reader as it changes (web/index.html keeps it out of sight).
#include <emscripten.h>

#include <QString>
#include <QWidget>

#include "ui/platform/Announce.h"

namespace ui::detail {
namespace {

// clang-format off
EM_JS(void, SayInPage, (const char* text), {
  const region = document.getElementById("announcements");
  if (!region) return;
  // A fresh line each time: a reader tells what is added to the region, so the same text twice
  // is heard twice; the region keeps the last few lines only.
  const said = UTF8ToString(text);
  const line = document.createElement("p");
  line.textContent = said;
  if (window.poteperiaPage) window.poteperiaPage.said.push(said);
  region.appendChild(line);
  while (region.childElementCount > 8) region.firstElementChild.remove();
});
// clang-format on

}  // namespace

void Announce(QWidget* /*window*/, const QString& text) {
  SayInPage(text.toUtf8().constData());
}

bool AnnouncementsAreNotifications() {
  return false;
}

}  // namespace ui::detail
