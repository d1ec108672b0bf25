// File names on Windows: any letter case finds a file, and programs keep their ".exe".
#include "ui/Files.h"

namespace ui {

std::string ExecutableName(std::string_view windowsName) {
  return std::string(windowsName);
}

namespace detail {

bool FileNamesIgnoreCase() {
  return true;
}

void AwaitFile(std::string_view /*name*/) {}

}  // namespace detail
}  // namespace ui
