// Every window of the two programs as its layout makes it, in the page's own fonts: prints the
// family each layout font is drawn with and, for each window, the texts that would not fit
// their controls ("@window NAME fits" when none), then "@done". The browser's proof reads these
// lines from the page's console (packaging/web/proof/proof.js).
#include <QFont>
#include <QFontInfo>
#include <cstdio>
#include <memory>
#include <string>

#include "ui/Application.h"
#include "ui/Fonts.h"
#include "ui/Form.h"

int main(int argc, char** argv) {
  ui::Application application(argc, argv, "layout check", "poteperia");
  ui::LoadLayoutFonts();
  for (const char* name : {"ＭＳ Ｐゴシック", "ＭＳ ゴシック", "ＭＳ Ｐ明朝", "MS UI Gothic"}) {
    std::printf("@font %s %s\n", name,
                QFontInfo(QFont(QString::fromUtf8(name))).family().toUtf8().constData());
  }
  for (ui::FormSlot* slot : ui::FormSlot::All()) {
    const std::unique_ptr<ui::Form> form = slot->CreateUnloaded();
    std::string clipped;
    for (const std::string& name : form->ClippedTexts()) {
      clipped += " " + name;
    }
    std::printf("@window %s%s\n", form->Name().c_str(),
                clipped.empty() ? " fits" : clipped.c_str());
  }
  std::printf("@done\n");
  std::fflush(stdout);
  return 0;
}
