// Starting another program on the desktop (Linux and Windows): a process of its own.
#include <QDir>
#include <QProcess>
#include <cstdlib>

#include "ui/Process.h"
#include "ui/qt/QtBridge.h"

namespace ui {
namespace {

class QtProcesses final : public Processes {
 public:
  bool Start(const std::string& path) override {
    return QProcess::startDetached(detail::ToQString(path), {}, QDir::currentPath());
  }
};

}  // namespace

Processes& Processes::Real() {
  static QtProcesses processes;
  return processes;
}

namespace detail {

void ExitNow(int status) {
  std::_Exit(status);
}

}  // namespace detail

}  // namespace ui
