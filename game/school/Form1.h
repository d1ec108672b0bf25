#pragma once

#include "ui/Form.h"

namespace school {

// The main window of the school years: the day's picture, the date, and the two buttons.
class Form1 final : public ui::Form {
 public:
  Form1();
  void Load() override;

  ui::Image& Image2;
  ui::Label& Label1;
  ui::Label& Label2;
  ui::CommandButton& Command2;
  ui::CommandButton& Command1;
  // Hidden holders of the 26 event pictures, element n for event n.
  ui::ControlArray<ui::Image> Image1;
};

}  // namespace school

namespace forms {
inline ui::FormHandle<school::Form1> Form1;
}  // namespace forms
