// The layouts' fonts on Windows. A Japanese Windows has them under their Japanese names;
// elsewhere the Japanese fonts are an optional feature, listed under their English names when
// installed. Without them the game uses the IPA fonts it ships in its `fonts` folder, which
// have the same widths. The toolkit tries a family itself before its substitutes, in order, so
// the names can be given before anyone knows which of the three this system has.
#include <QCoreApplication>
#include <QFontDatabase>
#include <QString>

#include "ui/platform/LayoutFonts.h"

namespace ui::detail {
namespace {

// The layout's name, the English name, the shipped IPA font with the same widths.
constexpr LayoutFont kLayoutFonts[] = {
    {u"ＭＳ Ｐゴシック", u"MS PGothic", u"IPAPGothic", "ipagp.ttf"},
    {u"ＭＳ ゴシック", u"MS Gothic", u"IPAGothic", "ipag.ttf"},
    {u"ＭＳ Ｐ明朝", u"MS PMincho", u"IPAPMincho", "ipamp.ttf"},
    {u"ＭＳ 明朝", u"MS Mincho", u"IPAMincho", "ipam.ttf"},
    {u"MS UI Gothic", u"MS UI Gothic", u"IPAPGothic", "ipagp.ttf"},
};

}  // namespace

std::span<const LayoutFont> LayoutFonts() {
  return kLayoutFonts;
}

const char16_t* StandardFamily() {
  return kLayoutFonts[0].layoutName;
}

void AddMissingLayoutFonts() {
  const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/fonts/");
  for (const LayoutFont& font : kLayoutFonts) {
    // Each file once: a family it brings is there from then on.
    if (QFontDatabase::hasFamily(QString::fromUtf16(font.layoutName)) ||
        QFontDatabase::hasFamily(QString::fromUtf16(font.first)) ||
        QFontDatabase::hasFamily(QString::fromUtf16(font.second))) {
      continue;
    }
    QFontDatabase::addApplicationFont(folder + QString::fromLatin1(font.file));
  }
}

}  // namespace ui::detail
