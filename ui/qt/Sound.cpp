#include "ui/Sound.h"

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <cstddef>
#include <vector>

#include "ui/Files.h"
#include "ui/WavCheck.h"
#include "ui/platform/SoundModule.h"
#include "ui/qt/QtBridge.h"

namespace ui {
namespace detail {
// The whole of the sound file `file` from the current folder once it has passed the checks of
// ChooseSoundAction, and its path in `path`; empty for a file that would not play.
QByteArray ReadPlayableSound(std::string_view file, std::string* path = nullptr);
}  // namespace detail

namespace {

using detail::LoadSoundModule;
using detail::PlaySoundFunction;
using detail::ReadPlayableSound;

std::string& ModuleFolder() {
  static std::string folder;
  return folder;
}

// Plays through the sound module, loaded on the first sound, so that the sound library costs
// nothing at start-up.
class ModuleSoundPlayer final : public SoundPlayer {
 public:
  void Play(std::string_view file, bool noDefaultSound) override {
    if (!tried_) {
      tried_ = true;
      play_ = Load();
    }
    // Only a sound file that is whole reaches the player, with the bytes that were checked (the
    // Windows player plays those rather than reading the file again); for any other the module
    // stops what plays and gives the alert, unless told not to.
    std::string path;
    const QByteArray bytes = ReadPlayableSound(file, &path);
    if (bytes.isEmpty()) {
      path.clear();
    }
    if (play_ == nullptr) {
      if (!noDefaultSound) {
        QApplication::beep();
      }
      return;
    }
    play_(path.c_str(), bytes.constData(), static_cast<std::size_t>(bytes.size()),
          noDefaultSound ? 1 : 0);
  }

 private:
  static PlaySoundFunction Load() {
    std::vector<std::string> folders{detail::ToStdString(QCoreApplication::applicationDirPath())};
    if (!ModuleFolder().empty()) {
      folders.push_back(ModuleFolder());
    }
    return LoadSoundModule(folders);
  }

  bool tried_ = false;
  PlaySoundFunction play_ = nullptr;
};

}  // namespace

SoundAction ChooseSoundAction(std::string_view file, bool noDefaultSound) {
  if (!ReadPlayableSound(file).isEmpty()) {
    return SoundAction::Play;
  }
  return noDefaultSound ? SoundAction::Nothing : SoundAction::Alert;
}

namespace detail {

QByteArray ReadPlayableSound(std::string_view file, std::string* path) {
  // Far beyond any sound of the programs; a larger file is not read into memory.
  constexpr qint64 kMaxSoundBytes = 64 * 1024 * 1024;
  const std::string found = FindFile(file);
  if (found.empty()) {
    return {};
  }
  QFile sound(ToQString(found));
  if (sound.size() > kMaxSoundBytes || !sound.open(QIODevice::ReadOnly)) {
    return {};
  }
  const QByteArray bytes = sound.readAll();
  if (!WavProblem(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))
           .empty()) {
    return {};
  }
  if (path != nullptr) {
    *path = found;
  }
  return bytes;
}

}  // namespace detail

SoundPlayer& SoundPlayer::Real() {
  static ModuleSoundPlayer player;
  return player;
}

void SetSoundModuleFolder(std::string_view folder) {
  ModuleFolder() = std::string(folder);
}

}  // namespace ui
