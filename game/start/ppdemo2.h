#pragma once

#include <cstdint>

#include "ui/Form.h"

namespace start {

// The turning scene: a figure turns about on the spot and stops; the window closes itself.
class ppdemo2 final : public ui::Form {
 public:
  ppdemo2();
  void Load() override;
  void Demo2Init();

  ui::Timer& Timer1;
  // The picture on show.
  ui::Image& Image1;
  // The five frames of the turn, never seen themselves.
  ui::ControlArray<ui::Image> Image2;

  std::int16_t Demo2Count = 0;

 private:
  void Timer1Tick();
};

}  // namespace start

namespace forms {
inline ui::FormHandle<start::ppdemo2> ppdemo2;
}  // namespace forms
