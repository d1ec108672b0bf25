#pragma once

// The one entry of the desktop's sound module, a library of its own beside the programs that
// they load on their first sound by this name (ui/desktop/SoundModuleLoadDesktop.cpp). Each
// module (ui/linux/SoundModuleLinux.cpp, ui/windows/SoundModuleWindows.cpp) defines it under
// this declaration, so that the compiler holds the definition and the loader to one signature.

#include <cstddef>

#if defined(_WIN32)
#define POTEPERIA_SOUND_ENTRY extern "C" __declspec(dllexport)
#else
#define POTEPERIA_SOUND_ENTRY extern "C" __attribute__((visibility("default")))
#endif

// Starts the sound file at `path` whose checked bytes are `bytes` (an empty path: none was found
// or it would not play, and the alert sounds unless `noDefaultSound`), replacing a sound still
// playing.
POTEPERIA_SOUND_ENTRY void poteperia_play_sound(const char* path, const char* bytes,
                                                std::size_t size, int noDefaultSound);

namespace ui::detail {

// The name the loader looks the entry up by.
inline constexpr char kSoundModuleEntry[] = "poteperia_play_sound";

}  // namespace ui::detail
