// The layouts' fonts on Linux: Debian's IPA fonts were made with the same widths as the
// Windows fonts the layouts name; Noto CJK covers the characters they lack.
#include <QApplication>
#include <QFont>

#include "ui/Fonts.h"

namespace ui {

void UseLayoutFonts() {
  const struct {
    const char16_t* layoutName;
    const char16_t* standIn;
    const char16_t* fallback;
  } substitutes[] = {
      {u"ＭＳ Ｐゴシック", u"IPAPGothic", u"Noto Sans CJK JP"},
      {u"ＭＳ ゴシック", u"IPAGothic", u"Noto Sans Mono CJK JP"},
      {u"ＭＳ Ｐ明朝", u"IPAPMincho", u"Noto Serif CJK JP"},
      {u"ＭＳ 明朝", u"IPAMincho", u"Noto Serif CJK JP"},
      {u"MS UI Gothic", u"IPAPGothic", u"Noto Sans CJK JP"},
  };
  for (const auto& font : substitutes) {
    QFont::insertSubstitutions(
        QString::fromUtf16(font.layoutName),
        {QString::fromUtf16(font.standIn), QString::fromUtf16(font.fallback)});
  }
  QFont standard(QStringLiteral("IPAPGothic"));
  standard.setPointSizeF(9.0);
  QApplication::setFont(standard);
}

namespace detail {

// Debian's packages bring every font the names resolve to.
void AddMissingLayoutFonts() {}

}  // namespace detail
}  // namespace ui
