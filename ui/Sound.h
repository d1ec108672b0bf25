#pragma once

#include <string>
#include <string_view>

#include "ui/Seam.h"

namespace ui {

// Plays ".WAV" files asynchronously, one at a time.
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Starts `file` from the current folder, replacing a sound that is still playing. Unless
  // `noDefaultSound`, a file that cannot be played gives the desktop's alert sound instead.
  virtual void Play(std::string_view file, bool noDefaultSound) = 0;
  static SoundPlayer& Real();
};

using SoundSeam = Seam<SoundPlayer>;

// What the sound service does with a request: play the file, the desktop's alert sound in its
// place, or nothing.
enum class SoundAction { Play, Alert, Nothing };

// Decides from the file in the current folder: one that is missing, unreadable or not a WAV
// file whose chunks fit in it gives the alert, or nothing when `noDefaultSound`.
SoundAction ChooseSoundAction(std::string_view file, bool noDefaultSound);

// The real player lives in a module of its own ("poteperia_sound"), loaded on the first sound
// from the program's folder. Programs that run from elsewhere in the build tree (tests,
// benchmarks) name the folder that holds it here, before the first sound.
void SetSoundModuleFolder(std::string_view folder);

inline void PlaySound(std::string_view file, bool noDefaultSound = false) {
  SoundSeam::Get().Play(file, noDefaultSound);
}

}  // namespace ui
