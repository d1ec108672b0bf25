#pragma once

#include <cstdint>

namespace school {

// True on the school holidays: 1-7 January, 21-31 March, 1-6 April, 21-31 July,
// all of August and 24-31 December.
bool IsFreeDay(std::int16_t month, std::int16_t day);

// The event that always falls on a festival date, or -1 on any other date.
std::int16_t FixedDateEvent(std::int16_t month, std::int16_t day);

// The day's event 0 to 25. Draws twice from ui::Rnd(), plus once for every rejected outing;
// the draws happen on fixed dates too, so the sequence of events never depends on the dates
// at which the player stopped time.
std::int16_t PickEvent(std::int16_t month, std::int16_t day);

// 1 to n (n at least 1) with equal chance; one draw from ui::Rnd().
std::int16_t RandomUpTo(std::int16_t n);

}  // namespace school
