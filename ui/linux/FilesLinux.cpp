// File names on Linux: letter case counts, and programs have no extension.
#include <QString>

#include "ui/Files.h"
#include "ui/qt/QtBridge.h"

namespace ui {

std::string ExecutableName(std::string_view windowsName) {
  std::string name(windowsName);
  constexpr std::string_view kExe = ".exe";
  if (name.size() > kExe.size()) {
    const std::string tail =
        detail::ToStdString(detail::ToQString(name.substr(name.size() - kExe.size())).toLower());
    if (tail == kExe) {
      name.resize(name.size() - kExe.size());
    }
  }
  return name;
}

namespace detail {

bool FileNamesIgnoreCase() {
  return false;
}

void AwaitFile(std::string_view /*name*/) {}

}  // namespace detail
}  // namespace ui
