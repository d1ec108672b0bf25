#include "ui/Sound.h"

#include <QApplication>
#include <QSoundEffect>
#include <QUrl>
#include <memory>

#include "ui/Files.h"
#include "ui/QtBridge.h"

namespace ui {
namespace {

class QtSoundPlayer final : public SoundPlayer {
 public:
  void Play(std::string_view file, bool noDefaultSound) override {
    const std::string path = FindFile(file);
    // A fresh effect per sound: stopping the old one is how a new sound replaces it.
    effect_.reset();
    if (path.empty()) {
      Alert(noDefaultSound);
      return;
    }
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

}  // namespace

SoundPlayer& SoundPlayer::Real() {
  // Never destroyed: its sound object must not outlive the application object.
  static auto* player = new QtSoundPlayer;
  return *player;
}

}  // namespace ui
