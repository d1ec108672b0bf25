// The layouts' fonts in the browser. A web page cannot use the fonts of the player's system, so
// the page brings its own: subsets of the IPA fonts (the same widths as the Windows fonts the
// layouts name) holding the characters the programs show, renamed as the fonts' licence asks
// of a changed font. The page puts them into the virtual file system's /fonts folder.
#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <QStringList>

#include "ui/Fonts.h"

namespace ui {
namespace {

struct LayoutFont {
  const char16_t* layoutName;
  const char16_t* family;    // the subset's family
  const char16_t* original;  // the IPA font's, should the whole font be put in its place
  const char* file;
};

constexpr LayoutFont kLayoutFonts[] = {
    {u"ＭＳ Ｐゴシック", u"Poteperia PGothic", u"IPAPGothic", "/fonts/poteperia-pgothic.ttf"},
    {u"ＭＳ ゴシック", u"Poteperia Gothic", u"IPAGothic", "/fonts/poteperia-gothic.ttf"},
    {u"ＭＳ Ｐ明朝", u"Poteperia PMincho", u"IPAPMincho", "/fonts/poteperia-pmincho.ttf"},
    {u"MS UI Gothic", u"Poteperia PGothic", u"IPAPGothic", "/fonts/poteperia-pgothic.ttf"},
};

}  // namespace

void UseLayoutFonts() {
  for (const LayoutFont& font : kLayoutFonts) {
    QFont::insertSubstitutions(
        QString::fromUtf16(font.layoutName),
        {QString::fromUtf16(font.family), QString::fromUtf16(font.original)});
  }
  QFont standard;
  standard.setFamilies({QString::fromUtf16(kLayoutFonts[0].layoutName)});
  standard.setPointSizeF(9.0);
  QApplication::setFont(standard);
}

namespace detail {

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

}  // namespace detail
}  // namespace ui
