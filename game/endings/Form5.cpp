#include "game/endings/Form5.h"

#include "game/endings/Ending.h"
#include "game/school/Module1.h"
#include "ui/Files.h"
#include "ui/MessageBox.h"
#include "ui/Picture.h"
#include "ui/Process.h"

namespace endings {
namespace {

using ui::ControlKind;
using ui::ControlRow;

constexpr ui::Rgb kRule{255, 136, 0};

const std::array kControls = {
    ControlRow{.kind = ControlKind::Timer, .name = "Timer1"},
    ControlRow{.kind = ControlKind::Line,
               .name = "Line1",
               .index = 0,
               .rect = ui::LineFrom(0, 1200, 3000, 1200),
               .foreColor = kRule},
    ControlRow{.kind = ControlKind::Line,
               .name = "Line1",
               .index = 1,
               .rect = ui::LineFrom(0, 1260, 3000, 1260),
               .foreColor = kRule},
    ControlRow{.kind = ControlKind::Label,
               .name = "Label1",
               .rect = {0, 1320, 1695, 4215},
               .foreColor = ui::kWhite,
               .transparent = true},
};

const ui::FormLayout kLayout{.name = "Form5",
                             .caption = "Ending",
                             .border = ui::BorderStyle::FixedSingle,
                             .controlBox = false,
                             .clientWidth = 2985,
                             .clientHeight = 1320,
                             .backColor = ui::Rgb{255, 128, 0},
                             .picture = "Form5/Picture.png",
                             .controls = kControls,
                             .accessibleName = "スタッフロール"};

// The album program as the game names it; on this platform the file "ppAlbum" found without
// regard to letter case, as the pictures are.
constexpr std::string_view kAlbum = "ppAlbum.exe";

}  // namespace

Form5::Form5()
    : ui::Form(kLayout),
      Timer1(TimerNamed("Timer1")),
      Line1(LineArray("Line1")),
      Label1(LabelNamed("Label1")) {
  Timer1.onTick = [this] { Timer1Tick(); };
}

void Form5::Load() {
  if (school::CurrentEvent < 0) {
    ui::End(0);
  }
  CentreOnScreen();
  Label1.SetCaption(CreditText());
  // The names rise slowly out of sight; a screen reader says them all as the roll starts.
  Announce(Label1.Caption());
  RollPictures = RollOrder(school::CurrentEvent);
  Timer1.SetInterval(100);
  Timer1.SetEnabled(true);
}

void Form5::Timer1Tick() {
  ++RollTicks;
  if (RollTicks <= 121 && RollTicks % 30 == 1) {
    SetPicture(ui::LoadPicture(RollPictures.at(RollTicks / 30)));
  }
  if (RollTicks <= 140) {
    Label1.SetTop(Label1.Top() - 30);
  } else if (RollTicks == 200) {
    Hide();
    OfferAlbum();
  }
}

void OfferAlbum() {
  // One lookup serves both the question and the start, so that what is offered is what starts.
  const std::string album = ui::FindProgram(kAlbum);
  if (!album.empty() && ui::MsgBox("アルバムを見ますか？", ui::MsgButtons::YesNo,
                                   ui::MsgIcon::Question, "凝るねー") == ui::Answer::Yes) {
    ui::StartProgram(album);
  }
  ui::End(0);
}

}  // namespace endings
