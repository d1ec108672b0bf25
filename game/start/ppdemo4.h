#pragma once

#include "ui/Form.h"

namespace start {

// The title window: a left or middle press starts the game, a right press replays the
// opening; from the keyboard, Enter or Space starts and R replays. Closing it ends the program.
class ppdemo4 final : public ui::Form {
 public:
  ppdemo4();
  void Load() override;
  void MouseDown(int button, int shift, int x, int y) override;
  void KeyDown(int keyCode, int shift) override;
  void QueryUnload(bool& cancel, ui::UnloadMode mode) override;
};

}  // namespace start

namespace forms {
inline ui::FormHandle<start::ppdemo4> ppdemo4;
}  // namespace forms
