// The real player hands each sound to the system's player (PlaySoundW), as the bytes of its
// file; the watch takes that function's place in the player module's import table, notes each
// request and passes it on.
#include <windows.h>
// After windows.h, which it builds on.
#include <mmsystem.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "tests/support/ImportTableWindows.h"
#include "tests/support/SoundWatch.h"

namespace testing_support {
namespace {

using PlaySoundFunction = BOOL(WINAPI*)(LPCWSTR, HMODULE, DWORD);

struct Request {
  std::wstring sound;  // a file name; empty: stop, or a sound in memory
  QByteArray bytes;    // a sound in memory
  DWORD flags;
};

PlaySoundFunction systemPlayer = nullptr;
ULONG_PTR* importSlot = nullptr;
std::optional<Request> lastRequest;

BOOL WINAPI NotingPlayer(LPCWSTR sound, HMODULE module, DWORD flags) {
  Request request{{}, {}, flags};
  if (sound != nullptr && (flags & SND_MEMORY) != 0) {
    // A WAV file in memory: its RIFF chunk says how long it is.
    const auto* bytes = reinterpret_cast<const char*>(sound);
    quint32 riffSize = 0;
    std::memcpy(&riffSize, bytes + 4, sizeof riffSize);
    request.bytes = QByteArray(bytes, static_cast<qsizetype>(riffSize) + 8);
  } else if (sound != nullptr) {
    request.sound = sound;
  }
  lastRequest = request;
  return systemPlayer(sound, module, flags);
}

// The file of the current folder whose whole content is `bytes`, or an empty name.
QString FileHolding(const QByteArray& bytes) {
  for (const QFileInfo& entry : QDir::current().entryInfoList(QDir::Files)) {
    QFile file(entry.filePath());
    if (file.size() == bytes.size() && file.open(QIODevice::ReadOnly) && file.readAll() == bytes) {
      return entry.fileName();
    }
  }
  return {};
}

}  // namespace

SoundWatch::SoundWatch() {
  // The module the player loads on its first sound, from the folder the test programs name
  // (TestMain.cpp); loaded here first, it is the one the player gets.
  const QString path = QStringLiteral(POTEPERIA_GAME_DIR "/poteperia_sound.dll");
  HMODULE module = LoadLibraryW(reinterpret_cast<LPCWSTR>(path.utf16()));
  importSlot = module != nullptr ? ImportSlot(module, "winmm.dll", "PlaySoundW") : nullptr;
  if (importSlot == nullptr) {
    throw std::runtime_error("the sound module or its call of PlaySoundW was not found");
  }
  systemPlayer = reinterpret_cast<PlaySoundFunction>(*importSlot);
  lastRequest.reset();
  PutImport(importSlot, reinterpret_cast<ULONG_PTR>(&NotingPlayer));
}

SoundWatch::~SoundWatch() {
  PutImport(importSlot, reinterpret_cast<ULONG_PTR>(systemPlayer));
}

std::vector<std::string> SoundWatch::Playing() const {
  if (!lastRequest || (lastRequest->sound.empty() && lastRequest->bytes.isEmpty())) {
    return {};
  }
  std::string name;
  if ((lastRequest->flags & SND_MEMORY) != 0) {
    // Named by the file in the current folder that holds the same bytes.
    name = FileHolding(lastRequest->bytes).toStdString();
    if (name.empty()) {
      name = "(bytes of no file here)";
    }
  } else {
    name = QFileInfo(QString::fromStdWString(lastRequest->sound)).fileName().toStdString();
    name += (lastRequest->flags & SND_FILENAME) != 0 ? " (read from the file again)"
                                                     : " (not a file name)";
  }
  if ((lastRequest->flags & SND_ASYNC) == 0) {
    name += " (waits)";
  }
  return {name};
}

}  // namespace testing_support
