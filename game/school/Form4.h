#pragma once

#include <cstdint>
#include <string>

#include "ui/Form.h"

namespace school {

// The level icon (0 to 3) that the phone shows for a ぽてぺん度.
int DegreeLevel(std::int16_t degree);
// How a screen reader names a level icon: "ぽてぺん度 2".
std::string LevelDescription(int level);

// The phone call to 女子雄, who tells the three heroines' liking as level icons.
class Form4 final : public ui::Form {
 public:
  Form4();
  void Load() override;

  ui::Label& Label2;
  ui::ControlArray<ui::Label> Label1;
  ui::ControlArray<ui::Image> Image2;
  // The four level icons, stored with the window below its client area.
  ui::ControlArray<ui::Image> Image1;
  ui::CommandButton& Command1;
};

}  // namespace school

namespace forms {
inline ui::FormHandle<school::Form4> Form4;
}  // namespace forms
