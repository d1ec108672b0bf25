// The real sound player on Windows: the system's own player of WAV files, in a module of its
// own as on Linux, loaded on the first sound (see Sound.cpp).
#include <windows.h>
// After windows.h, which it builds on.
#include <mmsystem.h>

#include <string>

namespace {

std::wstring Wide(const char* utf8) {
  const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, -1, nullptr, 0);
  if (length <= 0) {
    return {};
  }
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, -1, wide.data(), length);
  wide.resize(static_cast<std::size_t>(length - 1));  // without the terminator
  return wide;
}

}  // namespace

// Starts the sound file at `path` (empty: none was found), replacing a sound still playing.
extern "C" __declspec(dllexport) void poteperia_play_sound(const char* path, int noDefaultSound) {
  const std::wstring file = path != nullptr ? Wide(path) : std::wstring();
  if (file.empty()) {
    PlaySoundW(nullptr, nullptr, 0);  // stops what plays
    if (noDefaultSound == 0) {
      MessageBeep(MB_OK);
    }
    return;
  }
  // The player gives the system's alert sound itself for a file it cannot play, unless told
  // not to.
  const DWORD flags = SND_FILENAME | SND_ASYNC | (noDefaultSound != 0 ? SND_NODEFAULT : 0);
  PlaySoundW(file.c_str(), nullptr, flags);
}
