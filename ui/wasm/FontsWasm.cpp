// The layouts' fonts in the browser. A web page cannot use the fonts of the player's system, so
// the page brings its own: subsets of the IPA fonts (the same widths as the Windows fonts the
// layouts name) holding the characters the programs show, renamed as the fonts' licence asks
// of a changed font. The page puts them into the virtual file system's /fonts folder.
#include <QFontDatabase>
#include <QString>
#include <QStringList>

#include "ui/platform/LayoutFonts.h"

namespace ui::detail {
namespace {

// The layout's name, the subset's family, the IPA font's (should the whole font be put in the
// subset's place), the subset's file.
constexpr LayoutFont kLayoutFonts[] = {
    {u"ＭＳ Ｐゴシック", u"Poteperia PGothic", u"IPAPGothic", "/fonts/poteperia-pgothic.ttf"},
    {u"ＭＳ ゴシック", u"Poteperia Gothic", u"IPAGothic", "/fonts/poteperia-gothic.ttf"},
    {u"ＭＳ Ｐ明朝", u"Poteperia PMincho", u"IPAPMincho", "/fonts/poteperia-pmincho.ttf"},
    {u"MS UI Gothic", u"Poteperia PGothic", u"IPAPGothic", "/fonts/poteperia-pgothic.ttf"},
};

}  // namespace

std::span<const LayoutFont> LayoutFonts() {
  return kLayoutFonts;
}

const char16_t* StandardFamily() {
  return kLayoutFonts[0].layoutName;
}

void AddMissingLayoutFonts() {
  QStringList added;
  for (const LayoutFont& font : kLayoutFonts) {
    const QString file = QString::fromLatin1(font.file);
    if (!added.contains(file)) {
      added.append(file);
      QFontDatabase::addApplicationFont(file);
    }
  }
}

}  // namespace ui::detail
