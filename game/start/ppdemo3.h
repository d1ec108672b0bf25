#pragma once

#include "ui/Form.h"

namespace start {

// The caption strip near the bottom of the screen that sings the opening song line by line.
class ppdemo3 final : public ui::Form {
 public:
  ppdemo3();
  void Load() override;

  ui::Shape& Shape1;
  ui::Label& Label1;
};

}  // namespace start

namespace forms {
inline ui::FormHandle<start::ppdemo3> ppdemo3;
}  // namespace forms
