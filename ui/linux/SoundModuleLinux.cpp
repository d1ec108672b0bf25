// The real sound player on Linux, through Qt Multimedia, built as a module of its own that the
// programs load on their first sound (see Sound.cpp): linking the sound library into the
// programs would load it and its dependencies at every start, before the first window.
#include <QApplication>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QSoundEffect>
#include <QString>
#include <QUrl>
#include <cstddef>

#include "ui/desktop/SoundModuleEntry.h"

namespace {

void Alert(bool noDefaultSound) {
  if (!noDefaultSound) {
    QApplication::beep();
  }
}

// The sound playing now; a child of the application object, so that it goes with it.
QPointer<QSoundEffect>& Effect() {
  static QPointer<QSoundEffect> effect;
  return effect;
}

}  // namespace

// Starts the sound file at `path` (empty: none was found or it would not play), replacing a
// sound still playing. The sound effect reads the file itself; the bytes already read are
// for the Windows player.
POTEPERIA_SOUND_ENTRY void poteperia_play_sound(const char* path, const char* /*bytes*/,
                                                std::size_t /*size*/, int noDefaultSound) {
  // A machine without a sound device plays nothing, silently: the sound library would warn
  // about it at every sound.
  static const bool quiet = [] {
    QLoggingCategory::setFilterRules(QStringLiteral("qt.multimedia.*=false"));
    return true;
  }();
  (void)quiet;
  // A fresh effect per sound: deleting the old one is how a new sound replaces it.
  delete Effect().data();
  if (path == nullptr || *path == '\0') {
    Alert(noDefaultSound != 0);
    return;
  }
  auto* effect = new QSoundEffect(QCoreApplication::instance());
  Effect() = effect;
  QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect, noDefaultSound] {
    if (effect->status() == QSoundEffect::Error) {
      Alert(noDefaultSound != 0);
    }
  });
  effect->setSource(QUrl::fromLocalFile(QString::fromUtf8(path)));
  effect->play();
}
