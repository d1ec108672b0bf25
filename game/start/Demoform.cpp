/*
 * Plays a short logo animation in a borderless window, driven by one timer. Load hides the strokes
 * and the year, places the first figure and starts the ticks; Timer1Tick then uses LogoTicks as
 * its position in the script and reveals more at certain counts. The figure's moves are relative
 * to where it stands, so each step depends on those before it. KeyDown affects the sound but
 * leaves the animation running.
 */
#include "game/start/Demoform.h"

#include <array>

#include "ui/Sound.h"

namespace start {
namespace {

using ui::ControlKind;
using ui::ControlRow;
using ui::Rgb;

constexpr std::int16_t kTrue = -1;

constexpr Rgb kCyan{0, 255, 255};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kMagenta{255, 0, 255};
constexpr Rgb kYellow{255, 255, 0};

// The lettering leans right: a point moves right by a fifth of its height above the baseline.
constexpr int kBaseline = 900;
// Stroke 1 starts at (900, 700), 200 above the baseline, so x moves 40 right to 940; its end
// (1080, 420) moves 96 to 1176. Points below the baseline move left: y 1010 in stroke 16 gives
// -22.
constexpr int Lean(int x, int y) {
  return x + (kBaseline - y) / 5;
}

struct Stroke {
  // Becomes the element number in Line1. Load and the tick steps address strokes by the numbers 1
  // to 19, so a renumbered stroke would appear with another group.
  int index;
  int x1, y1, x2, y2;  // upright, before the lean
  Rgb colour;
};

// The lettering ペルカノ with an underline sweep and a sparkle, one colour group per tick.
constexpr std::array<Stroke, 19> kStrokes = {{
    // ヘ
    {1, 900, 700, 1080, 420, kCyan},
    {2, 1080, 420, 1500, 880, kCyan},
    // its small circle, drawn as a diamond
    {3, 1480, 310, 1550, 380, kGreen},
    {4, 1550, 380, 1480, 450, kGreen},
    {5, 1480, 450, 1410, 380, kGreen},
    {6, 1410, 380, 1480, 310, kGreen},
    // ル
    {7, 1750, 330, 1620, 880, ui::kWhite},
    {8, 1900, 320, 1900, 860, ui::kWhite},
    {9, 1900, 860, 2150, 660, ui::kWhite},
    // カ
    {10, 2250, 480, 2760, 480, kRed},
    {11, 2760, 480, 2720, 880, kRed},
    {12, 2720, 880, 2600, 820, kRed},
    {13, 2500, 300, 2280, 900, kRed},
    // ノ, then the sweep under the word
    {14, 3300, 330, 3180, 640, kMagenta},
    {15, 3180, 640, 2900, 900, kMagenta},
    {16, 880, 1010, 2000, 990, kMagenta},
    {17, 2000, 990, 2780, 950, kMagenta},
    // the sparkle
    {18, 3380, 250, 3380, 410, kYellow},
    {19, 3300, 330, 3460, 330, kYellow},
}};

const auto kControls = [] {
  // The size must cover the rows written below: timer and label, 19 strokes and 5 images, 26 in
  // all. One more control without a larger size would write past the end.
  std::array<ControlRow, 2 + kStrokes.size() + 5> controls{};
  std::size_t row = 0;
  controls[row++] = {.kind = ControlKind::Timer, .name = "Timer1"};
  controls[row++] = {.kind = ControlKind::Label,
                     .name = "Label1",
                     .rect = {3000, 960, 855, 300},
                     .caption = "2002",
                     .font = ui::Font{"ＭＳ Ｐ明朝", 14.25, true},
                     .foreColor = kGreen,
                     .backColor = ui::kBlack};
  for (const Stroke& s : kStrokes) {
    controls[row++] = {
        .kind = ControlKind::Line,
        .name = "Line1",
        .index = s.index,
        .rect = ui::LineFrom(Lean(s.x1, s.y1), s.y1, Lean(s.x2, s.y2), s.y2),
        .foreColor = s.colour,
        .borderWidth = 2,
    };
  }
  controls[row++] = {.kind = ControlKind::Image, .name = "Image1", .rect = {120, 240, 0, 0}};
  // The client area is 3765 wide and the four holders start at 4320 or further right, so they lie
  // outside it.
  controls[row++] = {.kind = ControlKind::Image,
                     .name = "Image2",
                     .rect = {4440, 120, 570, 555},
                     .stretch = true,
                     .picture = "Demoform/Image2.png"};
  controls[row++] = {.kind = ControlKind::Image,
                     .name = "Image3",
                     .rect = {4320, 720, 645, 555},
                     .stretch = true,
                     .picture = "Demoform/Image3.png"};
  controls[row++] = {.kind = ControlKind::Image,
                     .name = "Image4",
                     .rect = {5040, 0, 630, 1335},
                     .stretch = true,
                     .picture = "Demoform/Image4.png"};
  controls[row++] = {.kind = ControlKind::Image,
                     .name = "Image5",
                     .rect = {4680, 1440, 870, 1320},
                     .stretch = true,
                     .picture = "Demoform/Image5.png"};
  return controls;
}();

const ui::FormLayout kLayout{.name = "Demoform",
                             .caption = "Pelkano",
                             .border = ui::BorderStyle::None,
                             .controlBox = false,
                             .showInTaskbar = false,
                             .clientWidth = 3765,
                             .clientHeight = 1380,
                             .backColor = ui::kBlack,
                             .controls = kControls,
                             .accessibleName = "Pelkano ロゴ"};

}  // namespace

Demoform::Demoform()
    : ui::Form(kLayout),
      Timer1(TimerNamed("Timer1")),
      Label1(LabelNamed("Label1")),
      Line1(LineArray("Line1")),
      Image1(ImageNamed("Image1")),
      Image2(ImageNamed("Image2")),
      Image3(ImageNamed("Image3")),
      Image4(ImageNamed("Image4")),
      Image5(ImageNamed("Image5")) {
  Timer1.onTick = [this] { Timer1Tick(); };
}

void Demoform::Load() {
  SetLeft(ui::ScreenWidth() / 2 - Width() / 2);
  SetTop(ui::ScreenHeight() / 2 - Height() / 2);
  Label1.Hide();
  for (int n = 1; n <= 19; ++n) {
    Line1[n].Hide();
  }
  Image1.SetPicture(Image2.Picture());
  Image1.SetTop(800);
  // Set last, once the strokes and the year are hidden for the ticks to reveal.
  Timer1.SetInterval(200);
}

void Demoform::KeyDown(int keyCode, int shift) {
  (void)keyCode;
  if (shift != 0) {
    // The sound service plays one sound at a time: this one takes the jingle's place.
    ui::PlaySound("Dummy.wav", true);
    // The flag covers a key pressed before count 1, when the jingle has not begun: Timer1Tick then
    // skips it.
    NoPlayMode = kTrue;
  }
}

void Demoform::ShowLines(int first, int last) {
  for (int n = first; n <= last; ++n) {
    Line1[n].Show();
  }
}

// Callers hide and move Image1 first, so the new picture appears in its new place without a
// visible jump.
void Demoform::ShowFigure(const ui::Image& holder) {
  Image1.SetPicture(holder.Picture());
  Image1.Show();
}

void Demoform::Timer1Tick() {
  // The count is raised after the switch, so the first tick sees 0 and does nothing, and case 1
  // comes on the second tick, about 0.4 seconds in.
  switch (LogoTicks) {
    case 1:
      if (NoPlayMode == 0) {
        ui::PlaySound("PLDEMO.WAV", false);
      }
      break;
    // From left 120 and top 800 the figure goes to left 50, back to 120, then to top 50, 800 and
    // 50 again, and ends at left 140.
    case 4:
      ShowLines(1, 2);
      Image1.Hide();
      Image1.SetLeft(Image1.Left() - 70);
      ShowFigure(Image3);
      break;
    case 5:
      ShowLines(3, 6);
      Image1.Hide();
      Image1.SetLeft(Image1.Left() + 70);
      ShowFigure(Image2);
      break;
    case 6:
      ShowLines(7, 9);
      Image1.Hide();
      Image1.SetTop(Image1.Top() - 750);
      ShowFigure(Image4);
      break;
    case 7:
      ShowLines(10, 13);
      Image1.Hide();
      Image1.SetTop(Image1.Top() + 750);
      ShowFigure(Image2);
      break;
    case 8:
      ShowLines(14, 17);
      Image1.Hide();
      Image1.SetTop(Image1.Top() - 750);
      ShowFigure(Image4);
      break;
    case 9:
      ShowLines(18, 19);
      Image1.Hide();
      Image1.SetLeft(Image1.Left() + 20);
      ShowFigure(Image5);
      break;
    case 13:
      Label1.Show();
      break;
    case 23:
      // This is the 24th tick, about 4.8 seconds after Load. The window is hidden, not unloaded,
      // and LogoTicks is left at 24.
      Timer1.SetInterval(0);
      Hide();
      break;
    default:
      break;
  }
  ++LogoTicks;
}

}  // namespace start
