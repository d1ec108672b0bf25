/*
 * Slides a tall picture down behind a small window, driven by the timer, then shows a box and
 * unloads. PlayScroll waits until the window is no longer visible, so the unload is what lets the
 * story go on.
 */
#include "game/endings/ending1.h"

#include <array>

#include "ui/MessageBox.h"

namespace endings {
namespace {

using ui::ControlKind;
using ui::ControlRow;

const std::array kControls = {
    ControlRow{.kind = ControlKind::Timer, .name = "Timer1", .interval = 100},
    ControlRow{.kind = ControlKind::Image,
               .name = "Image1",
               .rect = {0, -3200, 1800, 4500},
               .picture = "ending1/Image1.png"},
};

const ui::FormLayout kLayout{.name = "ending1",
                             .caption = "告白",
                             .border = ui::BorderStyle::FixedSingle,
                             .controlBox = false,
                             .clientWidth = 1755,
                             .clientHeight = 1260,
                             .controls = kControls};

}  // namespace

ending1::ending1() : ui::Form(kLayout), Timer1(TimerNamed("Timer1")), Image1(ImageNamed("Image1")) {
  Timer1.onTick = [this] { Timer1Tick(); };
}

void ending1::Load() {
  // The scroll starts from here, not from the layout's -3200.
  Image1.SetTop(-3400);
  ScrollTicks = 0;
  CentreOnScreen();
}

void ending1::Timer1Tick() {
  ++ScrollTicks;
  Image1.SetTop(Image1.Top() + 100);
  // From -3400 in steps of 100, tick 33 reaches -100; from tick 34 on this holds the picture
  // there.
  if (Image1.Top() > -100) {
    Image1.SetTop(-100);
  }
  // First true at tick 61, about 6 seconds in at 100 ms a tick.
  if (ScrollTicks > 60) {
    // The timer drops its ticks while this box is open, so there is only ever one.
    ui::MsgBox("中略", ui::MsgButtons::Ok, ui::MsgIcon::None, "ぽてぺん");
    Unload();
  }
}

}  // namespace endings
