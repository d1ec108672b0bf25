/*
 * Builds a borderless green strip with one centred white label and places it on the screen as it
 * loads. The layout gives the label no caption; its text is set through the public Label1.
 */
#include "game/start/ppdemo3.h"

#include <array>

namespace start {
namespace {

using ui::ControlKind;
using ui::ControlRow;

// Used for both the window and the label, so the label's box does not stand out from the strip.
constexpr ui::Rgb kStripGreen{0, 128, 0};

const std::array kControls = {
    ControlRow{.kind = ControlKind::Shape,
               .name = "Shape1",
               .rect = {0, 0, 7095, 495},
               .foreColor = ui::Rgb{255, 255, 128},
               .borderWidth = 3},
    ControlRow{.kind = ControlKind::Label,
               .name = "Label1",
               .rect = {120, 120, 6855, 255},
               .font = ui::Font{"ＭＳ Ｐゴシック", 11.25},
               .foreColor = ui::kWhite,
               .backColor = kStripGreen,
               .align = ui::Align::Center},
};

const ui::FormLayout kLayout{.name = "ppdemo3",
                             .caption = "ppdemo3",
                             .border = ui::BorderStyle::None,
                             .showInTaskbar = false,
                             .clientWidth = 7110,
                             .clientHeight = 495,
                             .backColor = kStripGreen,
                             .controls = kControls,
                             .accessibleName = "歌詞"};

}  // namespace

ppdemo3::ppdemo3()
    : ui::Form(kLayout), Shape1(ShapeNamed("Shape1")), Label1(LabelNamed("Label1")) {}

void ppdemo3::Load() {
  // Multiplying first keeps 3 / 4 from being worked out as integer 0; a height of 11520 puts the
  // top at 8640.
  SetTop(ui::ScreenHeight() * 3 / 4);
  SetLeft((ui::ScreenWidth() - Width()) / 2);
}

}  // namespace start
