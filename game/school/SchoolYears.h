#pragma once

#include <cstdint>
#include <string_view>

// The game module's school years (Module1): the calendar and the day's events.
namespace school {

// The calendar loop, one day a pass, from 1年目 4月7日 to 4年目 3月21日.
void RunSchoolYears();
void ShowDate(std::int16_t year, std::int16_t month, std::int16_t day);
// Shows the picture already held for event n; reads no file.
void ShowEventPicture(std::int16_t n);

// Tells event n in the message window and changes the heroine's degree; other numbers do
// nothing.
void RunEvent(std::int16_t n);
void ShowEventMessage(std::string_view name, std::string_view line, std::string_view retort,
                      std::int16_t change, std::string_view place);

}  // namespace school
