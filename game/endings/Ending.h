#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The endings: graduation, the scroll, the confession, and the staff roll's rules.
namespace endings {

// The ending slot of the gag ending, kept in `CurrentEvent` after the school years.
inline constexpr std::int16_t kGagEnding = -100;
// The portrait of the gag character among the confession window's held portraits.
inline constexpr std::int16_t kGagPortrait = 4;

// Who confesses, as chosen from the degrees.
struct Confession {
  std::int16_t best;      // the highest degree, or -999 when none is above that
  std::int16_t slot;      // portrait element: heroine number - 1, or 4 when nobody leads
  std::string_view name;  // the confessing heroine's name; empty when nobody leads
  bool Gag() const { return best <= 10; }
  // The value `CurrentEvent` takes: the confessing heroine 1 to 4, or the gag ending.
  std::int16_t EndingSlot() const {
    return Gag() ? kGagEnding : static_cast<std::int16_t>(slot + 1);
  }
  // The portrait the confession window shows.
  std::int16_t Portrait() const { return Gag() ? kGagPortrait : slot; }
};

// The heroine with the strictly highest degree (indices 1 to 4); a tie goes to the lower
// number. Ten or below makes it the gag ending.
Confession ChooseConfession(const std::array<std::int16_t, 5>& degrees);

// The confession window's text, with the game's line break.
std::string ConfessionText(const Confession& confession);

// The five staff-roll pictures in the order shown for the ending slot (heroine 1 to 4): the
// opening picture, the other heroines', and the confessing heroine's last.
std::array<std::string, 5> RollOrder(std::int16_t endingSlot);

// The staff roll's credits, entries separated by CR LF LF.
std::string CreditText();

// The tail of the school years: the graduation question until it is not answered No, the
// scroll window until it has gone, then the confession window, left open.
void AskGraduationQuestion();
void PlayScroll();
void ShowConfession();

}  // namespace endings
