#pragma once

#include <string>
#include <vector>

namespace testing_support {

// Watches the real sound player (the module the programs load) from outside, for as long as
// it lives: the files it plays now, by name. On Linux the player's sound effects are children
// of the application object; on Windows the watch sees what the player asks of the system's
// own player, names a sound given as bytes by the file of the current folder that holds them,
// and shows a sound the player would wait for as "<name> (waits)" and one that the system's
// player would read from its file again as "<name> (read from the file again)".
class SoundWatch {
 public:
  SoundWatch();
  ~SoundWatch();
  SoundWatch(const SoundWatch&) = delete;
  SoundWatch& operator=(const SoundWatch&) = delete;

  std::vector<std::string> Playing() const;
};

}  // namespace testing_support
