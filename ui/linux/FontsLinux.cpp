// The layouts' fonts on Linux: Debian's IPA fonts were made with the same widths as the
// Windows fonts the layouts name; Noto CJK covers the characters they lack.
#include "ui/platform/LayoutFonts.h"

namespace ui::detail {
namespace {

constexpr LayoutFont kLayoutFonts[] = {
    {u"ＭＳ Ｐゴシック", u"IPAPGothic", u"Noto Sans CJK JP", nullptr},
    {u"ＭＳ ゴシック", u"IPAGothic", u"Noto Sans Mono CJK JP", nullptr},
    {u"ＭＳ Ｐ明朝", u"IPAPMincho", u"Noto Serif CJK JP", nullptr},
    {u"ＭＳ 明朝", u"IPAMincho", u"Noto Serif CJK JP", nullptr},
    {u"MS UI Gothic", u"IPAPGothic", u"Noto Sans CJK JP", nullptr},
};

}  // namespace

std::span<const LayoutFont> LayoutFonts() {
  return kLayoutFonts;
}

const char16_t* StandardFamily() {
  return u"IPAPGothic";
}

// Debian's packages bring every font the names resolve to.
void AddMissingLayoutFonts() {}

}  // namespace ui::detail
