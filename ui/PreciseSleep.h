#pragma once

namespace ui {

// Sleeps `milliseconds` as closely as the system allows: the calendar sleeps 10 ms a day, a
// thousand times, and every late wake-up adds to the game's length.
void SleepPrecisely(int milliseconds);

}  // namespace ui
