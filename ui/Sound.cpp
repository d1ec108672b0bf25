#include "ui/Sound.h"

#include <QApplication>
#include <QFile>
#include <QSoundEffect>
#include <QUrl>
#include <memory>

#include "ui/Files.h"
#include "ui/QtBridge.h"
#include "ui/WavCheck.h"

namespace ui {
namespace {

class QtSoundPlayer final : public SoundPlayer {
 public:
  void Play(std::string_view file, bool noDefaultSound) override {
    // A fresh effect per sound: stopping the old one is how a new sound replaces it.
    effect_.reset();
    if (ChooseSoundAction(file, noDefaultSound) != SoundAction::Play) {
      Alert(noDefaultSound);
      return;
    }
    const std::string path = FindFile(file);
    effect_ = std::make_unique<QSoundEffect>();
    QSoundEffect* effect = effect_.get();
    QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect, noDefaultSound] {
      if (effect->status() == QSoundEffect::Error) {
        Alert(noDefaultSound);
      }
    });
    effect->setSource(QUrl::fromLocalFile(detail::ToQString(path)));
    effect->play();
  }

 private:
  static void Alert(bool noDefaultSound) {
    if (!noDefaultSound) {
      QApplication::beep();
    }
  }

  std::unique_ptr<QSoundEffect> effect_;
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
  // Never destroyed: its sound object must not outlive the application object.
  static auto* player = new QtSoundPlayer;
  return *player;
}

}  // namespace ui
