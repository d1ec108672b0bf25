/*
 * Paints the game's pictures with QPainter: mascot, road, runner, dog, title, icons, confession
 * scenes and staff-roll backgrounds. Each public function takes a painter and the picture's size,
 * calls Prepare before anything else, then paints back to front, so moving a statement changes
 * what covers what. Local helpers build the parts that recur, while people come from DrawChibi,
 * steered by a Look that sets view, face and limbs. Many positions are fixed pixels, so a
 * different size does not simply rescale a picture. Scattered details use constant or index-based
 * seeds, and the pen and brush are left changed for the caller.
 */
#include "assets/layout.h"

#include "assets/character.h"
#include "assets/paint.h"
#include "assets/props.h"
#include "assets/scenery.h"

#include <QtMath>

namespace assets {
namespace {

// The road's asphalt: flat, so that the runner's strip blends into it.
const QColor kAsphalt(104, 106, 116);

// Builds the creature around centre c, with nearly every offset a fraction of the radii rx and ry,
// so one routine serves the sprite and both program icons. Pen widths such as 1.4 and 1.1 are the
// exception: they don't follow the radii, so lines look heavier on a small mascot.
void MascotBody(QPainter& p, QPointF c, qreal rx, qreal ry, bool hopping) {
  // "Pote": a round little potato-yellow creature with a sprout on its head.
  const QColor body(255, 212, 90);
  const QColor ink(120, 70, 20);
  // Feet go first so that the body covers their upper part. They reach 0.95 + 0.16 = 1.11 ry below
  // c, which a caller must leave room for when the mascot stands.
  if (!hopping) {
    for (int side : {-1, 1}) {
      Shape(p, Oval(c + QPointF(side * rx * 0.45, ry * 0.95), rx * 0.28, ry * 0.16),
            QColor(240, 150, 60), ink);
    }
  }
  // The highlight sits up and to the left, the same side as the white glint in the open eyes.
  QRadialGradient g(c + QPointF(-rx * 0.35, -ry * 0.4), rx * 1.5);
  g.setColorAt(0, body.lighter(125));
  g.setColorAt(1, body.darker(118));
  Shape(p, Oval(c, rx, ry), g, ink);
  // Sprout.
  QPainterPath leaf;
  const QPointF top = c + QPointF(0, -ry);
  leaf.moveTo(top);
  leaf.quadTo(top + QPointF(-rx * 0.1, -ry * 0.5), top + QPointF(rx * 0.45, -ry * 0.45));
  leaf.quadTo(top + QPointF(rx * 0.3, -ry * 0.1), top);
  Shape(p, leaf, QColor(110, 200, 80), QColor(30, 90, 30));
  // Face.
  const qreal eye_dy = hopping ? -ry * 0.12 : -ry * 0.05;
  for (int side : {-1, 1}) {
    const QPointF e = c + QPointF(side * rx * 0.36, eye_dy);
    if (hopping) {
      QPainterPath happy;
      // Both ends lie below the control point, so the stroke arches upward into a closed, smiling
      // eye.
      happy.moveTo(e + QPointF(-rx * 0.14, ry * 0.05));
      happy.quadTo(e + QPointF(0, -ry * 0.2), e + QPointF(rx * 0.14, ry * 0.05));
      p.setPen(QPen(QColor(60, 30, 10), 1.4, Qt::SolidLine, Qt::RoundCap));
      p.setBrush(Qt::NoBrush);
      p.drawPath(happy);
    } else {
      Shape(p, Oval(e, rx * 0.13, ry * 0.19), QColor(50, 30, 20), QColor(50, 30, 20));
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::white);
      p.drawEllipse(e + QPointF(-rx * 0.04, -ry * 0.07), rx * 0.05, rx * 0.05);
    }
    // Either eye branch leaves its own pen and brush behind. Without this reset the cheeks would
    // be outlined after a happy eye and opaque white after an open one.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 120, 110, 150));
    p.drawEllipse(c + QPointF(side * rx * 0.6, ry * 0.2), rx * 0.16, ry * 0.1);
  }
  QPainterPath mouth;
  mouth.moveTo(c + QPointF(-rx * 0.12, ry * 0.22));
  // A quadratic curve gets only halfway to its control point. With ends at 0.22 ry, the standing
  // mouth dips to (0.22 + 0.36) / 2 = 0.29 ry and the hopping one to 0.36 ry.
  mouth.quadTo(c + QPointF(0, ry * (hopping ? 0.5 : 0.36)), c + QPointF(rx * 0.12, ry * 0.22));
  if (hopping) {
    // Closing the path joins the corners with a straight upper lip, turning the curve into an open
    // mouth that can be filled.
    mouth.closeSubpath();
    Shape(p, mouth, QColor(200, 60, 60), QColor(60, 30, 10));
  } else {
    p.setPen(QPen(QColor(60, 30, 10), 1.1, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mouth);
  }
}

// Only the centre x and the top of area place the figure; its width and height are ignored. A head
// 66 units wide goes with a figure 150 tall, so head_px 48 gives h = 48 / 66 * 150, about 109, and
// a box about 73 wide. The figure can thus run well below area.
void Bust(QPainter& p, QRectF area, Who who, Face face, qreal head_px) {
  // Head about head_px wide; the figure is cropped at the waist by the caller's clip.
  const qreal h = head_px / 66.0 * 150.0;
  Look l;
  l.face = face;
  l.arms = Arms::HoldFront;
  DrawChibi(p, QRectF(area.center().x() - h / 3, area.top(), h * 2 / 3, h), Cast(who), l);
}

// Scatters count petals with their centres inside r, so a petal on the border can stick out by up
// to 1.8. A count of zero draws nothing. The outer save and restore give the caller back its pen,
// brush and transform.
void Petals(QPainter& p, QRectF r, int count, uint32_t seed) {
  Rng rng(seed);
  p.save();
  p.setPen(Ink(QColor(220, 120, 150)));
  for (int i = 0; i < count; ++i) {
    p.setBrush(QColor(255, 200, 216));
    const QPointF c(rng.Real(r.left(), r.right()), rng.Real(r.top(), r.bottom()));
    // Saved for each petal, because translate and rotate add to the current transform and would
    // otherwise pile up from one petal to the next.
    p.save();
    p.translate(c);
    // An ellipse looks the same after half a turn, so 0 to 180 degrees covers every orientation.
    p.rotate(rng.Real(0, 180));
    p.drawEllipse(QPointF(0, 0), 1.8, 1.1);
    p.restore();
  }
  p.restore();
}

// Takes its horizontal place from r.left(): the trunk fills roughly the first 44 pixels, and only
// the crown spreads over the full width. The crown is painted last to hide the flat top of the
// trunk.
void LegendaryTree(QPainter& p, QRectF r) {
  // A huge old tree: thick trunk on the left, canopy over the top.
  QPainterPath trunk;
  trunk.moveTo(r.left() - 4, r.bottom());
  trunk.cubicTo(r.left() + 10, r.bottom() - 20, r.left() + 6, r.top() + 30, r.left() + 14, r.top());
  trunk.lineTo(r.left() + 36, r.top());
  trunk.cubicTo(r.left() + 28, r.top() + 30, r.left() + 30, r.bottom() - 24, r.left() + 44,
                r.bottom());
  trunk.closeSubpath();
  Shape(p, trunk, Horizontal(r.left(), r.left() + 44, QColor(150, 100, 60), QColor(80, 50, 30)),
        QColor(50, 30, 16));
  p.setPen(Ink(QColor(70, 44, 24)));
  for (int i = 0; i < 5; ++i) {
    // Five bark strokes spread evenly down the trunk. For a height of 120 they start at 10, 30,
    // 50, 70 and 90 below the top.
    const qreal y = r.top() + 10 + i * (r.height() - 20) / 5;
    p.drawLine(QPointF(r.left() + 16, y), QPointF(r.left() + 22, y + 6));
  }
  // The constant seed keeps the crown's shape the same from one picture to the next, so the tree
  // is recognisable behind each character.
  Rng rng(77);
  QPainterPath crown;
  for (int i = 0; i < 12; ++i) {
    // All the puffs go into one path, so a single gradient spans the crown instead of restarting
    // in each puff.
    crown.addEllipse(QPointF(r.left() + rng.Real(-10, r.width()), r.top() + rng.Real(-12, 6)),
                     rng.Real(12, 20), rng.Real(8, 12));
  }
  QRadialGradient g(QPointF(r.center().x(), r.top() - 10), r.width());
  g.setColorAt(0, QColor(255, 200, 220));
  g.setColorAt(1, QColor(230, 130, 170));
  Shape(p, Merged(crown), g, QColor(170, 80, 110));
}

}  // namespace

// Standing, the feet end at 0.52 + 1.11 * 0.36, about 0.92 of the height. Hopping, the body is
// narrower and its underside stops at 0.80, which leaves a gap above the shadow.
void DrawMascot(QPainter& p, QSize size, bool hopping) {
  Prepare(p);
  const qreal w = size.width();
  const qreal h = size.height();
  if (hopping) {
    // Stretched upward, feet tucked, with motion marks and a ground shadow.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 50));
    p.drawEllipse(QPointF(w / 2, h - 2.5), w * 0.22, 1.8);
    MascotBody(p, QPointF(w / 2, h * 0.44), w * 0.33, h * 0.36, true);
    p.setPen(QPen(QColor(255, 240, 150), 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3, h * 0.5), QPointF(6, h * 0.62));
    p.drawLine(QPointF(w - 3, h * 0.5), QPointF(w - 6, h * 0.62));
  } else {
    MascotBody(p, QPointF(w / 2, h * 0.52), w * 0.4, h * 0.36, false);
  }
}

// The hands set in the Look are in the figure's own units, not pixels: x 82 would lie outside a
// box 54 pixels wide. The stick therefore starts from the hand position that DrawChibi returns,
// and the figure has to be drawn before it.
void DrawPointerGirl(QPainter& p, QSize size, bool raised) {
  Prepare(p);
  Look l;
  l.face = raised ? Face::Happy : Face::Smile;
  l.arms = Arms::Custom;
  l.left_hand = QPointF(32, 112);
  l.right_hand = raised ? QPointF(82, 70) : QPointF(70, 110);
  // Same place in both poses; the raised one only adds room on the right for the stick.
  const QRectF box(-6, 2, 54, std::min(size.height(), 88) - 4);
  Anchors a = DrawChibi(p, box, Cast(Who::Yukari), l);
  // Raised, the stick points up and to the right; lowered, it hangs almost straight down from the
  // hand.
  const QPointF tip = raised ? a.right_hand + QPointF(14, -20) : a.right_hand + QPointF(4, 12);
  p.setPen(QPen(QColor(200, 150, 80), 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(a.right_hand, tip);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 80, 80));
  p.drawEllipse(tip, 1.4, 1.4);
  if (raised) {
    Sparkle(p, tip + QPointF(2, -2), 3.5, QColor(255, 240, 120));
  }
}

// Lays grass over the whole picture first, then covers the middle with the road. The verges are 22
// pixels wide on each side including a 3 pixel kerb, which leaves 19 for plants.
void DrawRoad(QPainter& p, QSize size) {
  Prepare(p);
  const qreal w = size.width();
  const qreal h = size.height();
  p.fillRect(QRectF(0, 0, w, h), QColor(110, 180, 80));
  Rng rng(9);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 160; ++i) {
    p.setBrush(QColor(70, 150, 60, 150));
    p.drawEllipse(QPointF(rng.Real(0, w), rng.Real(0, h)), 1.2, 0.8);
  }
  // For a width of 200 the road runs from x 22 to x 178. The kerb is a rectangle 3 pixels wider on
  // each side, and the asphalt painted over it leaves just the two strips visible.
  const QRectF road(22, 0, w - 44, h);
  // Kerbs, then asphalt.
  p.fillRect(road.adjusted(-3, 0, 3, 0), QColor(220, 220, 216));
  p.fillRect(road, kAsphalt);
  p.setPen(QPen(QColor(150, 150, 150), 1));
  p.drawLine(QPointF(road.left() - 3, 0), QPointF(road.left() - 3, h));
  p.drawLine(QPointF(road.right() + 3, 0), QPointF(road.right() + 3, h));
  // Edge lines and a dashed centre line.
  p.setPen(QPen(QColor(245, 245, 240), 1.5));
  p.drawLine(QPointF(road.left() + 2.5, 0), QPointF(road.left() + 2.5, h));
  p.drawLine(QPointF(road.right() - 2.5, 0), QPointF(road.right() - 2.5, h));
  // Dashes of 12 pixels with gaps of 12, starting at y 4: 4 to 16, 28 to 40, and so on.
  for (qreal y = 4; y < h; y += 24) {
    p.fillRect(QRectF(road.center().x() - 1, y, 2, 12), QColor(250, 230, 120));
  }
  // Trees and flowers along the verges.
  for (int i = 0; i < 6; ++i) {
    const qreal y = 20 + i * 40;
    for (qreal x : {8.0, w - 8}) {
      QRadialGradient g(QPointF(x - 2, y - 2), 10);
      g.setColorAt(0, QColor(120, 210, 90));
      g.setColorAt(1, QColor(40, 120, 50));
      // The x < 20 test picks out the left column. Right-hand trees sit 20 lower, half the 40
      // pixel spacing, so the two rows alternate: 20, 60, 100 on the left against 40, 80, 120 on
      // the right.
      Shape(p, Oval(QPointF(x, y + (x < 20 ? 0 : 20)), 9, 9), g, QColor(20, 70, 30));
    }
  }
  for (int i = 0; i < 12; ++i) {
    // The ranges keep flower centres on the verge, short of the kerb that begins at x 19, and
    // likewise on the right.
    Flower(p, QPointF(rng.Real(2, 18), rng.Real(0, h)), 2.4, QColor(255, 200, 220));
    Flower(p, QPointF(rng.Real(w - 18, w - 2), rng.Real(0, h)), 2.4, QColor(255, 240, 140));
  }
}

