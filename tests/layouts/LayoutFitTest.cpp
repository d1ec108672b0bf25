// Every window of the programs, as its layout makes it: each text, drawn in the font it is
// really drawn with, fits its control.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QWidget>
#include <cstdio>
#include <string>

#include "tests/support/Printers.h"
#include "ui/Fonts.h"
#include "ui/Form.h"

namespace {

TEST(Layouts, EveryTextFitsItsControl) {
  std::string checked;
  for (ui::FormSlot* slot : ui::FormSlot::All()) {
    const std::unique_ptr<ui::Form> form = slot->CreateUnloaded();
    checked += " " + form->Name();
    std::string clipped;
    for (const std::string& name : form->ClippedTexts()) {
      clipped += " " + name;
    }
    EXPECT_EQ(clipped, "") << form->Name() << " clips the text of";
  }
  std::printf("windows checked:%s\n", checked.c_str());
  // The phone window, whose long sentence once lost its last words, is among them.
  EXPECT_NE(checked.find(" Form4"), std::string::npos) << checked;
}

TEST(Layouts, WindowsDrawInTheFontsMadeWithTheLayoutFontsWidths) {
  // As the first text a window draws loads them.
  ui::LoadLayoutFonts();
  const struct {
    const char* layoutName;
    const char* drawnWith;
  } cases[] = {{"ＭＳ Ｐゴシック", "IPAPGothic"},
               {"ＭＳ ゴシック", "IPAGothic"},
               {"ＭＳ Ｐ明朝", "IPAPMincho"},
               {"ＭＳ 明朝", "IPAMincho"}};
  for (const auto& c : cases) {
    EXPECT_EQ(QFontInfo(QFont(QString::fromUtf8(c.layoutName))).family(),
              QString::fromUtf8(c.drawnWith));
  }
  const ui::FormLayout layout{
      .name = "Plain", .caption = "無地", .clientWidth = 1500, .clientHeight = 1500};
  ui::Form form(layout);
  const QFontInfo standard(form.Widget()->font());
  EXPECT_EQ(standard.family(), QStringLiteral("IPAPGothic"));
  EXPECT_EQ(standard.pointSize(), 9);
}

}  // namespace
