/*
 * Defines the shared game state; RunSchoolYears sets the starting date before its loop.
 */
#include "game/school/Module1.h"

namespace school {

std::int16_t TimeStopped = 0;
std::array<std::int16_t, 5> PotepenDegree = {};
std::int16_t CurrentEvent = 0;
std::int16_t SchoolYear = 0;
std::int16_t Month = 0;
std::int16_t Day = 0;

}  // namespace school