// Frames 0 and 1 are the two strides of the run, and any value from 2 up gives the fall. The
// background is opaque asphalt, so the strip covers whatever lies beneath it.
void DrawRunner(QPainter& p, QSize size, int frame) {
  Prepare(p);
  const qreal w = size.width();
  const qreal h = size.height();
  p.fillRect(QRectF(0, 0, w, h), kAsphalt);
  if (frame < 2) {
    // Opposite arm and leg forward; the raised knee shortens one leg.
    const bool a = frame == 0;
    Look l;
    l.face = Face::Shout;
    l.arms = Arms::Custom;
    l.legs = Legs::Custom;
    l.sweat = true;
    l.left_hand = a ? QPointF(26, 92) : QPointF(34, 116);
    l.right_hand = a ? QPointF(66, 116) : QPointF(74, 92);
    l.left_foot = a ? QPointF(40, 133) : QPointF(40, 146);
    l.right_foot = a ? QPointF(60, 146) : QPointF(60, 133);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawEllipse(QPointF(w / 2, h - 4), 11, 2.5);
    // The second stride is drawn 1.5 pixels higher, which makes the runner bob as the frames
    // alternate.
    DrawChibi(p, QRectF(0, h - 56 - (a ? 0 : 1.5), w, 54), Cast(Who::Player), l);
    // Dust kicked up.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 220, 220, 150));
    // Dust appears beside the lower foot: on the right in frame 0, where the right foot is at 146,
    // and on the left in frame 1. The second puff is 3 pixels further in and 4 higher.
    const qreal dx = a ? w - 6 : 6;
    p.drawEllipse(QPointF(dx, h - 6), 3, 2);
    p.drawEllipse(QPointF(dx + (a ? -3 : 3), h - 10), 2, 1.5);
  } else {
    // Fallen flat on his face, head toward us, arms flung forward.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawEllipse(QPointF(w / 2, h - 24), 14, 22);
    Look l;
    // The back view hides the face, which is against the ground.
    l.view = View::Back;
    l.arms = Arms::Custom;
    l.left_hand = QPointF(24, 64);
    l.right_hand = QPointF(76, 64);
    p.save();
    // The origin moves to the middle of the body before the half turn, and the box is centred on
    // it, so the figure turns in place. It covers h - 58 to h - 2 with the head at the bottom.
    p.translate(w / 2, h - 30);
    p.rotate(180);
    DrawChibi(p, QRectF(-w / 2, -28, w, 56), Cast(Who::Player), l);
    p.restore();
    // Drawn after the restore, so its position is in upright picture coordinates, at the head end.
    Dizzy(p, QPointF(w / 2, h - 6), 10);
    p.setBrush(QColor(220, 220, 220, 160));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(4, h - 14), 3, 2);
    p.drawEllipse(QPointF(w - 4, h - 16), 3, 2);
  }
}

