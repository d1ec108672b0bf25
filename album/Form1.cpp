/*
 * Plays a slide show of event pictures in one window. A button click hides the four buttons and
 * runs a whole sequence inside its handler: each picture is loaded into the large centre image,
 * held, shrunk step by step towards a corner and then placed in that corner's frame. The sequence,
 * the loader and the flight pass no arguments for this but share PictFile and the Pict rectangle,
 * so LoadPict has to run before every flight. The buttons come back only when the sequence has
 * finished.
 */
#include "album/Form1.h"

#include <array>

#include "ui/Clock.h"
#include "ui/Files.h"
#include "ui/MessageBox.h"
#include "ui/Process.h"
#include "ui/Refresh.h"

namespace album {
namespace {

using ui::ControlKind;
using ui::ControlRow;

// The constructor finds the controls by these names. The four Image1 rows share one name and
// differ by index, which is the number Corner::frame selects. The frames' left edges, 120 and
// 2640, are also the limits at which the flights stop.
const std::array kControls = {
    ControlRow{.kind = ControlKind::Button,
               .name = "Command1",
               .rect = {120, 3960, 1215, 495},
               .caption = "螺子野　沙希"},
    ControlRow{.kind = ControlKind::Button,
               .name = "Command2",
               .rect = {1320, 3960, 1215, 495},
               .caption = "湯出田　タ子"},
    ControlRow{.kind = ControlKind::Button,
               .name = "Command3",
               .rect = {2520, 3960, 1215, 495},
               .caption = "板角　ゆかり"},
    ControlRow{.kind = ControlKind::Button,
               .name = "Command4",
               .rect = {3840, 3960, 1215, 495},
               .caption = "謎野　恩菜"},
    ControlRow{
        .kind = ControlKind::Image, .name = "Image1", .index = 0, .rect = {120, 120, 2400, 1800}},
    ControlRow{
        .kind = ControlKind::Image, .name = "Image1", .index = 1, .rect = {2640, 120, 2400, 1800}},
    ControlRow{
        .kind = ControlKind::Image, .name = "Image1", .index = 2, .rect = {120, 2040, 2400, 1800}},
    ControlRow{
        .kind = ControlKind::Image, .name = "Image1", .index = 3, .rect = {2640, 2040, 2400, 1800}},
    // Last in the table, so in front of the frames.
    ControlRow{.kind = ControlKind::Image,
               .name = "Image2",
               .rect = {480, 360, 4320, 3240},
               .stretch = true},
};

const ui::FormLayout kLayout{.name = "Form1",
                             .caption = "Poteperia Album Mode",
                             .border = ui::BorderStyle::FixedSingle,
                             .clientWidth = 5175,
                             .clientHeight = 4515,
                             .controls = kControls};

// The order matters: position modulo 4 picks the corner, so EVE14.BMP at position 4 lands in the
// top left frame and replaces EVE00.BMP.
constexpr std::array<const char*, 8> kNejinoPictures = {"EVE00.BMP", "EVE05.BMP", "EVE10.BMP",
                                                        "EVE13.BMP", "EVE14.BMP", "EVE18.BMP",
                                                        "EVE20.BMP", "EVE23.BMP"};
constexpr std::array<const char*, 8> kTakoPictures = {"EVE01.BMP", "EVE06.BMP", "EVE08.BMP",
                                                      "EVE11.BMP", "EVE16.BMP", "EVE19.BMP",
                                                      "EVE22.BMP", "EVE25.BMP"};
constexpr std::array<const char*, 8> kYukariPictures = {"EVE02.BMP", "EVE07.BMP", "EVE09.BMP",
                                                        "EVE12.BMP", "EVE15.BMP", "EVE17.BMP",
                                                        "EVE21.BMP", "EVE24.BMP"};

}  // namespace

Form1::Form1()
    : ui::Form(kLayout),
      Command1(ButtonNamed("Command1")),
      Command2(ButtonNamed("Command2")),
      Command3(ButtonNamed("Command3")),
      Command4(ButtonNamed("Command4")),
      Image1(ImageArray("Image1")),
      Image2(ImageNamed("Image2")) {
  // The buttons go first because the waits inside a sequence keep handling events; a second click
  // would otherwise start another sequence over the same PictFile and rectangle.
  Command1.onClick = [this] {
    HideButtons();
    Nejino();
  };
  Command2.onClick = [this] {
    HideButtons();
    Tako();
  };
  Command3.onClick = [this] {
    HideButtons();
    Yukari();
  };
  Command4.onClick = [this] {
    HideButtons();
    Nazo();
  };
}

void Form1::Load() {
  CentreOnScreen();
  // The sign that the album sits in the game's folder.
  if (!ui::FileExists("EVE23.BMP")) {
    ui::MsgBox("このプログラムは「ぽてぺりあ」と同じフォルダに入れて使用してください。",
               ui::MsgButtons::Ok, ui::MsgIcon::Exclamation);
    ui::End(1);
  }
  // The centre picture overlaps all four frames, so it stays hidden until LoadPict has something
  // to show.
  Image2.Hide();
}

void Form1::QueryUnload(bool& cancel, ui::UnloadMode mode) {
  (void)cancel;
  (void)mode;
  // A heroine's sequence may be running further down the stack; nothing of it may go on.
  ui::End(0);
}

void Form1::HideButtons() {
  Command1.Hide();
  Command2.Hide();
  Command3.Hide();
  Command4.Hide();
}

void Form1::ShowButtons() {
  Command1.Show();
  Command2.Show();
  Command3.Show();
  Command4.Show();
}

// Eight files go round the four corners twice, the second round replacing the pictures of the
// first.
void Form1::PlayEight(std::span<const char* const> files) {
  for (std::size_t step = 0; step < files.size(); ++step) {
    PictFile = files[step];
    LoadPict();
    switch (step % 4) {
      case 0:
        Hidariue();
        break;
      case 1:
        Migiue();
        break;
      case 2:
        Hidarishita();
        break;
      default:
        Migishita();
        break;
    }
    TimeWait(1);
  }
  ShowButtons();
}

void Form1::Nejino() {
  PlayEight(kNejinoPictures);
}

void Form1::Tako() {
  PlayEight(kTakoPictures);
}

void Form1::Yukari() {
  PlayEight(kYukariPictures);
}

void Form1::Nazo() {
  PictFile = "EVE03.BMP";
  LoadPict();
  Hidariue();
  TimeWait(1);
  PictFile = "EVE04.BMP";
  LoadPict();
  Migiue();
  TimeWait(1);
  // This sequence fills only the two upper frames, so pictures left below by an earlier sequence
  // are cleared, after the second flight.
  Image1[2].SetPicture(ui::Picture());
  Image1[3].SetPicture(ui::Picture());
  ShowButtons();
}

// Resets the rectangle that the previous flight left small, and moves the image before showing it
// so that it appears at full size.
void Form1::LoadPict() {
  PictLeft = kStartLeft;
  PictTop = kStartTop;
  PictWidth = kStartWidth;
  PictHeight = kStartHeight;
  Image2.SetPicture(ui::LoadPicture(PictFile));
  Image2.Move(PictLeft, PictTop, PictWidth, PictHeight);
  Image2.Show();
  TimeWait(2);
}

void Form1::Hidariue() {
  Fly(kTopLeft);
}

void Form1::Migiue() {
  Fly(kTopRight);
}

void Form1::Hidarishita() {
  Fly(kBottomLeft);
}

void Form1::Migishita() {
  Fly(kBottomRight);
}

// Unwraps a 16-bit result, reporting an overflow together with the current file name. The
// dereference relies on ui::Fail not returning.
std::int16_t Form1::Checked(std::optional<std::int16_t> value) const {
  if (!value) {
    ui::Fail("オーバーフローしました", PictFile);
  }
  return *value;
}

// Left restarts from the corner's own value, while top, width and height carry on from LoadPict.
// For the top left, left runs 480, 450, ... 120, which makes 13 passes; the first one draws top
// 345, width 4147 and height 3110.
void Form1::Fly(const Corner& corner) {
  PictLeft = corner.startLeft;
  while (corner.PassRuns(PictLeft)) {
    PictTop = Checked(Step16(PictTop, corner.topStep));
    PictWidth = Checked(Scale16(PictWidth, corner.factor));
    PictHeight = Checked(Scale16(PictHeight, corner.factor));
    Image2.Move(PictLeft, PictTop, PictWidth, PictHeight);
    // Each pass on screen in a display refresh of its own: without this the passes run back to
    // back within one refresh and the picture jumps into its corner.
    ui::PresentAtRefresh(*this);
    // Stepped after the drawing, so the first pass shows startLeft itself and the last one the
    // limit.
    PictLeft = Checked(Step16(PictLeft, corner.leftStep));
  }
  Image2.Hide();
  // Read from the file again, as the frame shows the picture at its own size.
  Image1[corner.frame].SetPicture(ui::LoadPicture(PictFile));
}

void Form1::TimeWait(const std::int32_t& seconds) {
  ui::WaitWholeSeconds(seconds);
}

}  // namespace album
