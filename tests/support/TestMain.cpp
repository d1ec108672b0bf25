// Test entry point: a real application object on Qt's offscreen platform, set up as the
// programs set it up.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/Application.h"
#include "ui/Events.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Death tests start a fresh copy of the test binary, which is safe with a toolkit running.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  ui::ConfigureToolkit("テスト");
  const int result = RUN_ALL_TESTS();
  ui::detail::DisposeAll();
  return result;
}