// Only the background follows size; the dog has fixed coordinates in an area about 34 by 29
// pixels. Legs come before the body, which hides their tops, and the head, snout and collar come
// after it.
void DrawDog(QPainter& p, QSize size) {
  Prepare(p);
  p.fillRect(QRectF(QPointF(0, 0), QSizeF(size)), kAsphalt);
  const QColor fur(240, 220, 180);
  const QColor ink(110, 70, 30);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 50));
  p.drawEllipse(QPointF(17, 27), 13, 2);
  // A small white-and-tan dog barking at us, facing left.
  for (qreal x : {9.0, 13.0, 21.0, 25.0}) {
    Shape(p, Limb(QPointF(x, 18), QPointF(x, 26), 3.6), fur, ink);
  }
  Shape(p, Oval(QPointF(18, 17), 10, 6), Vertical(11, 23, fur.lighter(110), fur.darker(110)), ink);
  QPainterPath tail;
  tail.moveTo(27, 15);
  tail.quadTo(33, 12, 31, 5);
  tail.quadTo(30, 11, 26, 13);
  Shape(p, tail, fur, ink);
  Shape(p, Oval(QPointF(9, 10), 7, 6.5), Vertical(3, 17, fur.lighter(110), fur), ink);
  Shape(p, Oval(QPointF(4, 12.5), 3.6, 2.6), QColor(255, 245, 230), ink);
  QPainterPath ear;
  ear.moveTo(10, 4.5);
  ear.quadTo(16, 2, 15, 11);
  ear.quadTo(12, 8, 10, 4.5);
  Shape(p, ear, QColor(190, 130, 70), ink);
  Shape(p, Oval(QPointF(1.8, 11.5), 1.3, 1.1), Qt::black, Qt::black);
  Shape(p, Oval(QPointF(7, 9), 1.1, 1.4), Qt::black, Qt::black);
  Shape(p, Box(QRectF(11, 15, 3, 4), 1), QColor(220, 40, 40), QColor(120, 20, 20));
  p.setPen(QPen(QColor(255, 255, 255), 1, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(0.5, 3), QPointF(2, 6));
  p.drawLine(QPointF(4, 1), QPointF(4.5, 4));
}

