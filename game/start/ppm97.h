#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The start-up module: the program's entry routine and its small helpers.
namespace start {

// 0 no choice yet, 1 start the game, 2 play the opening again.
extern std::int16_t TitleChoice;
// The verse of the opening song that the current pass shows: 1, 2 or 3.
extern std::int16_t OpeningVerse;

// The captions of the opening, in the order a pass shows them. Song lines begin with ♪.
inline constexpr std::string_view kLeadIn = "さぁ！「あのフシ」でいっしょに歌おう！";
inline constexpr std::string_view kIntro = "♪ちゃららら～　ちゃっちゃっちゃ～ん";
// By verse 1 to 3, at index verse − 1.
inline constexpr std::array<std::string_view, 3> kVerseLine1 = {
    "♪遅刻遅刻と　パンくわえ～",
    "♪犬に追われて　すってんころりん",
    "♪えーと、それから…",
};
inline constexpr std::array<std::string_view, 3> kVerseLine2 = {
    "♪くるりと回って　ぽてぺんぺん",
    "♪振り向きゃあの子が　笑ってる",
    "（すまん、もうネタがないっす）",
};
inline constexpr std::string_view kRefrain = "♪ぽぉ～てぇ～ぺぇ～りぃ～あぁ～～";

// The program's entry routine: the logo, the opening until the player starts, then the game.
void Main();

// Writes `text` into the caption strip, which shows it until the next call.
void ShowCaption(std::string_view text);

// Waits `seconds` whole seconds while processing window events: from the clock rounded to
// the nearest whole second (halves to even) until the clock has gone `seconds` past it, so
// the wait lasts `seconds` ± 0.5 s, across midnight and changes of the wall clock alike.
void WaitSeconds(std::int16_t seconds);

}  // namespace start
