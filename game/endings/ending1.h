#pragma once

#include <cstdint>

#include "ui/Form.h"

namespace endings {

// The short scroll before the confession: the picture slides down under the window, then a
// "中略" box ends the scene and the window unloads itself.
class ending1 final : public ui::Form {
 public:
  ending1();
  void Load() override;
  void Timer1Tick();

  ui::Timer& Timer1;
  ui::Image& Image1;
  std::int16_t ScrollTicks = 0;
};

}  // namespace endings

namespace forms {
inline ui::FormHandle<endings::ending1> ending1;
}  // namespace forms
