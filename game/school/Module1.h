#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The game module: the state shared by the school years and the endings, and the routines
// that run them. All values are zero when the program starts and nothing is saved; flags
// are 0 for false and -1 for true.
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

// The briefing, the event pictures read into the main window, then the school years.
void StartGame();
// Reads the 26 event pictures into the hidden holders of the loaded main window, in order; the
// first that cannot be read ends the program with the error report.
void LoadEventPictures();
// The file of event n's picture: "EVE00.BMP" to "EVE25.BMP".
std::string EventPictureFile(std::int16_t n);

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
