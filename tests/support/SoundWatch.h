#pragma once

#include <string>
#include <vector>

namespace testing_support {

// Watches the real sound player (the module the programs load) from outside, for as long as
// it lives: the files it plays now, by name. On Linux the player's sound effects are children
// of the application object; on Windows the watch sees what the player asks of the system's
// own player, and shows a file the player would wait for as "<name> (waits)".
class SoundWatch {
 public:
  SoundWatch();
  ~SoundWatch();
  SoundWatch(const SoundWatch&) = delete;
  SoundWatch& operator=(const SoundWatch&) = delete;

  std::vector<std::string> Playing() const;
};

}  // namespace testing_support
