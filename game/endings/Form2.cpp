/*
 * Shows the confession as a portrait over a line of text and leads on to the staff roll.
 * ShowConfession fills the window from outside: it copies one of the stored portraits into Image1,
 * sets the text and last sets CurrentEvent. Clicks and keys all end in Click, which opens Form5;
 * that form's load reads CurrentEvent, so the value must be in place before the first click is
 * handled.
 */
#include "game/endings/Form2.h"

#include <array>

#include "game/endings/Form5.h"

namespace endings {
namespace {

using ui::ControlKind;
using ui::ControlRow;

// The Image2 rows begin at 3360 or lower while the client area is 2310 high, so they lie out of
// sight and serve only as a store of pictures for Image1.
const std::array kControls = {
    ControlRow{.kind = ControlKind::Image, .name = "Image1", .rect = {840, 0, 1800, 1200}},
    ControlRow{.kind = ControlKind::Label, .name = "Label1", .rect = {120, 1440, 3495, 735}},
    ControlRow{.kind = ControlKind::Image,
               .name = "Image2",
               .index = 0,
               .rect = {1680, 5880, 1800, 1200},
               .picture = "Form2/Image2_0.png"},
    ControlRow{.kind = ControlKind::Image,
               .name = "Image2",
               .index = 1,
               .rect = {960, 3360, 1800, 1200},
               .picture = "Form2/Image2_1.png"},
    ControlRow{.kind = ControlKind::Image,
               .name = "Image2",
               .index = 2,
               .rect = {3120, 4800, 1800, 1200},
               .picture = "Form2/Image2_2.png"},
    ControlRow{.kind = ControlKind::Image,
               .name = "Image2",
               .index = 3,
               .rect = {840, 4080, 1800, 1200},
               .picture = "Form2/Image2_3.png"},
    ControlRow{.kind = ControlKind::Image,
               .name = "Image2",
               .index = 4,
               .rect = {3840, 4080, 1800, 1200},
               .picture = "Form2/Image2_4.png"},
};

// How to go on from her, besides a click.
constexpr std::string_view kGoOn = "Enter か Space で次へ";

const ui::FormLayout kLayout{.name = "Form2",
                             .caption = "告白",
                             .border = ui::BorderStyle::FixedSingle,
                             .controlBox = false,
                             .clientWidth = 3735,
                             .clientHeight = 2310,
                             .controls = kControls,
                             .accessibleDescription = kGoOn};

}  // namespace

Form2::Form2()
    : ui::Form(kLayout),
      Image1(ImageNamed("Image1")),
      Label1(LabelNamed("Label1")),
      Image2(ImageArray("Image2")) {
  // Image1 and Label1 pass their clicks to the form's handler, so that those areas lead on too.
  Image1.onClick = [this] { Click(); };
  Label1.onClick = [this] { Click(); };
}

void Form2::Load() {
  CentreOnScreen();
}

void Form2::Click() {
  // In the gag ending the staff roll's load ends the program, so the unload never comes.
  forms::Form5.Show();
  Unload();
}

void Form2::KeyDown(int keyCode, int shift) {
  // A non-zero shift value leaves both keys without effect.
  if (shift == 0 && (keyCode == ui::kKeyReturn || keyCode == ui::kKeySpace)) {
    Click();
  }
}

}  // namespace endings
