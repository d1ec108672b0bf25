// File names in the browser: the page's virtual file system keeps letter case apart, and a
// program is the web page of that name beside the game's ("ppAlbum.exe" is "ppAlbum.html").
#include "ui/Files.h"
#include "ui/qt/QtBridge.h"

namespace ui {

std::string ExecutableName(std::string_view windowsName) {
  QString name = detail::ToQString(windowsName);
  if (name.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive)) {
    name.chop(4);
  }
  return detail::ToStdString(name + QStringLiteral(".html"));
}

namespace detail {

bool FileNamesIgnoreCase() {
  return false;
}

}  // namespace detail
}  // namespace ui
