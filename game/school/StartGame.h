#pragma once

#include <cstdint>
#include <string>

// The game module's start (Module1): from the briefing to the school years.
namespace school {

// The briefing, the event pictures read into the main window, then the school years.
void StartGame();
// Reads the 26 event pictures into the hidden holders of the loaded main window, in order; the
// first that cannot be read ends the program with the error report.
void LoadEventPictures();
// The file of event n's picture: "EVE00.BMP" to "EVE25.BMP".
std::string EventPictureFile(std::int16_t n);

}  // namespace school
