#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The game module: the state shared by the school years and the endings. All values are zero
// when the program starts and nothing is saved; flags are 0 for false and -1 for true. The
// module's routines are declared by the files that define them: StartGame.h, SchoolYears.h.
namespace school {

inline constexpr std::int16_t kTrue = -1;
inline constexpr std::int16_t kFalse = 0;

// The game's line break inside texts: LF, then CR.
inline constexpr std::string_view kLineBreak = "\n\r";

// -1 once the player has pressed "時間よ止まれ"; the next-button sets it back to 0.
extern std::int16_t TimeStopped;
// ぽてぺん度 by heroine number 1 to 4; index 0 is never used.
extern std::array<std::int16_t, 5> PotepenDegree;
// The day's event 0 to 25; after the school years the ending slot (-100 or heroine 1 to 4).
extern std::int16_t CurrentEvent;
extern std::int16_t SchoolYear;
extern std::int16_t Month;
extern std::int16_t Day;

}  // namespace school
