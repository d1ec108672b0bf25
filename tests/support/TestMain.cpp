// Test entry point: a real application object on Qt's offscreen platform, set up as the
// programs set it up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>

#include "ui/Application.h"
#include "ui/Events.h"
#include "ui/Sound.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Death tests start a fresh copy of the test binary, which is safe with a toolkit running.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  // A display scale for the run; Wine hands no QT_ variable to a Windows program.
  if (const QByteArray scale = qgetenv("POTEPERIA_TEST_SCALE_FACTOR"); !scale.isEmpty()) {
    qputenv("QT_SCALE_FACTOR", scale);
  }
  QApplication app(argc, argv);
  ui::ConfigureToolkit("テスト");
  // The real sound player lives in a module beside the programs, not beside the tests.
  ui::SetSoundModuleFolder(POTEPERIA_GAME_DIR);
  const int result = RUN_ALL_TESTS();
  ui::detail::DisposeAll();
  return result;
}
