/*
 * Builds the list of pictures to be produced, each entry pairing a file name and size with a
 * function that paints it. Nothing is painted here: the draw functions run when a caller hands
 * them a painter, which may be long after Catalogue has returned. The numbered event and
 * staff-roll bitmaps are marked as shipped, the rest as layout pictures, and the level and program
 * icons alone keep their transparency.
 */
#include "assets/catalogue.h"

#include "assets/events.h"
#include "assets/layout.h"

#include <QPainter>

namespace assets {

std::vector<Picture> Catalogue() {
  std::vector<Picture> all;
  // Takes name and draw by value and moves them into the entry, so the list owns its drawing
  // functions.
  auto add = [&all](QString name, QSize size, bool shipped, bool transparent,
                    std::function<void(QPainter&)> draw) {
    all.push_back({std::move(name), size, shipped, transparent, std::move(draw)});
  };
  for (int n = 0; n < kEventCount; ++n) {
    // The number is padded to two digits, so 3 gives EVE03.BMP. The lambda copies n, since a
    // reference to the loop variable would dangle by the time the picture is drawn.
    add(QStringLiteral("EVE%1.BMP").arg(n, 2, 10, QLatin1Char('0')),
        QSize(kEventWidth, kEventHeight), true, false, [n](QPainter& p) { DrawEvent(p, n); });
  }
  // The staff-roll pictures follow the heroine order of their file names.
  for (int n = 0; n <= 4; ++n) {
    add(QStringLiteral("end%1.bmp").arg(n), QSize(200, 88), true, false,
        [n](QPainter& p) { DrawStaffRoll(p, QSize(200, 88), n); });
  }

  add("Demoform/Image2.png", {37, 37}, false, false, [](QPainter& p) {
    DrawMascot(p, {37, 37}, false);
  });
  add("Demoform/Image3.png", {43, 37}, false, false, [](QPainter& p) {
    DrawMascot(p, {43, 37}, true);
  });
  add("Demoform/Image4.png", {42, 89}, false, false, [](QPainter& p) {
    DrawPointerGirl(p, {42, 89}, false);
  });
  add("Demoform/Image5.png", {58, 88}, false, false, [](QPainter& p) {
    DrawPointerGirl(p, {58, 88}, true);
  });
  add("ppdemo1/Picture.png", {118, 240}, false, false, [](QPainter& p) {
    DrawRoad(p, {118, 240});
  });
  for (int f = 0; f < 3; ++f) {
    add(QStringLiteral("ppdemo1/Image1_%1.png").arg(f), {37, 240}, false, false, [f](QPainter& p) {
      DrawRunner(p, {37, 240}, f);
    });
  }
  add("ppdemo1/Image1_3.png", {34, 30}, false, false, [](QPainter& p) { DrawDog(p, {34, 30}); });
  for (int f = 0; f < 5; ++f) {
    add(QStringLiteral("ppdemo2/Image2_%1.png").arg(f), {135, 138}, false, false, [f](QPainter& p) {
      DrawTurning(p, {135, 138}, f);
    });
  }
  add("ppdemo4/Picture.png", {320, 240}, false, false, [](QPainter& p) {
    DrawTitle(p, {320, 240});
  });
  for (int level = 0; level < 4; ++level) {
    add(QStringLiteral("Form4/Image1_%1.png").arg(level), {32, 32}, false, true,
        [level](QPainter& p) {
          DrawLevelIcon(p, {32, 32}, level);
        });
  }
  for (int who = 0; who < 5; ++who) {
    add(QStringLiteral("Form2/Image2_%1.png").arg(who), {120, 80}, false, false,
        [who](QPainter& p) {
          DrawConfession(p, {120, 80}, who);
        });
  }
  add("ending1/Image1.png", {120, 300}, false, false, [](QPainter& p) {
    DrawLowerHalf(p, {120, 300});
  });
  add("Form5/Picture.png", {200, 88}, false, false,
      [](QPainter& p) { p.fillRect(QRect(0, 0, 200, 88), QColor(255, 146, 85)); });
  // Two programs times four sizes give eight icons, starting with icons/poteperia-16.png. Both
  // loop variables are captured by value for the later drawing.
  for (bool album : {false, true}) {
    for (int s : {16, 32, 48, 256}) {
      add(QStringLiteral("icons/%1-%2.png").arg(album ? "ppAlbum" : "poteperia").arg(s), {s, s},
          false, true, [album, s](QPainter& p) {
            DrawProgramIcon(p, {s, s}, album);
          });
    }
  }
  return all;
}

}  // namespace assets
