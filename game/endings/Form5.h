#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/Form.h"

namespace endings {

// The staff roll: the credits rise over five pictures, the last one the confessing heroine's;
// then the window hides, the album is offered, and the game ends. In the gag ending its load
// ends the game at once.
class Form5 final : public ui::Form {
 public:
  Form5();
  void Load() override;
  void Timer1Tick();

  ui::Timer& Timer1;
  ui::ControlArray<ui::Line> Line1;
  ui::Label& Label1;

  std::array<std::string, 5> RollPictures;
  std::int32_t RollTicks = 0;
};

// The hand-off at the end of the staff roll: asks whether to see the album when the album
// program is in the current folder, starts it on Yes, and ends the game in every case.
[[noreturn]] void OfferAlbum();

}  // namespace endings

namespace forms {
inline ui::FormHandle<endings::Form5> Form5;
}  // namespace forms
