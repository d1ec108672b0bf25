// The real sound player, built as a module of its own that the programs load on their first
// sound (see Sound.cpp): linking the sound library into the programs would load it and its
// dependencies at every start, before the first window.
#include <QApplication>
#include <QSoundEffect>
#include <QString>
#include <QUrl>
#include <memory>

namespace {

void Alert(bool noDefaultSound) {
  if (!noDefaultSound) {
    QApplication::beep();
  }
}

// Never destroyed: its sound object must not outlive the application object.
std::unique_ptr<QSoundEffect>& Effect() {
  static auto* effect = new std::unique_ptr<QSoundEffect>;
  return *effect;
}

}  // namespace

// Starts the sound file at `path` (empty: none was found), replacing a sound still playing.
extern "C" Q_DECL_EXPORT void poteperia_play_sound(const char* path, int noDefaultSound) {
  // A fresh effect per sound: stopping the old one is how a new sound replaces it.
  Effect().reset();
  if (path == nullptr || *path == '\0') {
    Alert(noDefaultSound != 0);
    return;
  }
  Effect() = std::make_unique<QSoundEffect>();
  QSoundEffect* effect = Effect().get();
  QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect, noDefaultSound] {
    if (effect->status() == QSoundEffect::Error) {
      Alert(noDefaultSound != 0);
    }
  });
  effect->setSource(QUrl::fromLocalFile(QString::fromUtf8(path)));
  effect->play();
}
