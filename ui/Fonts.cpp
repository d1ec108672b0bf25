#include "ui/Fonts.h"

#include <QCoreApplication>
#include <QTimer>

namespace ui {
namespace {

bool loaded = false;
bool scheduled = false;

}  // namespace

void LoadLayoutFonts() {
  if (loaded) {
    return;
  }
  loaded = true;
  detail::AddMissingLayoutFonts();
}

void LoadLayoutFontsSoon() {
  if (loaded || scheduled) {
    return;
  }
  scheduled = true;
  QTimer::singleShot(0, QCoreApplication::instance(), [] { LoadLayoutFonts(); });
}

bool LayoutFontsLoaded() {
  return loaded;
}

}  // namespace ui
