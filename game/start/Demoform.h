#pragma once

#include <cstdint>

#include "ui/Form.h"

namespace start {

// The logo window: a mascot hops and a girl with a pointer pops up while the lettering is drawn
// stroke group by stroke group, the year lights up and the jingle plays; then it hides itself.
class Demoform final : public ui::Form {
 public:
  Demoform();
  void Load() override;
  void KeyDown(int keyCode, int shift) override;

  ui::Timer& Timer1;
  ui::Label& Label1;
  // The strokes of the lettering, elements 1 to 19.
  ui::ControlArray<ui::Line> Line1;
  // The figure on show.
  ui::Image& Image1;
  // Holders of the figure's pictures, never seen: the creature's two poses and the girl's two.
  ui::Image& Image2;
  ui::Image& Image3;
  ui::Image& Image4;
  ui::Image& Image5;

  // True once a key with Shift, Ctrl or Alt has muted the jingle.
  std::int16_t NoPlayMode = 0;
  std::int16_t LogoTicks = 0;

 private:
  void Timer1Tick();
  void ShowLines(int first, int last);
  void ShowFigure(const ui::Image& holder);
};

}  // namespace start

namespace forms {
inline ui::FormHandle<start::Demoform> Demoform;
}  // namespace forms
