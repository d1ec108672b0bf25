/*
 * Paints a small big-headed figure from vector shapes, in a design space 100 units wide and 150
 * high whose centre line is x = 50. Cast supplies the fixed traits of a character, a Look the
 * pose, view, face and outfit of one drawing, and ClothesFor turns the outfit into colours and
 * flags. DrawChibi sets up the transform and then paints from back to front: hair behind, legs,
 * body, arms, scarf, head. Later shapes hide the edges of earlier ones, so the order of calls is
 * part of the picture. The helpers share no state except the painter, and they set pen and brush
 * themselves before drawing directly.
 */
#include "assets/character.h"

#include "assets/paint.h"

#include <QTransform>
#include <QtMath>

#include <array>

namespace assets {

// The rows are picked by the numeric value of Who, so they must stand in the order of its
// enumerators, and a value past the seventh row would read outside the array. The table is static,
// so the returned reference stays valid after the call. The number in a row is the build, a width
// factor for the body: 1.45 makes it 45 percent wider and leaves the head alone. The three flags
// after it are sunglasses, stubble and beard.
const Character& Cast(Who who) {
  static const std::array<Character, 7> cast = {{
      // Saki: chestnut side ponytail, warm brown eyes.
      {HairStyle::SidePonytail, QColor(196, 112, 52), QColor(170, 90, 30), QColor(255, 226, 206),
       Outfit::SailorUniform, 1.0, false, false, false},
      // Tako: pink twin tails, bright pink-violet eyes.
      {HairStyle::TwinTails, QColor(248, 150, 192), QColor(214, 60, 140), QColor(255, 228, 212),
       Outfit::SailorUniform, 1.0, false, false, false},
      // Yukari: straight dark hair, calm blue eyes.
      {HairStyle::StraightLong, QColor(44, 48, 96), QColor(70, 130, 220), QColor(255, 230, 214),
       Outfit::SailorUniform, 1.0, false, false, false},
      // Onna: wine-coloured waves, sunglasses, dark coat.
      {HairStyle::WavyLong, QColor(120, 34, 70), QColor(160, 30, 60), QColor(250, 222, 206),
       Outfit::Coat, 1.0, true, false, false},
      // The player: plain boy in a black uniform.
      {HairStyle::ShortBoy, QColor(40, 40, 52), QColor(60, 60, 80), QColor(252, 222, 196),
       Outfit::Gakuran, 1.08, false, false, false},
      // Kinoshita: burly, stubbly, with a ribbon and a sailor uniform.
      {HairStyle::ShortBurly, QColor(60, 44, 36), QColor(50, 40, 30), QColor(236, 190, 150),
       Outfit::SailorUniform, 1.45, false, true, false},
      // A Santa in a Chinese jacket.
      {HairStyle::Bald, QColor(236, 236, 240), QColor(60, 60, 80), QColor(250, 214, 190),
       Outfit::ChinaSuit, 1.25, false, false, true},
  }};
  return cast[static_cast<size_t>(who)];
}

namespace {

const QColor kWhite(252, 252, 255);
const QColor kNavy(42, 52, 108);
const QColor kScarfRed(214, 40, 56);

// Colours and cut of one outfit. Body tests robe first, then skirt, and draws shorts when neither
// skirt nor trousers is set, so an outfit that clears skirt must set robe or trousers unless it
// wants shorts, as Gym does.
struct Clothes {
  QColor top;
  QColor bottom;
  QColor sleeve;
  QColor cuff;
  QColor sock;
  QColor shoe;
  bool skirt = true;
  bool trousers = false;
  bool robe = false;  // reaches the feet
  bool bare_arms = false;
  bool bare_legs = true;
};

// Shoes and socks get common values first, and a case overrides what differs: Casual keeps the
// brown shoe and changes the sock to white. The character matters for just two outfits, Swimsuit
// through the skin colour and Casual through the hair style.
Clothes ClothesFor(Outfit o, const Character& c) {
  Clothes k;
  k.shoe = QColor(120, 66, 40);
  k.sock = QColor(44, 44, 72);
  switch (o) {
    case Outfit::SailorUniform:
      k.top = kWhite;
      k.bottom = kNavy;
      k.sleeve = kWhite;
      k.cuff = kNavy;
      break;
    case Outfit::Gakuran:
      k.top = QColor(36, 36, 48);
      k.bottom = QColor(36, 36, 48);
      k.sleeve = k.top;
      k.cuff = QColor(60, 60, 76);
      k.skirt = false;
      k.trousers = true;
      k.shoe = QColor(30, 30, 36);
      break;
    case Outfit::Coat:
      k.top = QColor(52, 38, 52);
      k.bottom = QColor(52, 38, 52);
      k.sleeve = k.top;
      k.cuff = QColor(80, 60, 80);
      k.robe = true;
      k.skirt = false;
      k.shoe = QColor(40, 20, 30);
      break;
    case Outfit::Kimono:
      k.top = QColor(206, 34, 50);
      k.bottom = QColor(206, 34, 50);
      k.sleeve = k.top;
      k.cuff = QColor(240, 200, 90);
      k.robe = true;
      k.skirt = false;
      k.shoe = QColor(150, 40, 40);
      k.sock = kWhite;
      break;
    case Outfit::Swimsuit:
      k.top = QColor(255, 120, 170);
      k.bottom = QColor(255, 120, 170);
      k.bare_arms = true;
      // Zero alpha is the mark for barefoot: LegsAndFeet leaves the shoe out when it sees it.
      k.shoe = QColor(0, 0, 0, 0);
      // A sock of exactly the skin colour is skipped by LegsAndFeet, which compares the two.
      k.sock = c.skin;
      break;
    case Outfit::Casual:
      // The hair style stands in for the person here, giving the side ponytail and the twin tails
      // their own colours. Any other hair style gets the last, violet pair.
      k.top = c.hair == HairStyle::SidePonytail ? QColor(255, 160, 70)
              : c.hair == HairStyle::TwinTails  ? QColor(255, 236, 120)
                                                : QColor(176, 166, 220);
      k.bottom = c.hair == HairStyle::SidePonytail ? QColor(72, 106, 176)
                 : c.hair == HairStyle::TwinTails  ? QColor(250, 130, 170)
                                                   : QColor(90, 80, 130);
      k.sleeve = k.top;
      k.cuff = k.top.darker(120);
      k.sock = kWhite;
      break;
    case Outfit::Gym:
      k.top = kWhite;
      k.bottom = QColor(30, 50, 130);
      k.sleeve = kWhite;
      k.cuff = QColor(30, 50, 130);
      k.skirt = false;
      k.sock = kWhite;
      k.shoe = QColor(235, 235, 240);
      break;
    case Outfit::SkiWear:
      k.top = QColor(226, 52, 60);
      k.bottom = QColor(40, 60, 130);
      k.sleeve = k.top;
      k.cuff = kWhite;
      k.skirt = false;
      k.trousers = true;
      k.shoe = QColor(60, 60, 70);
      break;
    case Outfit::Happi:
      k.top = QColor(40, 96, 196);
      k.bottom = kNavy;
      k.sleeve = k.top;
      k.cuff = kWhite;
      break;
    case Outfit::Kabuki:
      k.top = QColor(40, 40, 48);
      k.bottom = QColor(40, 40, 48);
      k.sleeve = k.top;
      k.cuff = QColor(240, 240, 240);
      k.robe = true;
      k.skirt = false;
      k.sock = kWhite;
      k.shoe = QColor(240, 240, 240);
      break;
    case Outfit::ChinaSuit:
      k.top = QColor(204, 30, 40);
      k.bottom = QColor(30, 30, 36);
      k.sleeve = k.top;
      k.cuff = QColor(240, 196, 70);
      k.skirt = false;
      k.trousers = true;
      k.shoe = QColor(20, 20, 24);
      break;
    case Outfit::WinterCoat:
      k.top = QColor(226, 196, 150);
      k.bottom = QColor(226, 196, 150);
      k.sleeve = k.top;
      k.cuff = QColor(200, 170, 120);
      k.sock = QColor(60, 50, 70);
      k.shoe = QColor(110, 70, 50);
      break;
  }
  return k;
}

// Vertical gradient from slightly lighter to slightly darker than c. The two heights are in the
// coordinates of the shape being filled, not relative to it, so callers pass roughly its top and
// bottom; beyond them the end colours simply continue.
QLinearGradient Shade(qreal y0, qreal y1, QColor c) {
  QLinearGradient g(0, y0, 0, y1);
  g.setColorAt(0, c.lighter(108));
  g.setColorAt(1, c.darker(118));
  return g;
}

QColor Outline(QColor c) {
  // Lines take the colour of what they surround, made dark, as hand-inked comics do.
  return Mix(c.darker(300), kInk, 0.4);
}

// The plain hair colour sits 35 percent of the way down, with light above and shade below. For the
// range 10 to 128 that is y = 10 + 0.35 × 118 = 51.3. Callers choose the range to suit the piece
// of hair, so a short fringe runs through the whole gradient as well.
QLinearGradient HairGradient(const Character& c, qreal y0, qreal y1) {
  QLinearGradient g(0, y0, 0, y1);
  g.setColorAt(0, c.hair_color.lighter(128));
  g.setColorAt(0.35, c.hair_color);
  g.setColorAt(1, c.hair_color.darker(135));
  return g;
}

// The bow is designed around its knot at the origin for size 10 and then moved, turned and scaled.
// The ends of the loops lie 11 units to each side, so size 9 puts them 9.9 units out. A positive
// tilt turns clockwise, as y grows downwards.
void Bow(QPainter& p, QPointF at, qreal size, QColor color, qreal tilt = 0) {
  p.save();
  p.translate(at);
  p.rotate(tilt);
  p.scale(size / 10, size / 10);
  const QColor ink = Outline(color);
  QPainterPath loops;
  loops.moveTo(0, 0);
  loops.cubicTo(-6, -9, -13, -4, -11, 3);
  loops.cubicTo(-9, 7, -4, 4, 0, 0);
  loops.moveTo(0, 0);
  loops.cubicTo(6, -9, 13, -4, 11, 3);
  loops.cubicTo(9, 7, 4, 4, 0, 0);
  QPainterPath tails;
  tails.moveTo(-1, 1);
  tails.lineTo(-6, 11);
  tails.lineTo(-3, 10);
  tails.lineTo(0, 2);
  tails.lineTo(3, 10);
  tails.lineTo(6, 11);
  tails.lineTo(1, 1);
  tails.closeSubpath();
  // Tails, loops and knot are painted in this order so that the loops cover the roots of the tails
  // and the knot covers the point where everything meets.
  Shape(p, tails, color.darker(115), ink);
  QRadialGradient g(QPointF(0, -2), 12);
  g.setColorAt(0, color.lighter(130));
  g.setColorAt(1, color.darker(110));
  Shape(p, loops, g, ink);
  Shape(p, Oval(QPointF(0, 0.5), 2.6, 2.6), color.darker(105), ink);
  p.restore();
}

// ---- hair -----------------------------------------------------------------------------------

void HairBehind(QPainter& p, const Character& c, View view) {
  // Tails are painted at once as shapes of their own, while the long styles collect their hanging
  // hair in `back` and have it painted together with the skull below. DrawChibi calls this before
  // the body in front and side views, and after the body and arms in back views.
  const QColor ink = Outline(c.hair_color);
  QPainterPath back;
  switch (c.hair) {
    case HairStyle::SidePonytail: {
      QPainterPath tail;
      // The view matters for this style alone. From behind, the tail hangs a little closer to the
      // head, with its tip at x = 92 instead of 98.
      if (view == View::Back) {
        tail.moveTo(70, 22);
        tail.cubicTo(94, 18, 102, 50, 92, 90);
        tail.cubicTo(90, 72, 84, 56, 74, 42);
      } else {
        tail.moveTo(74, 22);
        tail.cubicTo(100, 14, 110, 50, 98, 92);
        tail.cubicTo(96, 80, 92, 82, 90, 74);
        tail.cubicTo(90, 60, 86, 50, 78, 44);
      }
      tail.closeSubpath();
      Shape(p, tail, HairGradient(c, 14, 92), ink);
      p.setPen(Ink(Alpha(c.hair_color.darker(150), 170)));
      p.setBrush(Qt::NoBrush);
      QPainterPath strands;
      strands.moveTo(84, 26);
      strands.cubicTo(98, 36, 100, 60, 96, 84);
      strands.moveTo(80, 30);
      strands.cubicTo(90, 44, 92, 60, 90, 72);
      p.drawPath(strands);
      break;
    }
    case HairStyle::TwinTails:
      for (int side : {-1, 1}) {
        QPainterPath tail;
        // Mirrors an x about the centre line. The numbers are written for the left tail: with side
        // 1 they stay as they are, with side -1 the root at 24 becomes 50 - (24 - 50) = 76.
        auto X = [side](qreal x) { return 50 + side * (x - 50); };
        tail.moveTo(X(24), 26);
        tail.cubicTo(X(-2), 20, X(-12), 64, X(2), 112);
        tail.cubicTo(X(4), 100, X(8), 100, X(10), 96);
        tail.cubicTo(X(10), 104, X(14), 104, X(16), 100);
        tail.cubicTo(X(12), 76, X(16), 54, X(24), 40);
        tail.closeSubpath();
        Shape(p, tail, HairGradient(c, 14, 112), ink);
        p.setPen(Ink(Alpha(c.hair_color.darker(150), 170)));
        p.setBrush(Qt::NoBrush);
        QPainterPath strands;
        strands.moveTo(X(14), 30);
        strands.cubicTo(X(2), 50, X(0), 80, X(4), 104);
        strands.moveTo(X(18), 38);
        strands.cubicTo(X(10), 60, X(10), 80, X(12), 96);
        p.drawPath(strands);
      }
      break;
    case HairStyle::StraightLong:
      back.moveTo(15, 40);
      back.lineTo(12, 114);
      back.lineTo(30, 112);
      back.lineTo(50, 114);
      back.lineTo(70, 112);
      back.lineTo(88, 114);
      back.lineTo(85, 40);
      back.closeSubpath();
      break;
    case HairStyle::WavyLong:
      back.moveTo(16, 36);
      back.cubicTo(2, 56, 16, 70, 6, 86);
      back.cubicTo(-2, 100, 12, 112, 6, 128);
      back.cubicTo(20, 134, 30, 124, 40, 130);
      back.lineTo(60, 130);
      back.cubicTo(70, 124, 80, 134, 94, 128);
      back.cubicTo(88, 112, 102, 100, 94, 86);
      back.cubicTo(84, 70, 98, 56, 84, 36);
      back.closeSubpath();
      break;
    default:
      break;
  }
  // The skull goes in for each style, including those that added nothing above. It is 72 units
  // wide against the 64 of the ordinary front face, so a rim of 4 units shows on either side once
  // the face is painted over it.
  back.addEllipse(QPointF(50, 46), 36, 34);
  back = Merged(back);
  Shape(p, back, HairGradient(c, 10, 128), ink);
  if (c.hair == HairStyle::StraightLong || c.hair == HairStyle::WavyLong) {
    p.setPen(Ink(Alpha(c.hair_color.darker(160), 150)));
    p.setBrush(Qt::NoBrush);
    for (qreal x : {18.0, 26.0, 74.0, 82.0}) {
      QPainterPath s;
      s.moveTo(x, 70);
      // The control point lies 3 units outward, left of centre to the left and right of centre to
      // the right, which makes the strand itself bulge by 1.5 units at its middle.
      s.quadTo(x + (x < 50 ? -3 : 3), 95, x, 120);
      p.drawPath(s);
    }
  }
}

// Gives the closed outline of the front hair: up the left side, over the crown, down the right
// side and back along the cut edge. It serves twice, as the hair in HeadFront and, shifted down,
// as its shadow in FaceFront, so a change here moves both. Bald gives an empty path, which
// HeadFront tests for.
QPainterPath Fringe(const Character& c) {
  QPainterPath f;
  switch (c.hair) {
    case HairStyle::StraightLong:
      // Blunt fringe, cut straight just above the eyes.
      f.moveTo(16, 62);
      f.cubicTo(10, 26, 30, 9, 50, 9);
      f.cubicTo(70, 9, 90, 26, 84, 62);
      f.lineTo(82, 50);
      f.quadTo(50, 53, 18, 50);
      f.closeSubpath();
      return f;
    case HairStyle::ShortBurly:
      f.moveTo(18, 50);
      f.cubicTo(14, 24, 30, 12, 50, 12);
      f.cubicTo(70, 12, 86, 24, 82, 50);
      f.lineTo(80, 38);
      f.quadTo(50, 32, 20, 38);
      f.closeSubpath();
      return f;
    case HairStyle::Bald:
      return f;
    default:
      break;
  }
  // The boy's hair ends 6 units higher at the temples. The same value has to be used for both ends
  // of the crown curve and for the start of the locks, or the outline gets a step.
  const bool boy = c.hair == HairStyle::ShortBoy;
  f.moveTo(15, boy ? 56 : 62);
  f.cubicTo(10, 26, 30, 9, 50, 9);
  f.cubicTo(70, 9, 90, 26, 85, boy ? 56 : 62);
  // Jagged locks from right to left: (valley, tip) pairs.
  const QPointF pts[] = {{80, 38}, {78, 52}, {70, 36}, {66, 51}, {58, 34}, {52, 52},
                         {46, 35}, {40, 50}, {33, 36}, {27, 52}, {22, 40}, {18, 50}};
  QPointF prev(85, boy ? 56 : 62);
  for (const QPointF& pt : pts) {
    // The control point is the middle of the segment pushed 1.5 units to the right, so each edge
    // of a lock curves a little. The first one, without the boy's shorter sides, goes from (85,
    // 62) to (80, 38) by way of (84, 50).
    const QPointF mid = (prev + pt) / 2 + QPointF(1.5, 0);
    f.quadTo(mid, pt);
    prev = pt;
  }
  f.closeSubpath();
  return f;
}

// Hair hanging beside the cheeks, painted over the edge of the face by HeadFront. Both sides share
// one set of numbers, written for the left and mirrored by X. The length tells the styles apart:
// the tips reach y = 94 for straight hair, 64 for the boy and 84 for the others.
void SideLocks(QPainter& p, const Character& c) {
  if (c.hair == HairStyle::ShortBurly || c.hair == HairStyle::Bald) {
    return;
  }
  const bool straight = c.hair == HairStyle::StraightLong;
  const bool boy = c.hair == HairStyle::ShortBoy;
  for (int side : {-1, 1}) {
    auto X = [side](qreal x) { return 50 + side * (x - 50); };
    QPainterPath lock;
    lock.moveTo(X(17), 36);
    if (straight) {
      lock.lineTo(X(14), 94);
      lock.lineTo(X(25), 92);
      lock.lineTo(X(26), 44);
    } else if (boy) {
      lock.cubicTo(X(14), 46, X(15), 56, X(19), 64);
      lock.cubicTo(X(21), 56, X(23), 50, X(27), 42);
    } else {
      lock.cubicTo(X(12), 52, X(13), 70, X(19), 84);
      lock.cubicTo(X(21), 74, X(23), 70, X(21), 66);
      lock.cubicTo(X(24), 58, X(26), 50, X(29), 40);
    }
    lock.closeSubpath();
    Shape(p, lock, HairGradient(c, 20, 90), Outline(c.hair_color));
  }
}

void HairShine(QPainter& p, const Character& c) {
  if (c.hair == HairStyle::Bald) {
    return;
  }
  // The glossy "angel ring" across the crown.
  QColor shine = c.hair_color.lighter(c.hair_color.lightness() < 80 ? 260 : 150);
  shine.setAlpha(200);
  p.setPen(Qt::NoPen);
  p.setBrush(shine);
  for (int i = 0; i < 5; ++i) {
    // Five spots lie on the upper part of an ellipse round (50, 34), from 205 to 335 degrees in
    // steps of 32.5. As y grows downwards, 270 degrees is the top, so the third spot sits at (50,
    // 17).
    const qreal a = qDegreesToRadians(205.0 + i * 32.5);
    const QPointF at(50 + 27 * std::cos(a), 34 + 17 * std::sin(a));
    p.save();
    p.translate(at);
    // Turning by the angle plus 90 degrees lays the long side of the spot along the ring. At the
    // top this is 360 degrees, a level spot.
    p.rotate(qRadiansToDegrees(a) + 90);
    p.drawEllipse(QPointF(0, 0), 4.2, 1.3);
    p.restore();
  }
  // Strand lines from the crown into the locks.
  p.setPen(Ink(Alpha(c.hair_color.darker(150), 160)));
  p.setBrush(Qt::NoBrush);
  QPainterPath s;
  // The strands start bunched near the crown and fan out: x = 30 begins at 50 - 20 × 0.3 = 44 and
  // ends at 28.
  for (qreal x : {30.0, 42.0, 58.0, 70.0}) {
    s.moveTo(50 + (x - 50) * 0.3, 14);
    s.quadTo(x, 24, x + (x < 50 ? -2 : 2), 40);
  }
  p.drawPath(s);
}

// Adds what belongs to the hair style rather than to the outfit. The callers run it after the
// hair, so that bows, beads and headband lie on top.
void Accessories(QPainter& p, const Character& c, View view) {
  switch (c.hair) {
    case HairStyle::SidePonytail:
      Bow(p, view == View::Back ? QPointF(72, 22) : QPointF(78, 20), 9, kScarfRed, 15);
      break;
    case HairStyle::TwinTails: {
      for (qreal x : {22.0, 78.0}) {
        // The centre of the gradient sits 1.5 units up and left of the bead's own centre, which
        // puts the highlight off-centre and makes the flat disc look round.
        QRadialGradient g(QPointF(x - 1.5, 26.5), 5);
        g.setColorAt(0, QColor(200, 255, 255));
        g.setColorAt(1, QColor(40, 190, 210));
        Shape(p, Oval(QPointF(x, 28), 4.5, 4.5), g, QColor(20, 90, 110));
      }
      // The stray sprig on top.
      QPainterPath sprig;
      sprig.moveTo(47, 11);
      sprig.cubicTo(42, 0, 50, -8, 62, -6);
      sprig.cubicTo(52, -3, 50, 3, 54, 11);
      sprig.closeSubpath();
      Shape(p, sprig, HairGradient(c, -8, 12), Outline(c.hair_color));
      break;
    }
    case HairStyle::StraightLong: {
      // White headband over the crown.
      QPainterPath arc;
      arc.moveTo(16, 40);
      arc.cubicTo(18, 16, 36, 11, 50, 11);
      arc.cubicTo(64, 11, 82, 16, 84, 40);
      // The arc is only a line. The stroker turns it into a closed band 5.5 units wide, which can
      // then be filled with a gradient and outlined like any other shape.
      QPainterPathStroker st;
      st.setWidth(5.5);
      st.setCapStyle(Qt::RoundCap);
      Shape(p, st.createStroke(arc), Vertical(10, 40, Qt::white, QColor(222, 226, 240)),
            QColor(120, 120, 150));
      break;
    }
    case HairStyle::ShortBurly:
      Bow(p, QPointF(50, 12), 11, QColor(255, 110, 170));
      break;
    default:
      break;
  }
}

// ---- face -----------------------------------------------------------------------------------

QPainterPath FacePath() {
  QPainterPath f;
  f.moveTo(18, 50);
  f.cubicTo(18, 68, 34, 82, 50, 83);
  f.cubicTo(66, 82, 82, 68, 82, 50);
  f.cubicTo(82, 30, 68, 18, 50, 18);
  f.cubicTo(32, 18, 18, 30, 18, 50);
  return f;
}

QPainterPath JawPath() {
  // Square jaw for the burly gag character.
  QPainterPath f;
  f.moveTo(17, 44);
  f.lineTo(19, 70);
  f.quadTo(24, 84, 50, 85);
  f.quadTo(76, 84, 81, 70);
  f.lineTo(83, 44);
  f.cubicTo(83, 26, 68, 18, 50, 18);
  f.cubicTo(32, 18, 17, 26, 17, 44);
  return f;
}

// Paints in two stages. White, iris, pupil and highlights come first, the coloured parts clipped
// to the white; then the clip is dropped for the lashes, which reach past the eye. w narrows the
// eye without changing its height, and outer_right says on which side the outer corner lies.
void OpenEye(QPainter& p, QPointF c, QColor iris, qreal w, bool outer_right, bool sleepy,
             bool small) {
  const QPainterPath white = Oval(c, 6.2 * w, 8.2);
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(kWhite);
  p.drawPath(white);
  // The clip is needed because the normal iris sits 1 unit low with a half height of 7.4. It
  // reaches 8.4 below the centre, while the white ends at 8.2.
  p.setClipPath(white);
  if (sleepy) {
    // Cuts iris, pupil and highlights off 1.5 units above the centre, the height at which the
    // sleepy lash is drawn below. The two values have to move together.
    p.setClipRect(QRectF(c.x() - 10, c.y() - 1.5, 20, 14), Qt::IntersectClip);
  }
  // The small iris of a surprised face is centred and has a fixed size that ignores w, so white
  // shows all round it.
  const QPointF ic = c + QPointF(0, small ? 0 : 1);
  const qreal irx = small ? 2.8 : 5.0 * w;
  const qreal iry = small ? 3.6 : 7.4;
  QLinearGradient g(0, ic.y() - iry, 0, ic.y() + iry);
  g.setColorAt(0, iris.darker(260));
  g.setColorAt(0.45, iris);
  g.setColorAt(1, iris.lighter(165));
  p.setBrush(g);
  p.setPen(Ink(iris.darker(300)));
  p.drawEllipse(ic, irx, iry);
  p.setPen(Qt::NoPen);
  p.setBrush(iris.darker(330));
  p.drawEllipse(ic + QPointF(0, 0.8), irx * 0.48, iry * 0.5);
  p.setBrush(Qt::white);
  // The large highlight is up and left, the small one down and right, in both eyes alike, so the
  // light seems to come from one side. Deriving it from outer_right would make the eyes look
  // crossed.
  p.drawEllipse(ic + QPointF(-irx * 0.4, -iry * 0.42), irx * 0.42, iry * 0.3);
  p.drawEllipse(ic + QPointF(irx * 0.45, iry * 0.45), irx * 0.2, irx * 0.2);
  p.restore();
  // Upper lash: thick, with a flick at the outer corner. Sleepy lids sag in the middle and
  // droop at the outer end, so they read drowsy rather than cross.
  const qreal s = outer_right ? 1 : -1;
  QPainterPath lash;
  if (sleepy) {
    const qreal top = c.y() - 1.5;
    lash.moveTo(c.x() - s * 6.6 * w, top + 0.2);
    lash.quadTo(c.x(), top + 2.2, c.x() + s * 6.8 * w, top + 1.4);
    lash.lineTo(c.x() + s * 8.2 * w, top + 3.0);
    p.setPen(QPen(Alpha(kInk, 110), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath crease;
    crease.moveTo(c.x() - s * 5 * w, top - 2.6);
    crease.quadTo(c.x(), top - 1.6, c.x() + s * 6 * w, top - 1.4);
    p.drawPath(crease);
  } else {
    const qreal top = c.y() - 6.5;
    lash.moveTo(c.x() - s * 7 * w, top + 3.5);
    lash.quadTo(c.x(), top - 3.5, c.x() + s * 7.2 * w, top + 2);
    lash.lineTo(c.x() + s * 8.6 * w, top + 0.5);
  }
  p.setPen(QPen(kInk, sleepy ? 2.0 : 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(lash);
  p.setPen(QPen(Alpha(kInk, 160), 1.0, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(c.x() - 3 * w, c.y() + 8.4), QPointF(c.x() + 3 * w, c.y() + 8.4));
}

void LineEye(QPainter& p, const QPainterPath& path, qreal width = 2.2) {
  p.setPen(QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
}

// Closed and symbolic eyes are drawn as a single line and return at once; a face that leaves the
// switch gets an open eye. `right` means the right side of the design space, before any mirroring.
// HeadProfile passes true for its single eye, so a wink seen from the side is the closed eye.
void Eye(QPainter& p, QPointF c, const Character& ch, Face face, bool right, qreal w) {
  QPainterPath path;
  switch (face) {
    case Face::Joy:
      path.moveTo(c.x() - 6, c.y() + 2);
      path.quadTo(c.x(), c.y() - 8, c.x() + 6, c.y() + 2);
      LineEye(p, path);
      return;
    case Face::Wink:
      // Just the right eye closes. The left one breaks out of the switch and is drawn open.
      if (right) {
        path.moveTo(c.x() - 6, c.y() + 1);
        path.quadTo(c.x(), c.y() - 6, c.x() + 6, c.y() + 1);
        LineEye(p, path);
        return;
      }
      break;
    case Face::Asleep:
      path.moveTo(c.x() - 6.5, c.y());
      path.quadTo(c.x(), c.y() + 6, c.x() + 6.5, c.y());
      LineEye(p, path);
      return;
    case Face::Shout: {
      // Turns the angle so that its point faces the nose on both sides, which gives the pair the
      // form > <.
      const qreal s = right ? -1 : 1;
      path.moveTo(c.x() - s * 5, c.y() - 5);
      path.lineTo(c.x() + s * 4, c.y());
      path.lineTo(c.x() - s * 5, c.y() + 5);
      LineEye(p, path, 2.4);
      return;
    }
    case Face::Dazed: {
      path.moveTo(c);
      // A spiral of 39 short segments. The last has an angle of 39 × 0.45 = 17.55 radians, nearly
      // three turns, and a radius of 39 × 0.16 = 6.24, stretched by 1.2 in height to fill an eye.
      for (int i = 1; i < 40; ++i) {
        const qreal a = i * 0.45;
        const qreal r = i * 0.16;
        path.lineTo(c + QPointF(r * std::cos(a), r * std::sin(a) * 1.2));
      }
      LineEye(p, path, 1.3);
      return;
    }
    default:
      break;
  }
  // Sleepy and Surprised change how OpenEye draws, while Fired changes the iris colour and adds
  // brows after it. Other faces that get here have the character's own plain open eye.
  const bool sleepy = face == Face::Sleepy;
  const bool small = face == Face::Surprised;
  QColor iris = ch.eye_color;
  if (face == Face::Fired) {
    iris = QColor(240, 90, 30);
  }
  OpenEye(p, c, iris, w, right, sleepy, small);
  if (face == Face::Fired) {
    // Determined, slanting brows.
    const qreal s = right ? 1 : -1;
    p.setPen(QPen(kInk, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(c.x() - s * 5, c.y() - 12), QPointF(c.x() + s * 6, c.y() - 15));
  }
}

// Open mouths are filled shapes and return from their case. The others leave a line in `path`,
// which is stroked at the end, so lipstick shows on the line mouths alone.
void Mouth(QPainter& p, QPointF m, Face face, bool lipstick) {
  QPainterPath path;
  const QColor inside(150, 36, 52);
  switch (face) {
    case Face::Happy:
    case Face::Joy:
    case Face::Shout:
    case Face::Fired: {
      const qreal w = face == Face::Shout ? 7 : 5.5;
      const qreal h = face == Face::Shout ? 10 : 7.5;
      path.moveTo(m.x() - w, m.y() - 2);
      path.quadTo(m.x(), m.y() - 1, m.x() + w, m.y() - 2);
      path.cubicTo(m.x() + w * 0.8, m.y() + h * 0.8, m.x() - w * 0.8, m.y() + h * 0.8, m.x() - w,
                   m.y() - 2);
      p.save();
      Shape(p, path, inside, kInk);
      // The tongue is an ellipse lying low in the mouth, and the clip keeps it from running over
      // the lip. The restore has to follow, or later drawing would be cut to the mouth too.
      p.setClipPath(path);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(250, 120, 130));
      p.drawEllipse(QPointF(m.x(), m.y() + h * 0.55), w * 0.6, h * 0.3);
      p.restore();
      return;
    }
    case Face::Surprised:
      Shape(p, Oval(m + QPointF(0, 1), 2.6, 3.4), inside, kInk);
      return;
    case Face::Asleep:
      Shape(p, Oval(m + QPointF(0, 1), 1.8, 1.5), inside, kInk);
      return;
    case Face::Dazed:
      path.moveTo(m.x() - 5, m.y());
      // Zigzag from left to right in steps of 2 units: odd points are 1.6 below the line and even
      // ones 0.4 above it. It starts at -5 and ends at +5, so it stays centred on m.
      for (int i = 1; i <= 5; ++i) {
        path.lineTo(m.x() - 5 + i * 2, m.y() + (i % 2 ? 1.6 : -0.4));
      }
      break;
    case Face::Sleepy:
      path.moveTo(m.x() - 2.5, m.y() + 0.5);
      path.quadTo(m.x(), m.y() + 1.8, m.x() + 2.5, m.y() + 0.5);
      break;
    case Face::Smirk:
      path.moveTo(m.x() - 4, m.y());
      path.quadTo(m.x() + 1, m.y() + 2.5, m.x() + 5, m.y() - 1.8);
      break;
    // Faces without a case of their own, Wink and Blush among them, get this small smile.
    default:
      path.moveTo(m.x() - 3.5, m.y() - 0.5);
      path.quadTo(m.x(), m.y() + 3, m.x() + 3.5, m.y() - 0.5);
      break;
  }
  p.setPen(QPen(lipstick ? QColor(190, 20, 50) : kInk, lipstick ? 1.8 : 1.2, Qt::SolidLine,
                Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
}

// Placed on the same two points as the eyes, which it replaces. With the eyes at x = 36 and 64 the
// lenses end at 45 and begin at 55, and the bridge spans exactly that gap. The outer lines are the
// temples running to the ears.
void Sunglasses(QPainter& p, QPointF l, QPointF r) {
  QPainterPath lenses;
  for (QPointF c : {l, r}) {
    lenses.addRoundedRect(QRectF(c.x() - 9, c.y() - 6.5, 18, 12.5), 5, 5);
  }
  QLinearGradient g(0, l.y() - 6, 0, l.y() + 7);
  g.setColorAt(0, QColor(20, 16, 24));
  g.setColorAt(1, QColor(70, 30, 60));
  Shape(p, lenses, g, QColor(10, 8, 10));
  p.setPen(QPen(QColor(20, 16, 20), 1.8));
  p.drawLine(l + QPointF(9, -2), r + QPointF(-9, -2));
  p.drawLine(l + QPointF(-9, -2), l + QPointF(-14, -4));
  p.drawLine(r + QPointF(9, -2), r + QPointF(14, -4));
  p.setPen(QPen(Alpha(Qt::white, 200), 1.4, Qt::SolidLine, Qt::RoundCap));
  for (QPointF c : {l, r}) {
    p.drawLine(c + QPointF(-5, -2), c + QPointF(-2, -4));
  }
}

// Paints the face from the skin outwards, features over shading, and leaves the hair to HeadFront.
// The painted actor's face changes just the fill: outlines and shadow still come from the
// character's own skin colour.
void FaceFront(QPainter& p, const Character& c, const Look& look) {
  const bool burly = c.hair == HairStyle::ShortBurly;
  QColor skin = look.kumadori ? QColor(250, 248, 244) : c.skin;
  const QPainterPath face = burly ? JawPath() : FacePath();
  Shape(p, face, Vertical(18, 84, skin.lighter(104), skin.darker(104)), Outline(c.skin));
  // Shadow of the fringe across the forehead.
  p.save();
  // The shadow is the fringe moved down by 2.5 units. HeadFront later paints the real fringe over
  // it, so a thin strip along the cut edge is what remains. The clip keeps the shadow and the
  // stubble inside the face.
  p.setClipPath(face);
  p.setPen(Qt::NoPen);
  p.setBrush(Alpha(c.skin.darker(125), 110));
  p.drawPath(Fringe(c).translated(0, 2.5));
  if (c.stubble) {
    p.setBrush(QColor(110, 120, 150, 90));
    QPainterPath jaw;
    jaw.addEllipse(QPointF(50, 80), 30, 12);
    p.drawPath(jaw);
    p.setBrush(QColor(60, 60, 80, 170));
    // The generator is local and starts from a constant, so no state passes from one face to the
    // next. The dots are spread over the whole lower rectangle, and the clip removes those that
    // miss the jaw.
    Rng rng(7);
    for (int i = 0; i < 60; ++i) {
      const QPointF d(rng.Real(24, 76), rng.Real(71, 84));
      p.drawEllipse(d, 0.55, 0.55);
    }
  }
  p.restore();
  // The short and bald styles have no long side locks to cover this place, so they get ears. They
  // are centred 33 units from the middle, across the edge of the face.
  if (c.hair == HairStyle::ShortBoy || burly || c.hair == HairStyle::Bald) {
    for (int side : {-1, 1}) {
      Shape(p, Oval(QPointF(50 + side * 33, 58), 3.5, 5.5), skin, Outline(c.skin));
    }
  }
  const QPointF le(36, 60);
  const QPointF re(64, 60);
  if (look.kumadori) {
    p.setPen(QPen(QColor(210, 20, 30), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int side : {-1, 1}) {
      QPainterPath k;
      k.moveTo(50 + side * 8, 66);
      k.cubicTo(50 + side * 12, 54, 50 + side * 22, 56, 50 + side * 30, 42);
      k.moveTo(50 + side * 6, 50);
      k.quadTo(50 + side * 16, 44, 50 + side * 26, 36);
      p.drawPath(k);
    }
  }
  if (c.sunglasses) {
    Sunglasses(p, le, re);
  } else {
    // Narrower eyes for the burly face: the normal iris is 3.5 units to each side instead of 5, at
    // the same height.
    const qreal w = burly ? 0.7 : 1.0;
    Eye(p, le, c, look.face, false, w);
    Eye(p, re, c, look.face, true, w);
  }
  if (burly) {
    p.setPen(QPen(QColor(40, 30, 24), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(28, 48), QPointF(43, 47));
    p.drawLine(QPointF(57, 47), QPointF(72, 48));
  }
  // Blush.
  const int blush_alpha = look.face == Face::Blush ? 190 : 120;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 110, 130, burly ? 70 : blush_alpha));
  p.drawEllipse(QPointF(27, 70), 6, 3.2);
  p.drawEllipse(QPointF(73, 70), 6, 3.2);
  if (look.face == Face::Blush) {
    p.setPen(QPen(QColor(230, 80, 100), 0.9));
    for (qreal x : {23.0, 27.0, 31.0, 69.0, 73.0, 77.0}) {
      p.drawLine(QPointF(x + 1.5, 68), QPointF(x - 1.5, 72));
    }
  }
  if (c.beard) {
    QPainterPath beard;
    Rng rng(11);
    for (int i = 0; i < 14; ++i) {
      // Fourteen tufts follow the lower half of an ellipse from cheek to cheek. The angle runs
      // from 9 to 171 degrees, so the first tuft lies near (20.4, 73.4) and the last mirrors it.
      // The ellipse added after the loop fills the middle.
      const qreal a = M_PI * (0.05 + 0.9 * i / 13.0);
      beard.addEllipse(QPointF(50 - 30 * std::cos(a), 70 + 22 * std::sin(a)), 9, 8);
    }
    beard.addEllipse(QPointF(50, 80), 27, 16);
    Shape(p, Merged(beard), Vertical(60, 100, Qt::white, QColor(220, 224, 236)),
          QColor(150, 150, 170));
    Shape(p, Oval(QPointF(44, 70), 7, 3.5).united(Oval(QPointF(56, 70), 7, 3.5)),
          QColor(246, 246, 250), QColor(150, 150, 170));
    // The mouth comes after beard and moustache, or they would cover it, and sits 4 units lower
    // than on a bare face to clear the moustache.
    Mouth(p, QPointF(50, 77), look.face, false);
  } else {
    // The sunglasses flag doubles as the lipstick flag, so a character who wears them also gets
    // the thicker red mouth line.
    Mouth(p, QPointF(50, 73), look.face, c.sunglasses);
  }
  if (look.sweat) {
    QPainterPath drop;
    drop.moveTo(84, 38);
    drop.cubicTo(80, 46, 80, 50, 84, 50);
    drop.cubicTo(88, 50, 88, 46, 84, 38);
    Shape(p, drop, Vertical(38, 50, QColor(200, 240, 255), QColor(90, 170, 240)),
          QColor(40, 100, 170));
  }
}

// Stacks the front view: face, fringe, side locks, shine, hair ornaments, then headgear. The
// headband and hat come last because they sit on top of the hair, ornaments included.
void HeadFront(QPainter& p, const Character& c, const Look& look) {
  FaceFront(p, c, look);
  const QPainterPath fringe = Fringe(c);
  if (!fringe.isEmpty()) {
    Shape(p, fringe, HairGradient(c, 8, 56), Outline(c.hair_color));
  }
  SideLocks(p, c);
  HairShine(p, c);
  Accessories(p, c, View::Front);
  if (look.hachimaki) {
    QPainterPath band;
    band.moveTo(16, 38);
    // The control point is at y = 30, but the curve reaches only (38 + 2 × 30 + 38) / 4 = 34 at
    // its middle, which is why the red disc is centred at 34.5. The knot starts from the band's
    // right end at (84, 38).
    band.quadTo(50, 30, 84, 38);
    QPainterPathStroker st;
    st.setWidth(5);
    Shape(p, st.createStroke(band), QColor(250, 250, 250), QColor(120, 120, 140));
    Shape(p, Oval(QPointF(50, 34.5), 2.6, 2.6), QColor(220, 30, 40), QColor(150, 20, 30));
    QPainterPath knot;
    knot.moveTo(84, 38);
    knot.lineTo(94, 32);
    knot.lineTo(92, 40);
    knot.closeSubpath();
    Shape(p, knot, QColor(250, 250, 250), QColor(120, 120, 140));
  }
  // The beard flag also brings the hat. Its brim spans y = 28 to 38 and hides the hat's open lower
  // edge at 34, and the bobble covers the tip near (92, 14).
  if (c.beard) {
    // Santa's hat, flopping to one side.
    QPainterPath hat;
    hat.moveTo(16, 34);
    hat.cubicTo(22, 2, 60, -8, 92, 14);
    hat.cubicTo(80, 12, 74, 16, 84, 34);
    hat.closeSubpath();
    Shape(p, hat, Vertical(-4, 34, QColor(240, 60, 60), QColor(180, 20, 30)), QColor(110, 10, 20));
    Shape(p, Box(QRectF(14, 28, 72, 10), 5), Vertical(28, 38, Qt::white, QColor(220, 220, 230)),
          QColor(150, 150, 170));
    Shape(p, Oval(QPointF(93, 16), 6, 6), Qt::white, QColor(150, 150, 170));
  }
}

// The side view has a nose, the point at (84, 62), and a single eye narrowed to 0.65. It has its
// own cap of hair, so Fringe and SideLocks are not used here, and what a Look adds to the front
// head, such as the headband or sweat, does not appear.
void HeadProfile(QPainter& p, const Character& c, const Look& look) {
  // Drawn facing right; the caller mirrors it for the left.
  QPainterPath face;
  face.moveTo(22, 50);
  face.cubicTo(22, 70, 40, 82, 56, 83);
  face.cubicTo(70, 82, 78, 74, 80, 66);
  face.lineTo(84, 62);
  face.lineTo(80, 58);
  face.cubicTo(82, 32, 68, 18, 50, 18);
  face.cubicTo(32, 18, 22, 30, 22, 50);
  Shape(p, face, Vertical(18, 84, c.skin.lighter(104), c.skin.darker(104)), Outline(c.skin));
  // The cap is a skull ellipse with a circle cut out where the cheek is. The fringe is then joined
  // on, and a second, smaller cut clears the hair in front of the lower face. That cut must come
  // after the union, or the fringe would not be trimmed by it.
  QPainterPath cap = Oval(QPointF(46, 45), 37, 34).subtracted(Oval(QPointF(70, 68), 24, 24));
  QPainterPath fringe;
  fringe.moveTo(86, 50);
  fringe.lineTo(74, 42);
  fringe.lineTo(72, 52);
  fringe.lineTo(64, 40);
  fringe.lineTo(48, 50);
  fringe.lineTo(50, 20);
  fringe.lineTo(84, 28);
  fringe.closeSubpath();
  cap = cap.united(fringe).subtracted(Oval(QPointF(78, 72), 10, 14)).simplified();
  Shape(p, cap, HairGradient(c, 8, 80), Outline(c.hair_color));
  HairShine(p, c);
  if (c.sunglasses) {
    QPainterPath lens;
    lens.addRoundedRect(QRectF(64, 53, 14, 12), 4, 4);
    Shape(p, lens, QColor(30, 20, 30), QColor(10, 8, 10));
    p.setPen(QPen(QColor(20, 16, 20), 1.8));
    p.drawLine(QPointF(64, 56), QPointF(48, 56));
  } else {
    Eye(p, QPointF(70, 60), c, look.face, true, 0.65);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 110, 130, 120));
  p.drawEllipse(QPointF(62, 71), 5, 3);
  Mouth(p, QPointF(74, 74), look.face == Face::Smile ? Face::Smile : look.face, c.sunglasses);
  // The ponytail's bow has a place of its own on the turned head, so it bypasses Accessories. That
  // is the one style there that looks at the view, so the Left passed below makes no difference to
  // the others.
  if (c.hair == HairStyle::SidePonytail) {
    Bow(p, QPointF(40, 16), 9, kScarfRed, -10);
  } else {
    Accessories(p, c, View::Left);
  }
}

// The back of the head is a disc of hair laid over what HairBehind has just painted. Ornaments
// visible from behind are added last. The headband of the straight style is not among them.
void HeadBack(QPainter& p, const Character& c) {
  Shape(p, Oval(QPointF(50, 47), 35, 35), HairGradient(c, 10, 84), Outline(c.hair_color));
  p.setPen(Ink(Alpha(c.hair_color.darker(150), 160)));
  p.setBrush(Qt::NoBrush);
  for (qreal x : {34.0, 44.0, 56.0, 66.0}) {
    QPainterPath s;
    s.moveTo(50, 16);
    // The strands part at the crown and spread downwards: the one for x = 34 passes near 34 and
    // ends at 34 - 16 × 0.3 = 29.2.
    s.quadTo(x, 40, x + (x - 50) * 0.3, 78);
    p.drawPath(s);
  }
  HairShine(p, c);
  if (c.hair == HairStyle::SidePonytail) {
    Bow(p, QPointF(72, 22), 9, kScarfRed, 15);
  } else if (c.hair == HairStyle::TwinTails || c.hair == HairStyle::ShortBurly) {
    Accessories(p, c, View::Back);
  }
}

// ---- body -----------------------------------------------------------------------------------

void LegsAndFeet(QPainter& p, const Character& c, const Clothes& k, const Look& look) {
  // Draws both legs before the body, so that skirt, shorts or robe cover the hips. DrawChibi calls
  // it inside the width scaling, which moves custom feet too: x = 43 with build 1.45 ends up at 50
  // - 7 × 1.45 = 39.85.
  if (look.legs == Legs::Hidden) {
    return;
  }
  QPointF lf(43, 144);
  QPointF rf(57, 144);
  if (look.legs == Legs::Stride) {
    lf = QPointF(34, 142);
    rf = QPointF(64, 144);
  } else if (look.legs == Legs::Glide) {
    lf = QPointF(46, 144);
    rf = QPointF(72, 134);
  } else if (look.legs == Legs::Custom) {
    lf = look.left_foot;
    rf = look.right_foot;
  }
  const QPointF lh(44, 124);
  const QPointF rh(56, 124);
  for (auto [hip, foot] : {std::pair{lh, lf}, std::pair{rh, rf}}) {
    if (k.trousers) {
      // Trouser legs begin 10 units above the hip, at y = 114, so their tops are hidden under the
      // torso, whose hem lies at 115 or below. They also take the place of skin and sock.
      Shape(p, Limb(hip - QPointF(0, 10), foot, 10), Shade(110, 146, k.bottom), Outline(k.bottom));
    } else {
      Shape(p, Limb(hip, foot, 7),
            Horizontal(foot.x() - 4, foot.x() + 4, c.skin, c.skin.darker(108)), Outline(c.skin));
      if (k.sock != c.skin) {
        // The sock covers the last 40 percent of the leg. For the left leg at rest it starts at
        // (43.4, 136). It is 7.2 wide against the leg's 7 so that no skin shows along its edges.
        const QPointF sock = hip + (foot - hip) * 0.6;
        Shape(p, Limb(sock, foot, 7.2), k.sock, Outline(k.sock));
      }
    }
    if (k.shoe.alpha() > 0) {
      QRadialGradient g(foot + QPointF(-1, 0), 7);
      g.setColorAt(0, k.shoe.lighter(140));
      g.setColorAt(1, k.shoe);
      // The shoe hangs 2 units below the foot point. With a foot at y = 144 its sole is at 149.6,
      // just inside the 150 units of the design height.
      Shape(p, Oval(foot + QPointF(0, 2), 6, 3.6), g, Outline(k.shoe));
    }
  }
}

// Shoulders at y = 84, narrowing to a curved hem near 117. Body uses this one outline as the
// garment, as the skin under a swimsuit and as the clip for patterns, and its robe repeats the
// same shoulder curve.
QPainterPath TorsoPath() {
  QPainterPath t;
  t.moveTo(38, 84);
  t.lineTo(62, 84);
  t.quadTo(70, 86, 68, 96);
  t.lineTo(65, 115);
  t.quadTo(50, 119, 35, 115);
  t.lineTo(32, 96);
  t.quadTo(30, 86, 38, 84);
  return t;
}

// From behind the collar is a square flap and nothing else. From the front the layers build up:
// collar, skin in the neck opening, white stripe, and the bow last to cover the point where the
// opening ends.
void SailorCollarFront(QPainter& p, QColor skin, QColor collar, bool back) {
  if (back) {
    QPainterPath flap = Box(QRectF(34, 84, 32, 17), 1.5);
    Shape(p, flap, collar, Outline(collar));
    p.setPen(QPen(Qt::white, 1.0));
    p.drawRect(QRectF(36.5, 84, 27, 14.5));
    return;
  }
  QPainterPath c;
  c.moveTo(36, 84);
  c.lineTo(64, 84);
  c.lineTo(68, 92);
  c.lineTo(50, 107);
  c.lineTo(32, 92);
  c.closeSubpath();
  Shape(p, c, collar, Outline(collar));
  QPainterPath v;
  v.moveTo(43, 84);
  v.lineTo(57, 84);
  v.lineTo(50, 99);
  v.closeSubpath();
  Shape(p, v, Vertical(84, 99, skin.darker(110), skin), Outline(skin));
  p.setPen(QPen(Qt::white, 1.0));
  p.setBrush(Qt::NoBrush);
  QPainterPath stripe;
  stripe.moveTo(34.5, 91.5);
  stripe.lineTo(50, 104);
  stripe.lineTo(65.5, 91.5);
  p.drawPath(stripe);
  Bow(p, QPointF(50, 101), 7, kScarfRed);
}

// Draws everything between neck and hem. A robe is one long shape and leaves early; other outfits
// get skirt or shorts first, then the top over the waist, then the pattern and the collar.
void Body(QPainter& p, const Character& c, const Clothes& k, Outfit o, const Look& look) {
  const bool back = look.view == View::Back || look.view == View::BackLookingRight;
  // Neck.
  Shape(p, Box(QRectF(45, 78, 10, 9)), c.skin.darker(112), Outline(c.skin));
  const QPainterPath torso = TorsoPath();
  if (k.robe) {
    QPainterPath robe;
    robe.moveTo(38, 84);
    robe.lineTo(62, 84);
    robe.quadTo(70, 86, 68, 96);
    robe.lineTo(72, 142);
    robe.quadTo(50, 146, 28, 142);
    robe.lineTo(32, 96);
    robe.quadTo(30, 86, 38, 84);
    Shape(p, robe, Shade(84, 146, k.top), Outline(k.top));
    p.save();
    // Belts and patterns are drawn as plain boxes and grids, and the clip trims them to the robe.
    // The belt reaches x = 70, for instance, while the robe's edge at that height is about 69.
    p.setClipPath(robe);
    if (o == Outfit::Kimono) {
      Rng rng(3);
      for (int i = 0; i < 9; ++i) {
        const QPointF f(rng.Real(32, 68), rng.Real(112, 142));
        // Five petals at steps of 72 degrees, 2 units from the flower's centre, with a yellow dot
        // painted over the middle.
        for (int a = 0; a < 5; ++a) {
          const qreal t = a * 2 * M_PI / 5;
          p.setPen(Qt::NoPen);
          p.setBrush(QColor(255, 220, 230));
          p.drawEllipse(f + QPointF(2 * std::cos(t), 2 * std::sin(t)), 1.4, 1.4);
        }
        p.setBrush(QColor(250, 200, 60));
        p.drawEllipse(f, 0.9, 0.9);
      }
      Shape(p, Box(QRectF(30, 104, 40, 9)),
            Vertical(104, 113, QColor(250, 214, 100), QColor(220, 170, 60)), QColor(140, 100, 30));
      p.setPen(QPen(QColor(200, 40, 60), 1.2));
      p.drawLine(QPointF(30, 108.5), QPointF(70, 108.5));
    } else if (o == Outfit::Kabuki) {
      // Bold checks of the actor's robe.
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(236, 236, 236));
      // Eight columns and ten rows of 6 units cover x from 28 to 76 and y from 84 to 144, enough
      // for the whole robe. Painting the cells whose indices add up to an even number leaves the
      // robe's dark colour in between.
      for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 8; ++x) {
          if ((x + y) % 2 == 0) {
            p.drawRect(QRectF(28 + x * 6, 84 + y * 6, 6, 6));
          }
        }
      }
      Shape(p, Box(QRectF(30, 106, 40, 6)), QColor(150, 110, 40), QColor(80, 60, 20));
    } else {
      // Coat: lapels, belt, a seam.
      p.setPen(Ink(k.top.lighter(160)));
      p.drawLine(QPointF(50, 100), QPointF(50, 144));
      Shape(p, Box(QRectF(30, 106, 40, 4.5)), QColor(170, 30, 56), QColor(90, 10, 30));
      Shape(p, Box(QRectF(47, 105, 6, 6.5), 1), QColor(230, 200, 110), QColor(120, 90, 40));
    }
    p.restore();
    // The neck opening is drawn after the clip is gone and only from the front; from behind the
    // robe stays closed.
    if (!back) {
      QPainterPath v;
      v.moveTo(42, 84);
      v.lineTo(58, 84);
      v.lineTo(50, 98);
      v.closeSubpath();
      QColor inner = o == Outfit::Kimono   ? QColor(255, 250, 240)
                     : o == Outfit::Kabuki ? QColor(230, 230, 230)
                                           : QColor(140, 30, 50);
      Shape(p, v, inner, Outline(inner));
      if (o == Outfit::Coat) {
        p.setPen(Ink(QColor(20, 10, 20)));
        p.drawLine(QPointF(42, 84), QPointF(50, 104));
        p.drawLine(QPointF(58, 84), QPointF(50, 104));
      }
    }
    return;
  }
  if (k.skirt) {
    QPainterPath skirt;
    skirt.moveTo(35, 112);
    skirt.lineTo(65, 112);
    skirt.lineTo(74, 131);
    skirt.quadTo(50, 135, 26, 131);
    skirt.closeSubpath();
    Shape(p, skirt, Shade(112, 134, k.bottom), Outline(k.bottom));
    p.setPen(Ink(k.bottom.darker(150)));
    for (qreal x : {40.0, 46.0, 52.0, 58.0}) {
      // The pleats fan out with the hem: for x = 40 the line goes from 42 at the top to 37.5
      // below, for x = 58 from 60 to 63.6.
      p.drawLine(QPointF(x + 2, 114), QPointF(x + (x - 50) * 0.45 + 2, 132));
    }
  } else if (!k.trousers) {
    // Shorts or a swimsuit bottom.
    QPainterPath shorts;
    shorts.moveTo(35, 110);
    shorts.lineTo(65, 110);
    shorts.lineTo(67, 126);
    shorts.lineTo(51, 127);
    shorts.lineTo(50, 122);
    shorts.lineTo(49, 127);
    shorts.lineTo(33, 126);
    shorts.closeSubpath();
    Shape(p, shorts, Shade(110, 127, k.bottom), Outline(k.bottom));
  }
  QPainterPath top = torso;
  if (o == Outfit::Swimsuit) {
    // One-piece with a frill: narrow straps, the rest is the body.
    top = QPainterPath();
    top.moveTo(38, 92);
    top.quadTo(50, 96, 62, 92);
    top.lineTo(66, 118);
    top.lineTo(34, 118);
    top.closeSubpath();
    // The swimsuit replaces `top` with a smaller shape, so the full torso has to be painted in
    // skin colour first; otherwise the shoulders would be missing above it.
    Shape(p, torso, Shade(84, 118, c.skin), Outline(c.skin));
  }
  Shape(p, top, Shade(84, 118, k.top), Outline(k.top));
  p.save();
  // Keeps the patterns inside the garment. The clip follows `top`, not the torso, so the dots of
  // the swimsuit stay off the skin.
  p.setClipPath(top);
  switch (o) {
    case Outfit::Swimsuit: {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(255, 255, 255, 220));
      for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 6; ++x) {
          // Odd rows are shifted by 3 units, about half the 6.5 between dots, which staggers the
          // pattern.
          p.drawEllipse(QPointF(34 + x * 6.5 + (y % 2) * 3, 96 + y * 5.5), 1.5, 1.5);
        }
      }
      break;
    }
    case Outfit::Gakuran:
    case Outfit::ChinaSuit: {
      p.setPen(Ink(k.top.lighter(170)));
      p.drawLine(QPointF(50, 86), QPointF(50, 118));
      // Both jackets fasten at the same three heights, the Chinese one with bars in the cuff
      // colour and the school one with round buttons.
      for (qreal y : {92.0, 100.0, 108.0}) {
        if (o == Outfit::ChinaSuit) {
          p.setPen(QPen(k.cuff, 1.4));
          p.drawLine(QPointF(45, y), QPointF(55, y));
        } else {
          Shape(p, Oval(QPointF(50, y), 1.6, 1.6), QColor(240, 200, 80), QColor(120, 90, 20));
        }
      }
      break;
    }
    case Outfit::Happi:
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::white);
      p.drawPolygon(QPolygonF({{42, 84}, {46, 84}, {52, 118}, {48, 118}}));
      p.drawPolygon(QPolygonF({{58, 84}, {54, 84}, {52, 118}, {56, 118}}));
      break;
    case Outfit::SkiWear:
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::white);
      p.drawRect(QRectF(30, 100, 40, 4));
      p.setPen(Ink(k.top.darker(160)));
      p.drawLine(QPointF(50, 84), QPointF(50, 118));
      break;
    case Outfit::Gym:
      p.setPen(Ink(QColor(30, 50, 130)));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QPointF(50, 84), 6, 3);
      p.setBrush(Qt::white);
      Shape(p, Box(QRectF(42, 98, 16, 8), 1), Qt::white, QColor(30, 50, 130));
      break;
    case Outfit::WinterCoat:
      p.setPen(Ink(k.top.darker(150)));
      p.drawLine(QPointF(50, 86), QPointF(50, 118));
      for (qreal y : {96.0, 106.0}) {
        Shape(p, Oval(QPointF(46, y), 1.6, 1.6), QColor(120, 80, 50), QColor(60, 40, 20));
        Shape(p, Oval(QPointF(54, y), 1.6, 1.6), QColor(120, 80, 50), QColor(60, 40, 20));
      }
      break;
    default:
      break;
  }
  p.restore();
  // Collars wait until the clip is dropped, because they rise above the shoulder line or cover the
  // edge of the top. The sailor collar has a form for each side, the casual opening is left out
  // from behind, and the standing collar is the same in both views.
  if (o == Outfit::SailorUniform) {
    SailorCollarFront(p, c.skin, kNavy, back);
  } else if (o == Outfit::Casual && !back) {
    QPainterPath v;
    v.moveTo(44, 84);
    v.lineTo(56, 84);
    v.lineTo(50, 92);
    v.closeSubpath();
    Shape(p, v, c.skin.darker(106), Outline(c.skin));
  } else if (o == Outfit::Gakuran || o == Outfit::ChinaSuit) {
    Shape(p, Box(QRectF(43, 81, 14, 5), 1), k.top.darker(110), Outline(k.top));
  }
}

