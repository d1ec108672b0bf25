#pragma once

#include <string>
#include <string_view>

namespace ui {

// Checks a WAV file's chunks against the file's real length before it is handed to the sound
// device: the RIFF signature, a PCM format chunk within reason and a data chunk that lies
// within the file. Returns what is wrong, or an empty text for a sound that can be played.
std::string WavProblem(std::string_view file);

}  // namespace ui
