/*
 * Builds the message window that ShowEventMessage prints into and whose button lets time run
 * again. A press sets TimeStopped to 0, which ends the wait in RunSchoolYears, so the next day can
 * begin. Load takes its position from the main window, so Form1 has to be in place first.
 */
#include "game/school/Form3.h"

#include <array>

#include "game/school/Form1.h"
#include "game/school/Module1.h"

namespace school {
namespace {

const std::array kControls = {
    ui::ControlRow{.kind = ui::ControlKind::Button,
                   .name = "Command1",
                   .rect = {6480, 840, 1575, 375},
                   .caption = "次いってみよう",
                   .font = ui::Font{"ＭＳ Ｐゴシック", 9.0}},
};

const ui::FormLayout kLayout{.name = "Form3",
                             .caption = "メッセージ",
                             .border = ui::BorderStyle::FixedToolWindow,
                             .showInTaskbar = false,
                             .clientWidth = 8385,
                             .clientHeight = 1350,
                             .backColor = ui::Rgb{0, 64, 0},
                             .foreColor = ui::kWhite,
                             .font = ui::Font{"ＭＳ ゴシック", 9.0},
                             .controls = kControls};

}  // namespace

Form3::Form3() : ui::Form(kLayout), Command1(ButtonNamed("Command1")) {
  Command1.onClick = [] { TimeStopped = kFalse; };
  Command1.SetDescription("時間がまた流れます");
}

void Form3::Load() {
  SetLeft((ui::ScreenWidth() - Width()) / 2);
  SetTop(forms::Form1->Top() + forms::Form1->Height() + 200);
}

// Refuses every unload, whatever the mode, which is why RunSchoolYears takes the window away with
// Hide instead.
void Form3::QueryUnload(bool& cancel, ui::UnloadMode) {
  // The message window stays for the whole school years.
  cancel = true;
}

}  // namespace school
