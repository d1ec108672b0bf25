// The layouts' fonts on Windows. A Japanese Windows has them under their Japanese names;
// elsewhere the Japanese fonts are an optional feature, listed under their English names when
// installed. Without them the game uses the IPA fonts it ships in its `fonts` folder, which
// have the same widths.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>

#include "ui/Fonts.h"

namespace ui {
namespace {

struct LayoutFont {
  const char16_t* layoutName;
  const char16_t* englishName;
  const char16_t* shipped;  // the family of the shipped IPA font with the same widths
  const char* shippedFile;
};

constexpr LayoutFont kLayoutFonts[] = {
    {u"ＭＳ Ｐゴシック", u"MS PGothic", u"IPAPGothic", "ipagp.ttf"},
    {u"ＭＳ ゴシック", u"MS Gothic", u"IPAGothic", "ipag.ttf"},
    {u"ＭＳ Ｐ明朝", u"MS PMincho", u"IPAPMincho", "ipamp.ttf"},
    {u"ＭＳ 明朝", u"MS Mincho", u"IPAMincho", "ipam.ttf"},
    {u"MS UI Gothic", u"MS UI Gothic", u"IPAPGothic", "ipagp.ttf"},
};

}  // namespace

void UseLayoutFonts() {
  // The toolkit tries a family itself before its substitutes, in order, so the names can be
  // given before anyone knows which of the three this system has.
  for (const LayoutFont& font : kLayoutFonts) {
    QFont::insertSubstitutions(
        QString::fromUtf16(font.layoutName),
        {QString::fromUtf16(font.englishName), QString::fromUtf16(font.shipped)});
  }
  QFont standard;
  standard.setFamilies({QString::fromUtf16(kLayoutFonts[0].layoutName)});
  standard.setPointSizeF(9.0);
  QApplication::setFont(standard);
}

namespace detail {

void AddMissingLayoutFonts() {
  const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/fonts/");
  for (const LayoutFont& font : kLayoutFonts) {
    // Each file once: a family it brings is there from then on.
    if (QFontDatabase::hasFamily(QString::fromUtf16(font.layoutName)) ||
        QFontDatabase::hasFamily(QString::fromUtf16(font.englishName)) ||
        QFontDatabase::hasFamily(QString::fromUtf16(font.shipped))) {
      continue;
    }
    QFontDatabase::addApplicationFont(folder + QString::fromLatin1(font.shippedFile));
  }
}

}  // namespace detail
}  // namespace ui
