#include "ui/Process.h"

#include <QFileInfo>
#include <cstdio>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "ui/Files.h"
#include "ui/MessageBox.h"
#include "ui/qt/QtBridge.h"

namespace ui {

void StartProgram(const std::string& path) {
  if (!ProcessSeam::Get().Start(path)) {
    Fail("プログラムを起動できません",
         detail::ToStdString(QFileInfo(detail::ToQString(path)).fileName()));
  }
}

void End(int status) {
  std::fflush(stdout);
  std::fflush(stderr);
#if defined(__SANITIZE_ADDRESS__)
  // Ending at once skips the leak checker's own check at exit; it runs here instead, and does
  // nothing unless leak detection is on.
  __lsan_do_leak_check();
#endif
  detail::ExitNow(status);
}

void Fail(std::string_view what, std::string_view file) {
  const std::string folder = CurrentFolder();
  std::fprintf(stderr, "%s: %s: %.*s (%s)\n", ApplicationTitle().c_str(), std::string(what).c_str(),
               static_cast<int>(file.size()), file.data(), folder.c_str());
  std::string text(what);
  text += "\n\nファイル: ";
  text += file;
  text += "\nフォルダ: ";
  text += folder;
  MsgBox(text, MsgButtons::Ok, MsgIcon::Critical);
  End(1);
}

}  // namespace ui
