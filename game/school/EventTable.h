#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace school {

// The heroines' names as the game prints them; the phone window and the endings reuse
// them. The space inside the names is U+3000.
inline constexpr std::string_view kNejinoName = "螺子野　沙希";
inline constexpr std::string_view kTakoName = "湯出田　タ子";
inline constexpr std::string_view kYukariName = "板角　ゆかり";
inline constexpr std::string_view kNazoName = "謎の女";

// One event as the message window tells it. The views refer to static texts.
struct EventText {
  std::string_view place, name, line, retort;
  std::int16_t change;
};

// Fills `out` with event n and returns true for n from 0 to 25; false for any other n.
// Event 1 picks one of its three variants with RandomUpTo(3), so it draws once; the
// other events do not draw.
bool LookUpEvent(std::int16_t n, EventText& out);

// Where event n happens ("学校"), without drawing; empty for a number outside 0 to 25.
std::string_view EventPlace(std::int16_t n);

// The lines the message window prints, top to bottom: the place, the heroine's line, the
// retort and, unless the heroine is 謎の女, how her ぽてぺん度 changed.
std::vector<std::string> EventMessageLines(std::string_view name, std::string_view line,
                                           std::string_view retort, std::int16_t change,
                                           std::string_view place);

// Adds change to the PotepenDegree of the named heroine (index 1 to 4); any other name
// changes nothing.
void AddToDegree(std::string_view name, std::int16_t change);

}  // namespace school