// Finds a bent elbow from the two ends of the arm: the midpoint, pushed sideways by 18 percent of
// the arm's length but by 6 units at most. From shoulder (36, 90) to hand (30, 112) the length is
// 22.8 and the push 4.1, which gives about (29, 99.9). The limit takes effect at lengths above
// 33.3.
QPointF Elbow(QPointF shoulder, QPointF hand) {
  const QPointF mid = (shoulder + hand) / 2;
  const QPointF d = hand - shoulder;
  QPointF n(-d.y(), d.x());
  const qreal len = std::hypot(n.x(), n.y());
  // With the hand on the shoulder there is no direction to bend in, and dividing by the length
  // would fail.
  if (len < 1e-6) {
    return mid;
  }
  n /= len;
  // Bend outward, away from the body's middle.
  if ((mid + n - QPointF(50, 100)).manhattanLength() <
      (mid - n - QPointF(50, 100)).manhattanLength()) {
    n = -n;
  }
  return mid + n * std::min(6.0, len * 0.18);
}

// The arm is a bent line stroked to a thick round shape, with cuff and hand laid over its end.
// Shoulder and hand must already be widened for the build; `build` sets just the thickness here,
// and through its square root, so a build of 1.45 makes the arm 9.0 instead of 7.5 units wide.
void Arm(QPainter& p, const Character& c, const Clothes& k, QPointF shoulder, QPointF hand,
         qreal build) {
  const QPointF elbow = Elbow(shoulder, hand);
  QPainterPath line(shoulder);
  line.lineTo(elbow);
  line.lineTo(hand);
  QPainterPathStroker st;
  st.setCapStyle(Qt::RoundCap);
  st.setJoinStyle(Qt::RoundJoin);
  st.setWidth(7.5 * std::sqrt(build));
  const QPainterPath arm = st.createStroke(line).simplified();
  if (k.bare_arms) {
    Shape(p, arm, c.skin, Outline(c.skin));
  } else {
    Shape(p, arm, k.sleeve, Outline(k.sleeve));
    // Cuff just above the hand.
    const QPointF d = hand - elbow;
    const qreal len = std::hypot(d.x(), d.y());
    // A very short forearm gives no usable direction, so it gets no cuff. Otherwise the cuff lies
    // between 4.5 and 2.5 units before the hand, and the hand painted next covers its front edge.
    if (len > 3) {
      const QPointF u = d / len;
      Shape(p, Limb(hand - u * 4.5, hand - u * 2.5, 8 * std::sqrt(build)), k.cuff, Outline(k.cuff));
    }
  }
  Shape(p, Oval(hand, 4.2 * std::sqrt(build), 4.2 * std::sqrt(build)), c.skin, Outline(c.skin));
}

}  // namespace

