// The bare Qt day's sleep in the browser: an asyncify sleep, which hands the page back to the
// browser for its length.
#include <emscripten.h>

#include "BareSleep.h"

namespace bench {

void BareSleep(int milliseconds) {
  emscripten_sleep(static_cast<unsigned>(milliseconds));
}

}  // namespace bench
