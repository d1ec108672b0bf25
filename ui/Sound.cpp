#include "ui/Sound.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QLibrary>
#include <QString>
#include <cstdio>

#include "ui/Files.h"
#include "ui/QtBridge.h"
#include "ui/WavCheck.h"

namespace ui {
namespace {

std::string& ModuleFolder() {
  static std::string folder;
  return folder;
}

// Plays through the sound module, loaded from beside the program on the first sound, so that
// the sound library costs nothing at start-up.
class ModuleSoundPlayer final : public SoundPlayer {
 public:
  void Play(std::string_view file, bool noDefaultSound) override {
    if (!tried_) {
      tried_ = true;
      play_ = Load();
    }
    // Only a sound file that is whole reaches the player; for any other the module stops what
    // plays and gives the alert, unless told not to.
    const std::string path =
        ChooseSoundAction(file, noDefaultSound) == SoundAction::Play ? FindFile(file) : "";
    if (play_ == nullptr) {
      if (!noDefaultSound) {
        QApplication::beep();
      }
      return;
    }
    play_(path.c_str(), noDefaultSound ? 1 : 0);
  }

 private:
  using PlayFunction = void (*)(const char*, int);

  static PlayFunction Load() {
    QStringList folders{QCoreApplication::applicationDirPath()};
    if (!ModuleFolder().empty()) {
      folders.append(detail::ToQString(ModuleFolder()));
    }
    QString errors;
    for (const QString& folder : folders) {
      QLibrary module(folder + QStringLiteral("/poteperia_sound"));
      if (auto play = reinterpret_cast<PlayFunction>(module.resolve("poteperia_play_sound"))) {
        return play;  // the module stays loaded: QLibrary unloads only on unload()
      }
      errors += module.errorString() + QStringLiteral("; ");
    }
    std::fprintf(stderr, "no sound: %s\n", qPrintable(errors));
    return nullptr;
  }

  bool tried_ = false;
  PlayFunction play_ = nullptr;
};

// Far beyond any sound of the programs; a larger file is not read into memory.
constexpr qint64 kMaxSoundBytes = 64 * 1024 * 1024;

}  // namespace

SoundAction ChooseSoundAction(std::string_view file, bool noDefaultSound) {
  const SoundAction instead = noDefaultSound ? SoundAction::Nothing : SoundAction::Alert;
  const std::string path = FindFile(file);
  if (path.empty()) {
    return instead;
  }
  QFile sound(detail::ToQString(path));
  if (sound.size() > kMaxSoundBytes || !sound.open(QIODevice::ReadOnly)) {
    return instead;
  }
  const QByteArray bytes = sound.readAll();
  const std::string problem =
      WavProblem(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  return problem.empty() ? SoundAction::Play : instead;
}

SoundPlayer& SoundPlayer::Real() {
  static ModuleSoundPlayer player;
  return player;
}

void SetSoundModuleFolder(std::string_view folder) {
  ModuleFolder() = std::string(folder);
}

}  // namespace ui
