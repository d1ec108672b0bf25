// Sleeping in the browser: the page is handed back to the browser for the sleep, so that it
// paints and takes input; window handlers that come meanwhile run after it
// (ui/platform/EventLoop.h).
#include <emscripten.h>

#include "ui/PreciseSleep.h"
#include "ui/platform/EventLoop.h"

namespace ui {

void SleepPrecisely(int milliseconds) {
  detail::SuspendedScope suspended;
  emscripten_sleep(static_cast<unsigned>(milliseconds > 0 ? milliseconds : 0));
}

void EndPreciseSleeps() {}

void SleepAnsweringScreenReader(int milliseconds) {
  // The browser answers the screen reader itself while the program sleeps.
  SleepPrecisely(milliseconds);
}

}  // namespace ui
