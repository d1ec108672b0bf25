#include "game/school/Form1.h"

#include <array>

#include "game/school/Form4.h"
#include "game/school/Module1.h"

namespace school {
namespace {

using ui::ControlKind;
using ui::ControlRow;

constexpr int kEventPictures = 26;

// The fixed controls, then the event picture holders, which are never shown.
const auto kControls = [] {
  std::array<ControlRow, 5 + kEventPictures> controls = {{
      {.kind = ControlKind::Image, .name = "Image2", .rect = {120, 120, 2400, 1800}},
      {.kind = ControlKind::Label, .name = "Label1", .rect = {2640, 240, 855, 375}},
      {.kind = ControlKind::Label, .name = "Label2", .rect = {2880, 720, 975, 255}},
      {.kind = ControlKind::Button,
       .name = "Command2",
       .rect = {2760, 1080, 1455, 375},
       .caption = "女子雄と電話"},
      {.kind = ControlKind::Button,
       .name = "Command1",
       .rect = {2760, 1560, 1455, 375},
       .caption = "時間よ止まれ"},
  }};
  for (int n = 0; n < kEventPictures; ++n) {
    controls[5 + n] = {.kind = ControlKind::Image,
                       .name = "Image1",
                       .index = n,
                       .rect = {0, 0, 855, 855},
                       .stretch = true,
                       .visible = false};
  }
  return controls;
}();

const ui::FormLayout kLayout{.name = "Form1",
                             .caption = "ぽてぺりあ　メイン画面",
                             .border = ui::BorderStyle::FixedSingle,
                             .controlBox = false,
                             .clientWidth = 4500,
                             .clientHeight = 2070,
                             .controls = kControls};

}  // namespace

Form1::Form1()
    : ui::Form(kLayout),
      Image2(ImageNamed("Image2")),
      Label1(LabelNamed("Label1")),
      Label2(LabelNamed("Label2")),
      Command2(ButtonNamed("Command2")),
      Command1(ButtonNamed("Command1")),
      Image1(ImageArray("Image1")) {
  Command1.onClick = [] { TimeStopped = kTrue; };
  // The phone window is modal: no day passes until it has closed.
  Command2.onClick = [] { forms::Form4.Show(true); };
  // The days give 時間よ止まれ the focus a hundred times a second, so Tab cannot stay on the
  // phone while they run: a key of its own reaches it then, as the mouse does.
  Command2.SetKey("T");
  Command2.SetDescription("T キーでも電話します");
}

void Form1::Load() {
  CentreOnScreen();
}

}  // namespace school
