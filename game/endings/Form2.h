#pragma once

#include "ui/Form.h"

namespace endings {

// The confession under the legendary tree; a click anywhere in it, or Enter or Space, goes on
// to the staff roll. It has no close box: that is the way on.
class Form2 final : public ui::Form {
 public:
  Form2();
  void Load() override;
  void Click() override;
  void KeyDown(int keyCode, int shift) override;

  ui::Image& Image1;
  ui::Label& Label1;
  // The portraits, held below the client area: heroine h at h - 1, the gag character at 4.
  ui::ControlArray<ui::Image> Image2;
};

}  // namespace endings

namespace forms {
inline ui::FormHandle<endings::Form2> Form2;
}  // namespace forms
