#include "game/start/ppdemo4.h"

#include "game/start/ppm97.h"
#include "ui/Process.h"

namespace start {
namespace {

const ui::FormLayout kLayout{
    .name = "ppdemo4",
    .caption = "左クリックでスタート、右クリックで…",
    .border = ui::BorderStyle::FixedSingle,
    .clientWidth = 4755,
    .clientHeight = 3555,
    .picture = "ppdemo4/Picture.png",
    // The keys, said as the window comes up; the clicks are in its title.
    .accessibleDescription = "Enter か Space でスタート、R で次の歌詞のオープニング",
    .readAsDialog = true};

// The key that replays the opening with the next verse, as the right button does.
constexpr int kReplayKey = 'R';

}  // namespace

ppdemo4::ppdemo4() : ui::Form(kLayout) {}

void ppdemo4::Load() {
  SetLeft((ui::ScreenWidth() - Width()) / 2);
  SetTop((ui::ScreenHeight() - Height()) / 2 - 500);
}

void ppdemo4::MouseDown(int button, int shift, int x, int y) {
  (void)shift, (void)x, (void)y;
  TitleChoice = button == ui::kRightButton ? 2 : 1;
}

void ppdemo4::KeyDown(int keyCode, int shift) {
  // Plain keys only: a key held with Shift, Ctrl or Alt belongs to the desktop or the screen
  // reader.
  if (shift != 0) {
    return;
  }
  if (keyCode == ui::kKeyReturn || keyCode == ui::kKeySpace) {
    TitleChoice = 1;
  } else if (keyCode == kReplayKey) {
    TitleChoice = 2;
  }
}

void ppdemo4::QueryUnload(bool& cancel, ui::UnloadMode mode) {
  (void)cancel;
  // Only the program's own unload, once the player has chosen, lets the game go on.
  if (mode != ui::UnloadMode::Code) {
    ui::End(0);
  }
}

}  // namespace start
