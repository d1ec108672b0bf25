#include "game/start/ppm97.h"

#include "game/school/StartGame.h"
#include "game/start/Demoform.h"
#include "game/start/ppdemo1.h"
#include "game/start/ppdemo2.h"
#include "game/start/ppdemo3.h"
#include "game/start/ppdemo4.h"
#include "ui/Clock.h"
#include "ui/Events.h"

namespace start {

std::int16_t TitleChoice = 0;
std::int16_t OpeningVerse = 0;

namespace {

// Shows a window that closes itself and waits until it has. The test goes through the handle,
// which does not load the window again once it has unloaded itself.
void PlayScene(ui::FormSlot& scene) {
  scene.Show();
  ui::WaitWhile([&scene] { return scene.Visible(); });
  scene.Unload();
}

}  // namespace

void Main() {
  forms::Demoform.Show();
  ui::WaitWhile([] { return forms::Demoform.Visible(); });
  forms::Demoform.Unload();

  OpeningVerse = 1;
  do {
    TitleChoice = 0;
    // Loaded on the first pass; later passes find it still on screen where it was.
    forms::ppdemo3.Show();
    ShowCaption(kLeadIn);
    WaitSeconds(1);
    ShowCaption(kIntro);
    WaitSeconds(1);
    ShowCaption(kVerseLine1[OpeningVerse - 1]);
    PlayScene(forms::ppdemo1);
    ShowCaption(kVerseLine2[OpeningVerse - 1]);
    PlayScene(forms::ppdemo2);
    ShowCaption(kRefrain);
    forms::ppdemo4.Show();
    ui::WaitWhile([] { return TitleChoice == 0; });
    // The program's own unload: the title window lets the program go on.
    forms::ppdemo4.Unload();
    if (TitleChoice == 2) {
      ++OpeningVerse;
      if (OpeningVerse > 3) {
        OpeningVerse = 1;
      }
    }
  } while (TitleChoice != 1);
  forms::ppdemo3.Unload();

  school::StartGame();
}

void ShowCaption(std::string_view text) {
  forms::ppdemo3->Label1.SetCaption(text);
  // Sung along: a screen reader says each line as it comes.
  forms::ppdemo3->Announce(text);
}

void WaitSeconds(std::int16_t seconds) {
  ui::WaitWholeSeconds(seconds);
}

}  // namespace start
