#include "ui/Files.h"

#include <QDir>
#include <QFileInfo>

#include "ui/qt/QtBridge.h"

namespace ui {

std::string CurrentFolder() {
  return detail::ToStdString(QDir::currentPath());
}

std::string FindFile(std::string_view name) {
  const QString wanted = detail::ToQString(name);
  // Plain names only: a name with a folder part could leave the current folder.
  if (wanted.isEmpty() || wanted.contains(u'/') || wanted.contains(u'\\') || wanted == u"." ||
      wanted == u"..") {
    return {};
  }
  detail::AwaitFile(name);
  const QDir folder = QDir::current();
  // Where names keep their letter case apart, an exact name is found at once. Windows would
  // find a name in any case that way, and give it back as asked rather than as stored; the
  // list below gives it as stored there.
  if (!detail::FileNamesIgnoreCase() && QFileInfo(folder, wanted).isFile()) {
    return detail::ToStdString(folder.absoluteFilePath(wanted));
  }
  const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden);
  if (entries.contains(wanted, Qt::CaseSensitive)) {
    return detail::ToStdString(folder.absoluteFilePath(wanted));
  }
  for (const QString& entry : entries) {
    if (entry.compare(wanted, Qt::CaseInsensitive) == 0) {
      return detail::ToStdString(folder.absoluteFilePath(entry));
    }
  }
  return {};
}

bool FileExists(std::string_view name) {
  return !FindFile(name).empty();
}

std::string FindProgram(std::string_view windowsName) {
  const std::string path = FindFile(ExecutableName(windowsName));
  if (path.empty()) {
    return {};
  }
  // An empty file is no program, whatever its permissions say.
  const QFileInfo program(detail::ToQString(path));
  if (!program.isExecutable() || program.size() == 0) {
    return {};
  }
  return path;
}

}  // namespace ui
