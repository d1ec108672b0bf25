#pragma once

#include <string>
#include <string_view>

#include "ui/Seam.h"

namespace ui {

// Starts other programs: detached, with a normal focused window, without waiting.
class Processes {
 public:
  virtual ~Processes() = default;
  // Starts the program at `path` (no shell, no arguments) in the current folder; false when
  // it could not be started.
  virtual bool Start(const std::string& path) = 0;
  static Processes& Real();
};

using ProcessSeam = Seam<Processes>;

// Starts the program at `path`, as FindProgram found it. A program that cannot be started is
// reported by Fail, by its file name.
void StartProgram(const std::string& path);

// Ends the program at once, from anywhere: inside a handler, a message box or a nested wait.
[[noreturn]] void End(int status = 0);

// The error report for what the programs do not handle themselves: a critical message box
// naming what failed, the file and the folder it was looked for in, the same line on standard
// error, then the end of the program with status 1.
[[noreturn]] void Fail(std::string_view what, std::string_view file);

namespace detail {
// Ends the program with `status` at once: no window is asked, no destructor runs, as a program
// end from any handler must.
[[noreturn]] void ExitNow(int status);
}  // namespace detail

}  // namespace ui
