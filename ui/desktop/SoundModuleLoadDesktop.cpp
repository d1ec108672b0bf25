// The sound module on the desktop (Linux and Windows) is a library of its own beside the
// programs, loaded on the first sound.
#include <QLibrary>
#include <QString>
#include <cstdio>
#include <type_traits>

#include "ui/desktop/SoundModuleEntry.h"
#include "ui/platform/SoundModule.h"
#include "ui/qt/QtBridge.h"

namespace ui::detail {

static_assert(std::is_same_v<decltype(&poteperia_play_sound), PlaySoundFunction>,
              "the sound modules' entry is what the loader calls");

PlaySoundFunction LoadSoundModule(const std::vector<std::string>& folders) {
  QString errors;
  for (const std::string& folder : folders) {
    QLibrary module(ToQString(folder) + QStringLiteral("/poteperia_sound"));
    if (auto play = reinterpret_cast<PlaySoundFunction>(module.resolve(kSoundModuleEntry))) {
      return play;  // the module stays loaded: QLibrary unloads only on unload()
    }
    errors += module.errorString() + QStringLiteral("; ");
  }
  std::fprintf(stderr, "no sound: %s\n", qPrintable(errors));
  return nullptr;
}

}  // namespace ui::detail
