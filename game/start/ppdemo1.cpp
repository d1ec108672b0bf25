/*
 * Runs an opening animation in which a tall picture slides down into a narrow window. Each 400 ms
 * tick adds 300 to Demo1Pos and flips Demo1Flip, which alternates elements 0 and 1 of Image1 as
 * the picture on show; later positions bring in a small picture, and past 4500 the window unloads
 * itself. Load resets both values through Demo1Init.
 */
#include "game/start/ppdemo1.h"

#include <array>

namespace start {
namespace {

using ui::ControlKind;
using ui::ControlRow;

constexpr std::int16_t kTrue = -1;
constexpr std::int16_t kFalse = 0;

// All four pictures start right of the client area; the timer moves them in.
const std::array kControls = {
    ControlRow{.kind = ControlKind::Timer, .name = "Timer1", .interval = 400},
    ControlRow{.kind = ControlKind::Image,
               .name = "Image1",
               .index = 0,
               .rect = {3240, 240, 555, 3600},
               .picture = "ppdemo1/Image1_0.png"},
    ControlRow{.kind = ControlKind::Image,
               .name = "Image1",
               .index = 1,
               .rect = {4080, 240, 555, 3600},
               .picture = "ppdemo1/Image1_1.png"},
    ControlRow{.kind = ControlKind::Image,
               .name = "Image1",
               .index = 2,
               .rect = {4800, 240, 555, 3600},
               .picture = "ppdemo1/Image1_2.png"},
    ControlRow{.kind = ControlKind::Image,
               .name = "Image1",
               .index = 3,
               .rect = {5520, 240, 510, 450},
               .picture = "ppdemo1/Image1_3.png"},
};

const ui::FormLayout kLayout{.name = "ppdemo1",
                             .caption = "ppdemo1",
                             .border = ui::BorderStyle::None,
                             .showInTaskbar = false,
                             .clientWidth = 1785,
                             .clientHeight = 3600,
                             .picture = "ppdemo1/Picture.png",
                             .controls = kControls,
                             .accessibleName = "オープニング 1"};

}  // namespace

ppdemo1::ppdemo1() : ui::Form(kLayout), Timer1(TimerNamed("Timer1")), Image1(ImageArray("Image1")) {
  Timer1.onTick = [this] { Timer1Tick(); };
}

void ppdemo1::Load() {
  SetLeft((ui::ScreenWidth() - Width()) / 2);
  SetTop((ui::ScreenHeight() - Height()) / 2 - 1000);
  Demo1Init();
}

void ppdemo1::Demo1Init() {
  Demo1Pos = 0;
  // The first tick turns this to false and shows element 1, so even ticks show element 0. The
  // twelfth tick, at 3600, is even, and so the picture change there reaches the image left on
  // screen.
  Demo1Flip = kTrue;
}

void ppdemo1::Timer1Tick() {
  Demo1Flip = Demo1Flip == kFalse ? kTrue : kFalse;
  Demo1Pos = static_cast<std::int16_t>(Demo1Pos + 300);
  if (Demo1Pos <= 3600) {
    ui::Image& hidden = Image1[Demo1Flip == kFalse ? 0 : 1];
    ui::Image& shown = Image1[Demo1Flip == kFalse ? 1 : 0];
    hidden.Hide();
    shown.SetLeft(550);
    // The picture's bottom edge sits at Demo1Pos: with a height of 3600 its top runs from -3300 at
    // 300 to 0 at 3600, where the slide stops.
    shown.SetTop(Demo1Pos - shown.Height());
    shown.Show();
  }
  if (Demo1Pos == 2700) {
    Image1[3].SetTop(0);
    Image1[3].SetLeft(1);
  } else if (Demo1Pos == 3000) {
    Image1[3].SetLeft(200);
  } else if (Demo1Pos == 3600) {
    Image1[3].SetLeft(500);
    Image1[0].SetPicture(Image1[2].Picture());
  } else if (Demo1Pos > 4500) {
    // First reached at 4800, on the 16th tick, about 6.4 seconds in.
    Unload();
  }
}

}  // namespace start
