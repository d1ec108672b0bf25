// The sound player in the browser, through Web Audio, linked into the programs (a web page
// loads no libraries of its own). The page makes the audio context after the player's first click
// or key, as browsers let sound start only then (web/loader.js); without it nothing sounds.
#include <emscripten.h>

#include "ui/platform/SoundModule.h"

namespace {

// clang-format off
EM_JS(void, PlayInPage, (const char* name, const char* bytes, int size, int alert), {
  const sound = Module.poteperiaSound;
  if (!sound) return;
  sound.stop();
  if (!size) {
    if (alert) sound.alert();
    return;
  }
  sound.play(UTF8ToString(name), HEAPU8.slice(bytes, bytes + size).buffer);
});
// clang-format on

void PlaySound(const char* path, const char* bytes, std::size_t size, int noDefaultSound) {
  const bool playable = path != nullptr && *path != '\0' && size > 0;
  PlayInPage(playable ? path : "", bytes, playable ? static_cast<int>(size) : 0,
             noDefaultSound ? 0 : 1);
}

}  // namespace

namespace ui::detail {

PlaySoundFunction LoadSoundModule(const std::vector<std::string>& /*folders*/) {
  return &PlaySound;
}

}  // namespace ui::detail
