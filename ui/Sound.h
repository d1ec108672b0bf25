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

inline void PlaySound(std::string_view file, bool noDefaultSound = false) {
  SoundSeam::Get().Play(file, noDefaultSound);
}

}  // namespace ui
