#include "game/school/Form4.h"

#include <array>
#include <string>

#include "game/school/EventTable.h"
#include "game/school/Module1.h"

namespace school {
namespace {

using ui::ControlKind;
using ui::ControlRow;

const std::array kControls = {
    ControlRow{.kind = ControlKind::Label,
               .name = "Label2",
               .rect = {0, 120, 4455, 375},
               .caption = "女子雄：「女のこの間でのおまえの評判を知りたいって？そうだなぁ、こんな"
                          "ところだな。ちなみにこれ、ぽてぺん度。」"},
    ControlRow{.kind = ControlKind::Label,
               .name = "Label1",
               .index = 0,
               .rect = {120, 720, 2175, 255},
               .caption = "Label1"},
    ControlRow{.kind = ControlKind::Label,
               .name = "Label1",
               .index = 1,
               .rect = {120, 1200, 2175, 255},
               .caption = "Label1"},
    ControlRow{.kind = ControlKind::Label,
               .name = "Label1",
               .index = 2,
               .rect = {120, 1680, 2175, 255},
               .caption = "Label1"},
    ControlRow{
        .kind = ControlKind::Image, .name = "Image2", .index = 0, .rect = {2520, 600, 495, 495}},
    ControlRow{
        .kind = ControlKind::Image, .name = "Image2", .index = 1, .rect = {2520, 1080, 495, 495}},
    ControlRow{
        .kind = ControlKind::Image, .name = "Image2", .index = 2, .rect = {2520, 1560, 495, 495}},
    ControlRow{.kind = ControlKind::Image,
               .name = "Image1",
               .index = 0,
               .rect = {240, 2640, 480, 480},
               .picture = "Form4/Image1_0.png"},
    ControlRow{.kind = ControlKind::Image,
               .name = "Image1",
               .index = 1,
               .rect = {840, 2640, 480, 480},
               .picture = "Form4/Image1_1.png"},
    ControlRow{.kind = ControlKind::Image,
               .name = "Image1",
               .index = 2,
               .rect = {1440, 2640, 480, 480},
               .picture = "Form4/Image1_2.png"},
    ControlRow{.kind = ControlKind::Image,
               .name = "Image1",
               .index = 3,
               .rect = {2040, 2640, 480, 480},
               .picture = "Form4/Image1_3.png"},
    ControlRow{.kind = ControlKind::Button,
               .name = "Command1",
               .rect = {3240, 1680, 975, 375},
               .caption = "よし"},
};

const ui::FormLayout kLayout{
    .name = "Form4",
    .caption = "女子雄と電話",
    .border = ui::BorderStyle::FixedDialog,
    .showInTaskbar = false,
    .clientWidth = 4470,
    .clientHeight = 2190,
    .controls = kControls,
    // Read as a dialog: a screen reader reads the rows (the description) as it opens.
    .readAsDialog = true};

}  // namespace

int DegreeLevel(std::int16_t degree) {
  if (degree <= 10) {
    return 0;
  }
  if (degree <= 20) {
    return 1;
  }
  if (degree <= 30) {
    return 2;
  }
  return 3;
}

std::string LevelDescription(int level) {
  return "ぽてぺん度 " + std::to_string(level);
}

Form4::Form4()
    : ui::Form(kLayout),
      Label2(LabelNamed("Label2")),
      Label1(LabelArray("Label1")),
      Image2(ImageArray("Image2")),
      Image1(ImageArray("Image1")),
      Command1(ButtonNamed("Command1")) {
  Command1.onClick = [this] { Unload(); };
}

void Form4::Load() {
  CentreOnScreen();
  Label1[0].SetCaption(kNejinoName);
  Label1[1].SetCaption(kTakoName);
  Label1[2].SetCaption(kYukariName);
  // The mysterious woman (heroine 4) has no row.
  std::string rows;
  for (int row = 0; row < 3; ++row) {
    const int level = DegreeLevel(PotepenDegree[row + 1]);
    Image2[row].SetPicture(Image1[level].Picture());
    // The icon's level in words, for a screen reader.
    Image2[row].SetDescription(LevelDescription(level));
    rows += (row == 0 ? "" : "、") + Label1[row].Caption() + " " + LevelDescription(level);
  }
  // Each name with her level, read with the window as it comes up (a reader that is behind
  // keeps that), and told as it comes up (a reader that goes straight to the button of a window
  // that opens while it is still speaking misses the description).
  SetAccessibleDescription(rows);
  Announce(rows);
}

}  // namespace school
