/*
 * Registers font substitutions and a 9-point standard font up front, but puts off adding missing
 * layout fonts until text is measured or printed, or until the event loop turns after a window's
 * paint.
 */
#include "ui/Fonts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QString>
#include <QTimer>

#include "ui/platform/LayoutFonts.h"

namespace ui {
namespace {

bool loaded = false;
bool scheduled = false;

}  // namespace

void UseLayoutFonts() {
  for (const detail::LayoutFont& font : detail::LayoutFonts()) {
    QFont::insertSubstitutions(QString::fromUtf16(font.layoutName),
                               {QString::fromUtf16(font.first), QString::fromUtf16(font.second)});
  }
  QFont standard;
  standard.setFamilies({QString::fromUtf16(detail::StandardFamily())});
  standard.setPointSizeF(9.0);
  QApplication::setFont(standard);
}

void LoadLayoutFonts() {
  if (loaded) {
    return;
  }
  // Set before the work, so a call made while fonts are being added returns at once.
  loaded = true;
  detail::AddMissingLayoutFonts();
}

void LoadLayoutFontsSoon() {
  if (loaded || scheduled) {
    return;
  }
  scheduled = true;
  // If a direct call loads the fonts before this fires, the queued call finds them loaded and does
  // nothing.
  QTimer::singleShot(0, QCoreApplication::instance(), [] { LoadLayoutFonts(); });
}

bool LayoutFontsLoaded() {
  return loaded;
}

}  // namespace ui
