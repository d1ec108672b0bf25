// The game as a test build that also writes every sound it plays to standard error, so that a
// whole-program test sees what the sound service was asked for on a machine without speakers.
#include <cstdio>
#include <string>

#include "game/start/ppm97.h"
#include "ui/Application.h"
#include "ui/Sound.h"

namespace {

class RecordingSound final : public ui::SoundPlayer {
 public:
  void Play(std::string_view file, bool noDefaultSound) override {
    std::fprintf(stderr, "[sound %s %d]\n", std::string(file).c_str(), noDefaultSound ? 1 : 0);
    std::fflush(stderr);
    ui::SoundPlayer::Real().Play(file, noDefaultSound);
  }
};

}  // namespace

int main(int argc, char** argv) {
  ui::Application application(argc, argv, "ぽてぺりあ", "poteperia");
  ui::SetSoundModuleFolder(POTEPERIA_GAME_DIR);
  RecordingSound sound;
  ui::SoundSeam::Scoped use(sound);
  return application.Run(start::Main);
}