// Draws the whole figure into the box and returns where its head, hands, mouth, top and feet ended
// up, so that a caller can attach things to them. The painter's state is saved at the start and
// restored before the return.
Anchors DrawChibi(QPainter& p, QRectF box, const Character& c, const Look& look) {
  // The height alone sets the size; the width of the box is used for centring and does not limit
  // the figure. A box 300 high centred on x = 160 gives scale 2 and an origin at 160 - 100 = 60,
  // so design x = 50 falls on 160.
  const qreal scale = box.height() / 150.0;
  const QPointF origin(box.center().x() - 50 * scale, box.top());
  p.save();
  Prepare(p);
  p.translate(origin);
  p.scale(scale, scale);
  const bool mirrored = look.view == View::Left;
  if (mirrored) {
    // Maps x to 100 - x, which turns the right-facing drawing into a left-facing one. It flips the
    // whole figure, hands and ornaments included, so the hand called left then appears on the
    // right.
    p.translate(100, 0);
    p.scale(-1, 1);
  }

  const Outfit outfit = look.outfit.value_or(c.outfit);
  const Clothes k = ClothesFor(outfit, c);

  // Hands at rest beside the body. The poses below replace one or both, so a pose that names one
  // hand leaves the other hanging. As elsewhere, left is the left of the unmirrored design.
  QPointF lhand(30, 112);
  QPointF rhand(70, 112);
  switch (look.arms) {
    case Arms::Down:
      break;
    case Arms::WaveRight:
      rhand = QPointF(84, 64);
      break;
    case Arms::Cheer:
      lhand = QPointF(18, 66);
      rhand = QPointF(82, 66);
      break;
    case Arms::HoldFront:
      lhand = QPointF(42, 104);
      rhand = QPointF(58, 104);
      break;
    case Arms::PointRight:
      rhand = QPointF(94, 90);
      break;
    case Arms::Spread:
      lhand = QPointF(10, 96);
      rhand = QPointF(90, 96);
      break;
    case Arms::HipsAndPoint:
      lhand = QPointF(34, 110);
      rhand = QPointF(92, 70);
      break;
    case Arms::Custom:
      lhand = look.left_hand;
      rhand = look.right_hand;
      break;
  }

  const bool back = look.view == View::Back || look.view == View::BackLookingRight;
  // Long hair hangs behind the body; seen from the back it covers it instead.
  if (!back) {
    HairBehind(p, c, look.view);
  }
  p.save();
  // Scales the body sideways about x = 50 and leaves its height alone. The block ends before arms,
  // scarf and head, which therefore keep their proportions at any build.
  p.translate(50, 0);
  p.scale(c.build, 1);
  p.translate(-50, 0);
  const QPointF ls(36, 90);
  const QPointF rs(64, 90);
  LegsAndFeet(p, c, k, look);
  Body(p, c, k, outfit, look);
  p.restore();
  // Applies the same widening to single points, so the arms meet the broadened shoulders without
  // their strokes being stretched. With build 1.45 the left shoulder moves from 36 to 50 - 14 ×
  // 1.45 = 29.7.
  auto widen = [&](QPointF pt) { return QPointF(50 + (pt.x() - 50) * c.build, pt.y()); };
  Arm(p, c, k, widen(ls), widen(lhand), c.build);
  Arm(p, c, k, widen(rs), widen(rhand), c.build);
  // The scarf comes after the arms and before the head, so the chin, which reaches down to about
  // 83, overlaps its upper edge at 79.
  if (look.scarf) {
    Shape(p, Box(QRectF(36, 79, 28, 9), 4),
          Vertical(79, 88, QColor(230, 60, 70), QColor(170, 30, 40)), QColor(100, 20, 30));
    Shape(p, Box(QRectF(54, 84, 8, 18), 2), QColor(200, 40, 50), QColor(100, 20, 30));
  }
  if (back) {
    HairBehind(p, c, View::Back);
    // The body is seen from behind but the head is turned, so the profile goes over the hair that
    // was just painted.
    if (look.view == View::BackLookingRight) {
      HeadProfile(p, c, look);
    } else {
      HeadBack(p, c);
    }
  } else if (look.view == View::Front) {
    HeadFront(p, c, look);
  } else {
    HeadProfile(p, c, look);
  }
  // Has to be read before the restore, which discards the scaling and mirroring. It also holds
  // whatever transform the painter came with, so the mapped points share the box's coordinates
  // when the caller had set none.
  const QTransform t = p.transform();
  p.restore();

  Anchors a;
  a.head = t.map(QPointF(50, 50));
  a.head_radius = 33 * scale;
  // The hands are widened exactly as for Arm, so the anchors hit the drawn hands at any build; the
  // mapping through t then takes care of a mirrored figure.
  a.left_hand = t.map(widen(lhand));
  a.right_hand = t.map(widen(rhand));
  a.mouth = t.map(QPointF(50, 74));
  a.top = t.map(QPointF(50, 9));
  a.feet = t.map(QPointF(50, 147));
  return a;
}

}  // namespace assets
