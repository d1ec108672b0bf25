#pragma once

#include "ui/Form.h"

namespace school {

// The message window below the main window, in which stopped days tell their events.
class Form3 final : public ui::Form {
 public:
  Form3();
  void Load() override;
  void QueryUnload(bool& cancel, ui::UnloadMode mode) override;

  ui::CommandButton& Command1;
};

}  // namespace school

namespace forms {
inline ui::FormHandle<school::Form3> Form3;
}  // namespace forms
