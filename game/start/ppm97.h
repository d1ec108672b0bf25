#pragma once

#include <cstdint>

// The start-up module: the program's entry routine and its small helpers.
namespace start {

// 0 no choice yet, 1 start the game, 2 play the opening again.
extern std::int16_t TitleChoice;
// The verse of the opening song that the current pass shows: 1, 2 or 3.
extern std::int16_t OpeningVerse;

// The program's entry routine.
void Main();

// Waits `seconds` whole seconds while processing window events: from the clock rounded to
// the nearest whole second (halves to even) until the clock has gone `seconds` past it, so
// the wait lasts `seconds` ± 0.5 s, across midnight and changes of the wall clock alike.
void WaitSeconds(std::int16_t seconds);

}  // namespace start
