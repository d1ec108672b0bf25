#include "game/start/ppm97.h"

#include "game/school/Module1.h"
#include "ui/Clock.h"

namespace start {

std::int16_t TitleChoice = 0;
std::int16_t OpeningVerse = 0;

void Main() {
  school::StartGame();
}

void WaitSeconds(std::int16_t seconds) {
  ui::WaitWholeSeconds(seconds);
}

}  // namespace start
