#pragma once

namespace ui {

// Sleeps `milliseconds` as closely as the system allows: the calendar sleeps 10 ms a day, a
// thousand times, and every late wake-up adds to the game's length. On Windows the first sleep
// of a run raises the system timer's resolution to 1 ms and keeps it for the sleeps that follow,
// until EndPreciseSleeps or the end of the program.
void SleepPrecisely(int milliseconds);

// Ends a run of sleeps: the program waits for the player now (time stopped, the phone, the
// endings). On Windows the timer's resolution is given back.
void EndPreciseSleeps();

// The same sleep while a screen reader listens. It asks the program about every change it hears
// of and waits for each answer; answered only between the school days' sleeps, its questions
// piled up and it fell seconds behind. Its questions are answered during the sleep; no input is
// taken and no timer runs.
void SleepAnsweringScreenReader(int milliseconds);

}  // namespace ui