// One stage of a turn on the spot, with frame used directly as an index, so it must be 0 to 4. The
// happy face belongs to frame 1, the front view.
void DrawTurning(QPainter& p, QSize size, int frame) {
  Prepare(p);
  const qreal w = size.width();
  const qreal h = size.height();
  QRadialGradient g(QPointF(w / 2, h * 0.45), w * 0.8);
  g.setColorAt(0, QColor(255, 250, 240));
  g.setColorAt(1, QColor(250, 214, 226));
  p.fillRect(QRectF(0, 0, w, h), g);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 150, 170, 90));
  p.drawEllipse(QPointF(w / 2, h - 6), 34, 5);
  const View views[] = {View::Left, View::Front, View::Right, View::Back, View::BackLookingRight};
  Look l;
  l.view = views[frame];
  l.face = frame == 1 ? Face::Happy : Face::Smile;
  DrawChibi(p, QRectF(0, 4, w, h - 8), Cast(Who::Saki), l);
}

// Scenery and figures sit at fixed positions that fill a picture about 320 wide; only the sky,
// hills and petals take the width from size. The lettering comes after the heroines, so it stays
// readable where they meet.
void DrawTitle(QPainter& p, QSize size) {
  Prepare(p);
  const qreal w = size.width();
  const qreal h = size.height();
  Sky(p, QRectF(0, 0, w, h), QColor(90, 160, 245), QColor(220, 240, 255));
  Sun(p, QPointF(280, 36), 16, QColor(255, 250, 210), QColor(255, 250, 230));
  Cloud(p, QPointF(50, 40), 70);
  Cloud(p, QPointF(230, 80), 50);
  // The school on a hill, the legendary tree beside it.
  Hills(p, QRectF(0, 110, w, 60), QColor(120, 200, 100), QColor(160, 220, 140), 4);
  Shape(p, Box(QRectF(100, 104, 130, 40)),
        Vertical(104, 144, QColor(250, 248, 240), QColor(214, 208, 196)), QColor(120, 110, 100));
  // The tower's box ends at y 108, 4 pixels into the main block that starts at 104, so no sky
  // shows between them. The windows begin just beneath it at 110.
  Shape(p, Box(QRectF(150, 88, 30, 20)),
        Vertical(88, 108, QColor(250, 248, 240), QColor(214, 208, 196)), QColor(120, 110, 100));
  Clock(p, QPointF(165, 97), 6, 8, 30);
  for (int r = 0; r < 2; ++r) {
    for (int i = 0; i < 9; ++i) {
      Shape(p, Box(QRectF(106 + i * 14, 110 + r * 14, 8, 8)), QColor(150, 200, 240),
            QColor(80, 100, 130));
    }
  }
  Tree(p, QPointF(262, 150), 70, QColor(240, 150, 190), 44);
  Petals(p, QRectF(0, 0, w, h), 40, 45);
  // The four heroines, side by side.
  const Who girls[] = {Who::Onna, Who::Yukari, Who::Saki, Who::Tako};
  const Face faces[] = {Face::Smirk, Face::Sleepy, Face::Wink, Face::Joy};
  const Arms arms[] = {Arms::Down, Arms::HoldFront, Arms::WaveRight, Arms::Cheer};
  for (int i = 0; i < 4; ++i) {
    Look l;
    l.face = faces[i];
    l.arms = arms[i];
    // Boxes are 84 wide at a step of 78, so neighbours overlap by 6 pixels and later girls lie
    // over earlier ones. Odd positions stand 6 pixels higher.
    DrawChibi(p, QRectF(8 + i * 78, 118 - (i % 2) * 6, 84, 126), Cast(girls[i]), l);
  }
  // Playful lettering: each kana its own colour, bobbing and tilted.
  const QString title = QStringLiteral("ぽてぺりあ");
  // Indexed by the position in title, so a longer title needs more colours here.
  const QColor colors[] = {QColor(255, 110, 90), QColor(255, 180, 40), QColor(250, 110, 170),
                           QColor(90, 180, 240), QColor(120, 200, 90)};
  const QFont font = JpFont(58);
  for (int i = 0; i < title.size(); ++i) {
    const QPointF c(46 + i * 57, 58 + (i % 2 ? 8 : -6));
    p.save();
    p.translate(c);
    p.rotate(i % 2 ? 8 : -8);
    QPainterPath glyph;
    glyph.addText(QPointF(0, 0), font, title.mid(i, 1));
    const QRectF b = glyph.boundingRect();
    // addText places the glyph by its baseline. Moving the centre of its bounds to the origin
    // makes it tilt about its own middle and land exactly on c.
    glyph.translate(-b.center());
    p.setBrush(Qt::NoBrush);
    // Four passes from wide to narrow: an offset dark shadow, a white halo, a darker rim and the
    // fill. Strokes straddle the outline, so the fill must come last to cover their inner halves.
    p.setPen(QPen(QColor(60, 30, 60), 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(glyph.translated(2, 3));
    p.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(glyph);
    p.setPen(QPen(colors[i].darker(160), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(glyph);
    p.setPen(Qt::NoPen);
    // b still holds the bounds from before the glyph was centred, so the centre is subtracted
    // here. Bounds from -50 to 2 have their centre at -24 and give a gradient from -26 to 26.
    p.setBrush(Vertical(b.top() - b.center().y(), b.bottom() - b.center().y(),
                        colors[i].lighter(135), colors[i]));
    p.drawPath(glyph);
    p.restore();
  }
  Sparkle(p, QPointF(22, 22), 7, QColor(255, 250, 160));
  Sparkle(p, QPointF(300, 92), 6, QColor(255, 250, 160));
  Heart(p, QPointF(160, 18), 10, QColor(255, 100, 150));
}

// Everything scales from the width alone, so the icon is meant to be square. Level 0 or less shows
// the plain face, and anything above 2 gets the longest drip.
void DrawLevelIcon(QPainter& p, QSize size, int level) {
  Prepare(p);
  const qreal s = size.width();
  const QColor blue(40, 80, 220);
  const QPointF c(s / 2, s * 0.46);
  const qreal r = s * 0.4;
  p.setPen(QPen(blue, 1.6));
  p.setBrush(QColor(255, 255, 255));
  p.drawEllipse(c, r, r);
  p.setPen(Qt::NoPen);
  p.setBrush(blue);
  p.drawEllipse(c + QPointF(-r * 0.38, -r * 0.18), r * 0.12, r * 0.2);
  p.drawEllipse(c + QPointF(r * 0.38, -r * 0.18), r * 0.12, r * 0.2);
  // Qt measures arc angles in sixteenths of a degree, anticlockwise from three o'clock. The nose
  // goes from -90 through 180 degrees, bulging to the right, and the mouth from 200 through 140,
  // along the bottom of its ellipse.
  p.setPen(QPen(blue, 1.3, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Nose, and a mouth set a little left so the drip hangs beside it.
  p.drawArc(QRectF(c.x() - r * 0.04, c.y() - r * 0.02, r * 0.2, r * 0.18), -90 * 16, 180 * 16);
  p.drawArc(QRectF(c.x() - r * 0.42, c.y() + r * 0.3, r * 0.46, r * 0.3), 200 * 16, 140 * 16);
  if (level > 0) {
    // The drip hangs from the nose; at level 3 it reaches past the chin.
    const qreal len = level == 1 ? r * 0.28 : level == 2 ? r * 0.62 : r * 1.2;
    const QPointF nose = c + QPointF(r * 0.24, r * 0.14);
    QPainterPath drip;
    drip.moveTo(nose + QPointF(-1.3, 0));
    drip.lineTo(nose + QPointF(-1.3, len));
    // Sweeps from the left side under the bottom to the right. The arc is 4.4 wide against 2.6 at
    // the nose, which swells the end into a drop.
    drip.arcTo(QRectF(nose.x() - 2.2, nose.y() + len - 2.2, 4.4, 4.4), 180, 180);
    drip.lineTo(nose + QPointF(1.3, 0));
    drip.closeSubpath();
    Shape(p, drip,
          Vertical(nose.y(), nose.y() + len + 2, QColor(170, 250, 255), QColor(40, 210, 240)),
          QColor(0, 140, 180));
  }
}

// who must be 0 to 4, as it indexes the cast directly. It is also added to the values passed to
// the hills and petals, so the backdrop varies between characters while the tree stays the same.
void DrawConfession(QPainter& p, QSize size, int who) {
  Prepare(p);
  const qreal w = size.width();
  const qreal h = size.height();
  Sky(p, QRectF(0, 0, w, h), QColor(250, 160, 120), QColor(255, 226, 190));
  Hills(p, QRectF(0, 50, w, 20), QColor(150, 170, 110), QColor(190, 190, 140), 31 + who);
  LegendaryTree(p, QRectF(-6, 0, w + 12, h));
  Petals(p, QRectF(0, 0, w, h), 18, 60 + who);
  // This order belongs to this picture alone; the title and the staff roll list their characters
  // differently, so indices can't be carried over.
  const Who cast[] = {Who::Saki, Who::Tako, Who::Yukari, Who::Onna, Who::Kinoshita};
  const Face face = who == 3 ? Face::Smirk : who == 4 ? Face::Blush : Face::Blush;
  Bust(p, QRectF(30, 6, 80, 74), cast[who], face, 48);
  if (who == 4) {
    // The gag: hearts and sparkles all the same.
    Heart(p, QPointF(24, 30), 10, QColor(255, 90, 150));
    Heart(p, QPointF(100, 22), 8, QColor(255, 90, 150));
    Sparkle(p, QPointF(96, 48), 5, QColor(255, 250, 170));
  } else {
    Heart(p, QPointF(100, 18), 8, QColor(255, 110, 150));
  }
}

// The girl has fixed coordinates down to her soles at y 286, while the grass starts at h - 30. She
// stands on it only when h is between about 286 and 316.
void DrawLowerHalf(QPainter& p, QSize size) {
  Prepare(p);
  const qreal w = size.width();
  const qreal h = size.height();
  Sky(p, QRectF(0, 0, w, h), QColor(250, 200, 170), QColor(255, 236, 210));
  Petals(p, QRectF(0, 0, w, h - 40), 24, 88);
  // Tree trunk on the right, rooted in the grass.
  QPainterPath trunk;
  trunk.moveTo(78, 0);
  trunk.cubicTo(74, 100, 72, 200, 62, h);
  // The right edge runs 2 pixels outside the picture, so only the left side of the trunk shows an
  // outline. The grass box overshoots in the same way and shows only its top edge.
  trunk.lineTo(w + 2, h);
  trunk.lineTo(w + 2, 0);
  trunk.closeSubpath();
  Shape(p, trunk, Horizontal(62, w, QColor(150, 100, 60), QColor(80, 50, 30)), QColor(50, 30, 16));
  p.setPen(Ink(QColor(70, 44, 24)));
  Rng rng(5);
  for (int i = 0; i < 18; ++i) {
    const qreal y = rng.Real(0, h - 20);
    // Starting at 84 keeps the bark strokes inside the trunk, whose left edge is at 78 or less all
    // the way down.
    const qreal x = rng.Real(84, 114);
    p.drawLine(QPointF(x, y), QPointF(x + rng.Real(-2, 2), y + rng.Real(8, 16)));
  }
  Shape(p, Box(QRectF(-2, h - 30, w + 4, 32)),
        Vertical(h - 30, h, QColor(130, 200, 90), QColor(80, 150, 60)), QColor(40, 90, 30));
  // Blouse hem, pleated skirt, legs, socks, loafers.
  const qreal cx = 38;
  QPainterPath blouse;
  blouse.moveTo(cx - 22, 0);
  blouse.lineTo(cx + 22, 0);
  blouse.lineTo(cx + 24, 34);
  blouse.quadTo(cx, 38, cx - 24, 34);
  blouse.closeSubpath();
  Shape(p, blouse, Vertical(0, 38, QColor(252, 252, 255), QColor(220, 224, 236)),
        QColor(120, 120, 150));
  // Sleeves, cuffs and hands precede the skirt, which then laps slightly over their inner edges.
  for (int side : {-1, 1}) {
    Shape(p, Limb(QPointF(cx + side * 26, 0), QPointF(cx + side * 27, 44), 8),
          QColor(250, 250, 255), QColor(120, 120, 150));
    Shape(p, Limb(QPointF(cx + side * 27, 42), QPointF(cx + side * 27, 46), 9), QColor(42, 52, 108),
          QColor(20, 20, 60));
    Shape(p, Oval(QPointF(cx + side * 27, 52), 5, 6), QColor(255, 226, 206), QColor(150, 100, 80));
  }
  QPainterPath skirt;
  skirt.moveTo(cx - 22, 30);
  skirt.lineTo(cx + 22, 30);
  skirt.lineTo(cx + 32, 110);
  skirt.quadTo(cx, 116, cx - 32, 110);
  skirt.closeSubpath();
  Shape(p, skirt, Vertical(30, 116, QColor(60, 70, 130), QColor(36, 44, 96)), QColor(20, 20, 60));
  p.setPen(Ink(QColor(24, 30, 70)));
  for (int i = -3; i <= 3; ++i) {
    // Pleats fan out with the skirt: the outermost go from 18 to 28.5 off centre, inside edges
    // that widen from 22 to 32.
    p.drawLine(QPointF(cx + i * 6, 32), QPointF(cx + i * 9.5, 112));
  }
  Shape(p, Box(QRectF(cx - 22, 28, 44, 5), 1), QColor(50, 60, 120), QColor(20, 20, 60));
  for (int side : {-1, 1}) {
    const qreal x = cx + side * 9;
    Shape(p, Limb(QPointF(x, 110), QPointF(x + side * 1, 270), 12),
          Horizontal(x - 6, x + 6, QColor(255, 230, 212), QColor(236, 196, 176)),
          QColor(150, 100, 80));
    // Slightly wider than the leg, 12.5 against 12, so the sock covers the leg's outline.
    Shape(p, Limb(QPointF(x + side * 0.8, 226), QPointF(x + side * 1, 270), 12.5),
          Horizontal(x - 6, x + 6, QColor(60, 60, 90), QColor(30, 30, 50)), QColor(10, 10, 30));
    QPainterPath shoe;
    shoe.moveTo(x - 7 + side, 268);
    shoe.lineTo(x + 7 + side, 268);
    shoe.quadTo(x + 9 + side, 284, x + side, 286);
    shoe.quadTo(x - 9 + side, 284, x - 7 + side, 268);
    QRadialGradient g(QPointF(x - 2, 276), 10);
    g.setColorAt(0, QColor(170, 100, 60));
    g.setColorAt(1, QColor(100, 54, 30));
    Shape(p, shoe, g, QColor(50, 24, 10));
  }
  Flower(p, QPointF(8, h - 10), 4, QColor(255, 240, 140));
  Flower(p, QPointF(66, h - 6), 3.5, QColor(255, 200, 220));
}

// Uses the width for both directions, so the icon is laid out as a square. The mascot sits below
// the middle to make room for its sprout.
void DrawProgramIcon(QPainter& p, QSize size, bool album) {
  Prepare(p);
  const qreal s = size.width();
  const QRectF tile(s * 0.04, s * 0.04, s * 0.92, s * 0.92);
  if (album) {
    // A pink album with a photo of the mascot on its cover.
    Shape(p, Box(tile.adjusted(s * 0.06, 0, 0, 0), s * 0.1),
          Vertical(tile.top(), tile.bottom(), QColor(255, 150, 190), QColor(220, 80, 130)),
          QColor(120, 30, 60));
    Shape(p, Box(QRectF(tile.left(), tile.top(), s * 0.16, tile.height()), s * 0.06),
          QColor(180, 50, 100), QColor(120, 30, 60));
    const QRectF photo(s * 0.3, s * 0.2, s * 0.56, s * 0.56);
    p.save();
    // Moving to the photo's centre, rotating and moving back turns everything up to the restore
    // about that point, so border, sky and mascot tilt together.
    p.translate(photo.center());
    p.rotate(-6);
    p.translate(-photo.center());
    Shape(p, Box(photo.adjusted(-s * 0.04, -s * 0.04, s * 0.04, s * 0.04)), Qt::white,
          QColor(150, 150, 160));
    Sky(p, photo, QColor(120, 190, 250), QColor(220, 240, 255));
    MascotBody(p, photo.center() + QPointF(0, s * 0.04), photo.width() * 0.36,
               photo.height() * 0.32, false);
    p.restore();
  } else {
    Shape(p, Box(tile, s * 0.2),
          Vertical(tile.top(), tile.bottom(), QColor(255, 190, 120), QColor(255, 120, 80)),
          QColor(150, 60, 20));
    MascotBody(p, QPointF(s / 2, s * 0.56), s * 0.32, s * 0.28, false);
  }
}

// number selects the scheme and must be 0 to 4. Picture 0 is a landscape; the others place one
// character on the right, in a box that runs to y 134, so a shorter picture shows only the upper
// part.
void DrawStaffRoll(QPainter& p, QSize size, int number) {
  Prepare(p);
  const qreal w = size.width();
  const qreal h = size.height();
  // Each picture keeps its left part calm and dark for the white credits.
  struct Scheme {
    QColor top, bottom;
    Who who;
    Face face;
  };
  const Scheme schemes[] = {
      {QColor(40, 40, 90), QColor(200, 110, 120), Who::Player, Face::Smile},
      {QColor(90, 40, 30), QColor(250, 150, 90), Who::Saki, Face::Joy},
      {QColor(30, 40, 80), QColor(120, 150, 220), Who::Yukari, Face::Sleepy},
      {QColor(80, 30, 70), QColor(250, 150, 200), Who::Tako, Face::Happy},
      {QColor(30, 16, 30), QColor(140, 50, 90), Who::Onna, Face::Smirk},
  };
  const Scheme& s = schemes[number];
  Sky(p, QRectF(0, 0, w, h), s.top, s.bottom);
  if (number == 0) {
    // Opening: the school at dusk and the legendary tree, city lights coming on.
    NightSky(p, QRectF(0, 0, w, h * 0.5), QColor(0, 0, 0, 0), QColor(0, 0, 0, 0), 20, 300);
    CitySkyline(p, QRectF(0, 56, w, 20), QColor(50, 40, 80), true, 301);
    Shape(p, Box(QRectF(110, 46, 70, 26)),
          Vertical(46, 72, QColor(120, 90, 120), QColor(80, 60, 90)), QColor(30, 20, 40));
    for (int i = 0; i < 6; ++i) {
      Shape(p, Box(QRectF(114 + i * 11, 52, 6, 5)), QColor(255, 220, 130), QColor(80, 60, 40));
    }
    Tree(p, QPointF(186, 80), 60, QColor(200, 110, 160), 302);
    // Painted last in this scene so that it hides the lower edges of the skyline, school and tree.
    Shape(p, Box(QRectF(-2, 72, w + 4, 18)),
          Vertical(72, 88, QColor(60, 70, 60), QColor(30, 36, 30)), QColor(20, 20, 20));
  } else {
    Sun(p, QPointF(170, 70), 12, QColor(255, 220, 160), QColor(255, 200, 150));
    Petals(p, QRectF(110, 0, 90, 88), 14, 310 + number);
    Look l;
    l.face = s.face;
    l.arms = number == 1 ? Arms::WaveRight : number == 3 ? Arms::Cheer : Arms::HoldFront;
    DrawChibi(p, QRectF(112, 4, 88, 130), Cast(s.who), l);
  }
  // Darken the credits side smoothly.
  QLinearGradient shade(0, 0, 124, 0);
  shade.setColorAt(0, QColor(10, 8, 20, 170));
  shade.setColorAt(0.75, QColor(10, 8, 20, 120));
  shade.setColorAt(1, QColor(10, 8, 20, 0));
  p.fillRect(QRectF(0, 0, 124, h), shade);
}

}  // namespace assets
