#pragma once

// How the programs reach their sound player: on the desktop a module of its own, loaded on the
// first sound (ui/desktop/SoundModuleLoadDesktop.cpp; the modules' entry is declared in
// ui/desktop/SoundModuleEntry.h), in the browser linked in (ui/wasm/SoundModuleWasm.cpp).

#include <cstddef>
#include <string>
#include <vector>

namespace ui::detail {

// The sound player's one entry: starts the sound file at `path` whose checked bytes are
// `bytes` (an empty path: none was found or it would not play, and the alert sounds unless
// `noDefaultSound`), replacing a sound still playing.
using PlaySoundFunction = void (*)(const char* path, const char* bytes, std::size_t size,
                                   int noDefaultSound);

// The module's entry, looked for in `folders` in order where the module is a file of its own;
// null, said on standard error, when it cannot be had.
PlaySoundFunction LoadSoundModule(const std::vector<std::string>& folders);

}  // namespace ui::detail
