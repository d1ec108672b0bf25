// The real player hands each sound to the system's player (PlaySoundW); the watch takes that
// function's place in the player module's import table, notes each request and passes it on.
#include <windows.h>
// After windows.h, which it builds on.
#include <mmsystem.h>

#include <QFileInfo>
#include <QString>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "tests/support/SoundWatch.h"

namespace testing_support {
namespace {

using PlaySoundFunction = BOOL(WINAPI*)(LPCWSTR, HMODULE, DWORD);

struct Request {
  std::wstring sound;  // empty: stop
  DWORD flags;
};

PlaySoundFunction systemPlayer = nullptr;
ULONG_PTR* importSlot = nullptr;
std::optional<Request> lastRequest;

BOOL WINAPI NotingPlayer(LPCWSTR sound, HMODULE module, DWORD flags) {
  lastRequest = Request{sound != nullptr ? sound : L"", flags};
  return systemPlayer(sound, module, flags);
}

// The slot through which `module` calls `function` of `library`, or null.
ULONG_PTR* ImportSlot(HMODULE module, const char* library, const char* function) {
  auto* base = reinterpret_cast<BYTE*>(module);
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports =
      nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  for (auto* entry = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
       entry->Name != 0; ++entry) {
    if (_stricmp(reinterpret_cast<const char*>(base + entry->Name), library) != 0) {
      continue;
    }
    auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + entry->OriginalFirstThunk);
    auto* addresses = reinterpret_cast<IMAGE_THUNK_DATA*>(base + entry->FirstThunk);
    for (; names->u1.AddressOfData != 0; ++names, ++addresses) {
      if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) {
        continue;
      }
      const auto* byName =
          reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
      if (std::strcmp(reinterpret_cast<const char*>(byName->Name), function) == 0) {
        return reinterpret_cast<ULONG_PTR*>(&addresses->u1.Function);
      }
    }
  }
  return nullptr;
}

void Put(ULONG_PTR* slot, ULONG_PTR value) {
  DWORD protection = 0;
  VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
  *slot = value;
  VirtualProtect(slot, sizeof *slot, protection, &protection);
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
  Put(importSlot, reinterpret_cast<ULONG_PTR>(&NotingPlayer));
}

SoundWatch::~SoundWatch() {
  Put(importSlot, reinterpret_cast<ULONG_PTR>(systemPlayer));
}

std::vector<std::string> SoundWatch::Playing() const {
  if (!lastRequest || lastRequest->sound.empty()) {
    return {};
  }
  std::string name =
      QFileInfo(QString::fromStdWString(lastRequest->sound)).fileName().toStdString();
  if ((lastRequest->flags & SND_FILENAME) == 0) {
    name += " (not a file name)";
  }
  if ((lastRequest->flags & SND_ASYNC) == 0) {
    name += " (waits)";
  }
  return {name};
}

}  // namespace testing_support
