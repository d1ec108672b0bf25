/*
 * Shows a figure turning by putting one of five frame pictures into a single visible image on each
 * of the first 23 timer ticks, then holds the last one and unloads the window. The load handler
 * centres the window and resets the tick counter that drives the run.
 */
#include "game/start/ppdemo2.h"

#include <array>

namespace start {
namespace {

using ui::ControlKind;
using ui::ControlRow;

// A top of 2520 is past the client height of 2040, which keeps the frames out of sight.
constexpr ControlRow Frame(int index, int left, std::string_view picture) {
  return {.kind = ControlKind::Image,
          .name = "Image2",
          .index = index,
          .rect = {left, 2520, 2025, 2070},
          .picture = picture};
}

// The picture on show is a little larger than the client area; the frames lie below it.
const std::array kControls = {
    ControlRow{.kind = ControlKind::Timer, .name = "Timer1", .interval = 100},
    ControlRow{.kind = ControlKind::Image,
               .name = "Image1",
               .rect = {0, 0, 2025, 2070},
               .picture = "ppdemo2/Image2_0.png"},
    Frame(0, 0, "ppdemo2/Image2_0.png"),
    Frame(1, 1440, "ppdemo2/Image2_1.png"),
    Frame(2, 2880, "ppdemo2/Image2_2.png"),
    Frame(3, 4320, "ppdemo2/Image2_3.png"),
    Frame(4, 5520, "ppdemo2/Image2_4.png"),
};

const ui::FormLayout kLayout{.name = "ppdemo2",
                             .caption = "ppdemo2",
                             .border = ui::BorderStyle::None,
                             .showInTaskbar = false,
                             .clientWidth = 1965,
                             .clientHeight = 2040,
                             .controls = kControls,
                             .accessibleName = "オープニング 2"};

}  // namespace

ppdemo2::ppdemo2()
    : ui::Form(kLayout),
      Timer1(TimerNamed("Timer1")),
      Image1(ImageNamed("Image1")),
      Image2(ImageArray("Image2")) {
  Timer1.onTick = [this] { Timer1Tick(); };
}

void ppdemo2::Load() {
  CentreOnScreen();
  Demo2Init();
}

void ppdemo2::Demo2Init() {
  Demo2Count = 0;
}

void ppdemo2::Timer1Tick() {
  Demo2Count = static_cast<std::int16_t>(Demo2Count + 1);
  const int n = Demo2Count;
  // The remainder walks frames 0 to 4 over and over: tick 6 is back at frame 0, and tick 23 ends
  // on frame 2. Ticks 24 to 29 change nothing, so that picture stays until tick 30.
  if (n >= 1 && n <= 23) {
    Image1.SetPicture(Image2[(n - 1) % 5].Picture());
  } else if (n == 30) {
    Unload();
  }
}

}  // namespace start
