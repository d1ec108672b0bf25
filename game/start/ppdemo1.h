#pragma once

#include <cstdint>

#include "ui/Form.h"

namespace start {

// The running scene: the runner slides down the road in two frames, a dog comes in, the
// runner falls flat, and the window closes itself.
class ppdemo1 final : public ui::Form {
 public:
  ppdemo1();
  void Load() override;
  void Demo1Init();

  ui::Timer& Timer1;
  // Runner frame A, frame B, fallen (only its picture is used), and the dog.
  ui::ControlArray<ui::Image> Image1;

  // The runner's lower edge in twips.
  std::int16_t Demo1Pos = 0;
  // Which runner frame is on show: true for frame A.
  std::int16_t Demo1Flip = 0;

 private:
  void Timer1Tick();
};

}  // namespace start

namespace forms {
inline ui::FormHandle<start::ppdemo1> ppdemo1;
}  // namespace forms
