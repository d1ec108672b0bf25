// The size of the screen the windows are placed on.
#include <QGuiApplication>
#include <QScreen>

#include "ui/Form.h"

namespace ui {

int ScreenWidth() {
  return PixelsToTwips(QGuiApplication::primaryScreen()->geometry().width());
}

int ScreenHeight() {
  return PixelsToTwips(QGuiApplication::primaryScreen()->geometry().height());
}

}  // namespace ui
