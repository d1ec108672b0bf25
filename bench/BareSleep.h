#pragma once

namespace bench {

// The bare Qt day's sleep, as a plain Qt program sleeps on each system: the thread's own sleep
// on the desktop; in the browser, where a page that blocks never paints, the same sleep handed
// back to the browser as the game's is.
void BareSleep(int milliseconds);

}  // namespace bench
