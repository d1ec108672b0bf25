#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QApplication;

namespace ui {

// Sets up the toolkit as both programs need it: their Japanese message boxes, the free fonts
// in place of the fonts the layouts name, and the title message boxes get by default.
void ConfigureToolkit(std::string_view title);

// One program: the toolkit set up, its start routine, and then the window events for as long
// as any window is loaded.
class Application {
 public:
  // `iconName` names the program's icons stored with the layouts ("poteperia").
  Application(int& argc, char** argv, std::string_view title, std::string_view iconName);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Runs `start`; when it returns, goes on handling window events until the last window has
  // been unloaded. Returns the program's exit status.
  int Run(const std::function<void()>& start);

 private:
  std::unique_ptr<QApplication> app_;
};

}  // namespace ui
