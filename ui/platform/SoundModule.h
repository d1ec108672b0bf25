#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace ui::detail {

// The sound module's one entry: starts the sound file at `path` whose checked bytes are
// `bytes` (an empty path: none was found or it would not play, and the alert sounds unless
// `noDefaultSound`), replacing a sound still playing.
using PlaySoundFunction = void (*)(const char* path, const char* bytes, std::size_t size,
                                   int noDefaultSound);

// The module's entry, looked for in `folders` in order where the module is a file of its own;
// null, said on standard error, when it cannot be had.
PlaySoundFunction LoadSoundModule(const std::vector<std::string>& folders);

}  // namespace ui::detail
