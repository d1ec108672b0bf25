// The real sound player on Windows: the system's own player of WAV files, in a module of its
// own as on Linux, loaded on the first sound (see Sound.cpp).
#include <windows.h>
// After windows.h, which it builds on.
#include <mmsystem.h>

#include <cstddef>
#include <vector>

#include "ui/desktop/SoundModuleEntry.h"

namespace {

// The bytes of the sound playing now. The system's player reads them while it plays, on a
// thread of its own, until it is stopped or the process ends; they are therefore never freed.
std::vector<char>& Playing() {
  static auto* sound = new std::vector<char>;
  return *sound;
}

}  // namespace

// Starts the sound whose whole file is `bytes` (none: the file was missing or would not play),
// replacing a sound still playing. The bytes are those already read and checked, so that the
// file is not read a second time; `path` serves the Linux player.
POTEPERIA_SOUND_ENTRY void poteperia_play_sound(const char* /*path*/, const char* bytes,
                                                std::size_t size, int noDefaultSound) {
  // Stopped before its bytes are replaced: stopping waits until the player lets go of them.
  PlaySoundW(nullptr, nullptr, 0);
  if (bytes == nullptr || size == 0) {
    if (noDefaultSound == 0) {
      MessageBeep(MB_OK);
    }
    return;
  }
  Playing().assign(bytes, bytes + size);
  // The player gives the system's alert sound itself for a sound it cannot play, unless told
  // not to.
  const DWORD flags = SND_MEMORY | SND_ASYNC | (noDefaultSound != 0 ? SND_NODEFAULT : 0);
  PlaySoundW(reinterpret_cast<LPCWSTR>(Playing().data()), nullptr, flags);
}
