/*
 * Paints single props, such as food, instruments, a car and a horse, onto a painter the caller
 * supplies. Positions are worked out from an anchor point or a rectangle, and most parts are
 * fractions of the given size, while many pen widths and some small details stay fixed in painter
 * units. Paint order is depth order: a later part covers the edges of an earlier one, so moving a
 * call changes what is hidden. Closed outlines mostly go through Shape, and settings for other
 * strokes and fills are kept between save and restore. No state is kept between calls.
 */
#include "assets/props.h"

#include "assets/paint.h"

#include <QtMath>

namespace assets {

void YakisobaBun(QPainter& p, QPointF c, qreal w) {
  const qreal h = w * 0.42;
  // The bun sits 0.15 h below c so that the noodles can rise above it. For w = 50, h is 21: the
  // bun's centre is 3.15 under c, and the noodle heap spans from 8.4 above c to 3.36 below.
  Shape(p, Oval(c + QPointF(0, h * 0.15), w / 2, h / 2),
        Vertical(c.y() - h / 2, c.y() + h / 2, QColor(240, 190, 110), QColor(190, 120, 50)),
        QColor(110, 64, 24));
  // Noodles heaped in the split.
  QPainterPath noodles;
  noodles.addEllipse(c + QPointF(0, -h * 0.12), w * 0.42, h * 0.28);
  Shape(p, noodles, Vertical(c.y() - h * 0.4, c.y(), QColor(200, 130, 60), QColor(150, 80, 30)),
        QColor(100, 50, 20));
  p.save();
  p.setPen(QPen(QColor(240, 190, 120), 0.9));
  for (int i = 0; i < 4; ++i) {
    QPainterPath wave;
    const qreal y = c.y() - h * 0.28 + i * h * 0.08;
    wave.moveTo(c.x() - w * 0.34, y);
    // Point 0 is already set by moveTo, so k starts at 1. Odd points go up by 0.06 h and even ones
    // down by 0.04 h, which makes the zigzag.
    for (int k = 1; k <= 6; ++k) {
      wave.lineTo(c.x() - w * 0.34 + k * w * 0.11, y + (k % 2 ? -h * 0.06 : h * 0.04));
    }
    p.drawPath(wave);
  }
  p.setPen(Qt::NoPen);
  // The red and green bits come last so that they lie on top of the noodles.
  p.setBrush(QColor(230, 40, 60));
  p.drawEllipse(c + QPointF(w * 0.12, -h * 0.32), w * 0.05, h * 0.06);
  p.drawEllipse(c + QPointF(-w * 0.15, -h * 0.3), w * 0.04, h * 0.05);
  p.setBrush(QColor(60, 130, 60));
  p.drawEllipse(c + QPointF(0, -h * 0.36), w * 0.03, w * 0.03);
  p.restore();
}

void Notebook(QPainter& p, QRectF r) {
  Shape(p, Box(r, 1), QColor(90, 150, 220), QColor(30, 60, 110));
  // The negative right and bottom offsets move those edges inward. The label covers 18% to 45% of
  // the height: on a 20 x 30 notebook it runs from y = 5.4 to 13.5, and the line of writing at
  // 30%, y = 9, falls inside it.
  Shape(p,
        Box(r.adjusted(r.width() * 0.15, r.height() * 0.18, -r.width() * 0.15, -r.height() * 0.55)),
        Qt::white, QColor(30, 60, 110));
  p.save();
  p.setPen(QPen(QColor(30, 60, 110), 0.8));
  const qreal y = r.top() + r.height() * 0.3;
  p.drawLine(QPointF(r.left() + r.width() * 0.25, y), QPointF(r.right() - r.width() * 0.25, y));
  p.restore();
}

void Scroll(QPainter& p, QRectF r, bool blank) {
  Shape(p, Box(r), Vertical(r.top(), r.bottom(), QColor(255, 250, 232), QColor(236, 224, 196)),
        QColor(140, 110, 70));
  if (!blank) {
    p.save();
    p.setPen(QPen(QColor(40, 30, 30), 0.9));
    // Marks run in columns from right to left at a fixed pitch, so a bigger scroll gets more
    // marks, not bigger ones. With a width of 40, x starts 37 from the left edge and stops above
    // 2, giving 11 columns; a width of 5 or less gives none.
    for (qreal x = r.right() - 3; x > r.left() + 2; x -= 3.2) {
      for (qreal y = r.top() + 2.5; y < r.bottom() - 2; y += 2.6) {
        p.drawLine(QPointF(x - 0.8, y), QPointF(x + 0.6, y + 0.6));
      }
    }
    p.restore();
  }
  // The rollers are centred on the left and right edges and painted last to cover them. They stick
  // out 1.8 sideways and 2 above and below, so the drawing is larger than r.
  for (qreal x : {r.left(), r.right()}) {
    Shape(p, Box(QRectF(x - 1.8, r.top() - 2, 3.6, r.height() + 4), 1.5),
          Horizontal(x - 2, x + 2, QColor(170, 90, 50), QColor(100, 50, 26)), QColor(60, 30, 16));
  }
}

void Teacup(QPainter& p, QPointF c, qreal s) {
  QPainterPath cup;
  // The side curves meet at the bottom centre and the second returns to the starting corner, so
  // the outline is closed without closeSubpath.
  cup.moveTo(c.x() - s * 0.5, c.y() - s * 0.35);
  cup.lineTo(c.x() + s * 0.5, c.y() - s * 0.35);
  cup.quadTo(c.x() + s * 0.48, c.y() + s * 0.45, c.x(), c.y() + s * 0.45);
  cup.quadTo(c.x() - s * 0.48, c.y() + s * 0.45, c.x() - s * 0.5, c.y() - s * 0.35);
  Shape(p, cup,
        Horizontal(c.x() - s / 2, c.x() + s / 2, QColor(140, 190, 150), QColor(70, 120, 90)),
        QColor(30, 60, 40));
  // The tea's surface is centred on the straight rim line and painted over it, so its upper half
  // rises above the cup and gives the view from slightly above.
  Shape(p, Oval(c + QPointF(0, -s * 0.35), s * 0.5, s * 0.12), QColor(150, 200, 80),
        QColor(30, 60, 40));
  // A tea leaf sprig beside it.
  QPainterPath leaf;
  // The leaf reaches 1.2 s to the right of c, while the cup itself ends at 0.5 s, so the prop
  // needs more room on its right side.
  leaf.moveTo(c + QPointF(s * 0.6, -s * 0.1));
  leaf.quadTo(c + QPointF(s * 1.1, -s * 0.6), c + QPointF(s * 1.2, -s * 0.2));
  leaf.quadTo(c + QPointF(s * 0.9, s * 0.1), c + QPointF(s * 0.6, -s * 0.1));
  Shape(p, leaf, QColor(90, 170, 70), QColor(30, 80, 30));
  p.save();
  p.setPen(QPen(QColor(255, 255, 255, 160), 0.9));
  // The step of 2 skips zero, giving two wisps at -0.15 s and +0.15 s. Both bend to the right
  // because the 0.2 s is added regardless of i.
  for (int i = -1; i <= 1; i += 2) {
    QPainterPath steam;
    steam.moveTo(c + QPointF(i * s * 0.15, -s * 0.5));
    steam.quadTo(c + QPointF(i * s * 0.15 + s * 0.2, -s * 0.7),
                 c + QPointF(i * s * 0.15, -s * 0.9));
    p.drawPath(steam);
  }
  p.restore();
}

void RiceCakes(QPainter& p, QPointF c, qreal s) {
  Shape(p, Oval(c + QPointF(0, s * 0.3), s * 0.75, s * 0.16), QColor(250, 250, 250),
        QColor(130, 130, 140));
  // Two cakes below and one above. The upper one is last in the list so that it overlaps the
  // others: with s = 20 they sit at (-6.4, 2.4), (6.4, 2.4) and (0, -4), each 11.2 wide and 8.8
  // high.
  const QPointF at[] = {{-0.32, 0.12}, {0.32, 0.12}, {0, -0.2}};
  for (const QPointF& d : at) {
    const QPointF m = c + d * s;
    // The gradient's centre is shifted up and to the left of the cake, which puts the highlight
    // there.
    QRadialGradient g(m - QPointF(s * 0.1, s * 0.1), s * 0.35);
    g.setColorAt(0, QColor(170, 210, 120));
    g.setColorAt(1, QColor(90, 150, 70));
    Shape(p, Oval(m, s * 0.28, s * 0.22), g, QColor(40, 80, 30));
  }
}

void Car(QPainter& p, QRectF r) {
  // A chunky sedan seen from the front, slightly from above.
  const qreal w = r.width();
  const qreal h = r.height();
  QPainterPath body;
  body.moveTo(r.left() + w * 0.04, r.top() + h * 0.5);
  body.quadTo(r.left() + w * 0.05, r.top() + h * 0.38, r.left() + w * 0.16, r.top() + h * 0.36);
  body.lineTo(r.right() - w * 0.16, r.top() + h * 0.36);
  body.quadTo(r.right() - w * 0.05, r.top() + h * 0.38, r.right() - w * 0.04, r.top() + h * 0.5);
  body.lineTo(r.right(), r.top() + h * 0.85);
  body.lineTo(r.left(), r.top() + h * 0.85);
  body.closeSubpath();
  QPainterPath cabin;
  // The cabin reaches down to 0.38 h while the top of the body is at 0.36 h. The body is painted
  // later, so it hides the cabin's lower edge and no gap shows between them.
  cabin.moveTo(r.left() + w * 0.16, r.top() + h * 0.38);
  cabin.lineTo(r.left() + w * 0.26, r.top());
  cabin.lineTo(r.right() - w * 0.26, r.top());
  cabin.lineTo(r.right() - w * 0.16, r.top() + h * 0.38);
  cabin.closeSubpath();
  const QColor paint(200, 30, 40);
  Shape(p, cabin, Vertical(r.top(), r.top() + h * 0.4, paint.lighter(120), paint),
        paint.darker(250));
  QPainterPath glass;
  glass.moveTo(r.left() + w * 0.2, r.top() + h * 0.36);
  glass.lineTo(r.left() + w * 0.28, r.top() + h * 0.05);
  glass.lineTo(r.right() - w * 0.28, r.top() + h * 0.05);
  glass.lineTo(r.right() - w * 0.2, r.top() + h * 0.36);
  glass.closeSubpath();
  // The glass must come after the cabin it lies in and before the body.
  Shape(p, glass,
        Vertical(r.top(), r.top() + h * 0.36, QColor(170, 210, 240), QColor(90, 130, 180)),
        QColor(30, 40, 60));
  Shape(p, body, Vertical(r.top() + h * 0.36, r.bottom(), paint.lighter(125), paint.darker(130)),
        paint.darker(250));
  // Wheels peeking below.
  for (qreal fx : {0.12, 0.88}) {
    // fx is the wheel's centre, so 0.12 gives a box from 0.04 w to 0.20 w. The wheels start at 0.8
    // h, above the body's lower edge at 0.85 h, and are painted over it.
    Shape(p, Box(QRectF(r.left() + w * fx - w * 0.08, r.top() + h * 0.8, w * 0.16, h * 0.2), 2),
          QColor(30, 30, 36), Qt::black);
  }
  // Grille and headlights.
  Shape(p, Box(QRectF(r.left() + w * 0.3, r.top() + h * 0.48, w * 0.4, h * 0.12), 1.5),
        QColor(60, 60, 70), QColor(20, 20, 20));
  for (qreal fx : {0.15, 0.85}) {
    // The gradient shares the lamp's centre, so the white core fades evenly towards yellow.
    QRadialGradient g(QPointF(r.left() + w * fx, r.top() + h * 0.53), w * 0.1);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(255, 240, 160));
    Shape(p, Oval(QPointF(r.left() + w * fx, r.top() + h * 0.53), w * 0.08, h * 0.07), g,
          QColor(60, 60, 60));
  }
  // Number plate: Tatebayashi.
  const QRectF plate(r.center().x() - w * 0.17, r.top() + h * 0.64, w * 0.34, h * 0.18);
  Shape(p, Box(plate, 1), QColor(250, 250, 250), QColor(40, 80, 40));
  p.save();
  p.setPen(QColor(20, 90, 40));
  p.setFont(JpFont(plate.height() * 0.5));
  // The plate is split into two text rows by moving the rectangle's edges: the upper row spans -8%
  // to 55% of the plate height and the lower one 42% to 100%. Each is centred in its own band, at
  // 23.5% and 71%.
  p.drawText(plate.adjusted(0, -plate.height() * 0.08, 0, -plate.height() * 0.45), Qt::AlignCenter,
             QStringLiteral("館林 500"));
  p.setFont(JpFont(plate.height() * 0.55));
  p.drawText(plate.adjusted(0, plate.height() * 0.42, 0, 0), Qt::AlignCenter,
             QStringLiteral("ぽ 11-22"));
  p.restore();
}

void Horse(QPainter& p, QRectF r) {
  // Side view, facing left, rearing a hind leg back in a kick.
  const qreal w = r.width();
  const qreal h = r.height();
  // Maps fractions of r to painter coordinates, with the head at small x. Values outside 0 to 1
  // are allowed: the ear's tip at y = -0.04 lies above the rectangle.
  auto P = [&](qreal x, qreal y) { return QPointF(r.left() + w * x, r.top() + h * y); };
  const QColor coat(150, 90, 50);
  const QColor ink(70, 36, 18);
  auto leg = [&](QPointF a, QPointF b) {
    // The shading covers only 4 units to either side of the leg's top. Beyond that the gradient
    // holds its end colour, so most of the long kicking leg is the darker brown.
    Shape(p, Limb(a, b, w * 0.07), Horizontal(a.x() - 4, a.x() + 4, coat, coat.darker(120)), ink);
    // The hoof is painted over the end of the limb and hides its round cap. For a leg ending at
    // 0.95 it runs from 0.93 to 0.98 of the height.
    Shape(p, Box(QRectF(b.x() - w * 0.04, b.y() - h * 0.02, w * 0.08, h * 0.05), 1),
          QColor(50, 40, 40), Qt::black);
  };
  // These two legs are painted before the body, which hides their upper ends, so they read as the
  // far side. The other two follow after the body.
  leg(P(0.32, 0.6), P(0.3, 0.95));
  leg(P(0.72, 0.6), P(0.98, 0.62));  // the kicking leg
  QPainterPath body;
  body.addEllipse(QRectF(P(0.2, 0.36), P(0.82, 0.68)));
  QPainterPath neck;
  neck.moveTo(P(0.22, 0.48));
  neck.lineTo(P(0.1, 0.14));
  neck.lineTo(P(0.24, 0.1));
  neck.lineTo(P(0.38, 0.42));
  neck.closeSubpath();
  // Uniting the neck with the trunk before drawing removes the ink line that would otherwise cross
  // the horse where they meet.
  body = body.united(neck).simplified();
  Shape(p, body, Vertical(r.top(), r.top() + h * 0.7, coat.lighter(125), coat.darker(110)), ink);
  QPainterPath head;
  head.moveTo(P(0.2, 0.06));
  head.lineTo(P(0.0, 0.22));
  head.quadTo(P(-0.04, 0.3), P(0.04, 0.31));
  head.lineTo(P(0.2, 0.22));
  head.closeSubpath();
  // The oval rounds off the back of the head and is united with it for a single outline.
  Shape(p, head.united(Oval(P(0.17, 0.13), w * 0.07, h * 0.08)).simplified(),
        Vertical(r.top(), r.top() + h * 0.3, coat.lighter(120), coat), ink);
  QPainterPath ear;
  ear.moveTo(P(0.18, 0.06));
  ear.lineTo(P(0.2, -0.04));
  ear.lineTo(P(0.23, 0.07));
  // The ear's path is left open: filling closes it implicitly, but the outline does not, so no
  // line is drawn along its base. The mane and tail use the same trick.
  Shape(p, ear, coat, ink);
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawEllipse(P(0.13, 0.14), w * 0.015, w * 0.015);
  p.drawEllipse(P(0.02, 0.27), w * 0.01, w * 0.008);
  p.restore();
  // Mane and tail.
  QPainterPath mane;
  mane.moveTo(P(0.22, 0.05));
  mane.quadTo(P(0.34, 0.12), P(0.4, 0.42));
  mane.lineTo(P(0.32, 0.38));
  mane.quadTo(P(0.28, 0.2), P(0.2, 0.1));
  Shape(p, mane, QColor(50, 30, 24), Qt::black);
  QPainterPath tail;
  tail.moveTo(P(0.8, 0.44));
  tail.quadTo(P(1.0, 0.4), P(0.98, 0.8));
  tail.quadTo(P(0.92, 0.6), P(0.8, 0.52));
  Shape(p, tail, QColor(50, 30, 24), Qt::black);
  // The near legs come after the body, so their tops stay visible in front of it.
  leg(P(0.26, 0.6), P(0.2, 0.95));
  leg(P(0.66, 0.62), P(0.7, 0.95));
  // Saddle.
  Shape(p, Box(QRectF(P(0.4, 0.34), P(0.6, 0.46)), 2), QColor(120, 30, 40), QColor(60, 10, 20));
}

void Dizzy(QPainter& p, QPointF c, qreal r) {
  for (int i = 0; i < 3; ++i) {
    const qreal a = i * 2 * M_PI / 3;
    QPainterPath star;
    // The star centres lie 120 degrees apart on a ring flattened to 0.4 of its height, as if seen
    // at a slant. For r = 10 they are at (10, 0), (-5, 3.46) and (-5, -3.46) from c.
    const QPointF s = c + QPointF(std::cos(a) * r, std::sin(a) * r * 0.4);
    for (int k = 0; k < 10; ++k) {
      // Ten corners alternate between radius 3.0 and 1.2, which makes five points. These radii do
      // not depend on r, so r spreads the stars without enlarging them. Subtracting a quarter turn
      // makes the first tip point up.
      const qreal rr = (k % 2 ? 1.2 : 3.0);
      const qreal t = k * M_PI / 5 - M_PI / 2;
      const QPointF pt = s + QPointF(std::cos(t) * rr, std::sin(t) * rr);
      k == 0 ? star.moveTo(pt) : star.lineTo(pt);
    }
    star.closeSubpath();
    Shape(p, star, QColor(255, 230, 60), QColor(150, 100, 0));
  }
}

void Sho(QPainter& p, QPointF base, qreal h) {
  // The bundle of bamboo pipes of court music.
  const qreal w = h * 0.55;
  for (int i = 0; i < 9; ++i) {
    // Pipes are spaced w / 8.5 apart but only w / 9 wide, leaving a narrow gap between neighbours.
    const qreal x = base.x() - w / 2 + i * w / 8.5;
    // The tops fall away from the middle pipe, and i % 3 makes the steps uneven. With h = 100,
    // pipe 4 starts 4 below the full height, pipe 0 starts 24 below and pipe 8 starts 32 below.
    const qreal top = base.y() - h + std::abs(i - 4) * h * 0.06 + (i % 3) * h * 0.04;
    Shape(p, Box(QRectF(x, top, w / 9, base.y() - top - h * 0.2)),
          Horizontal(x, x + w / 9, QColor(240, 220, 150), QColor(180, 150, 80)),
          QColor(100, 80, 30));
  }
  // The pipes end 0.2 h above the base and this box starts at 0.28 h, so painting it afterwards
  // hides their lower ends.
  Shape(p, Box(QRectF(base.x() - w * 0.55, base.y() - h * 0.28, w * 1.1, h * 0.28), 3),
        Vertical(base.y() - h * 0.3, base.y(), QColor(60, 30, 20), QColor(30, 10, 10)), Qt::black);
  p.save();
  p.setPen(QPen(QColor(230, 190, 80), 1));
  p.drawLine(QPointF(base.x() - w * 0.5, base.y() - h * 0.2),
             QPointF(base.x() + w * 0.5, base.y() - h * 0.2));
  p.restore();
}

void Drum(QPainter& p, QPointF c, qreal r) {
  // A court drum: lacquered frame with a flame-shaped rim.
  QPainterPath flames;
  for (int i = 0; i < 12; ++i) {
    const qreal a = i * 2 * M_PI / 12;
    const QPointF tip = c + QPointF(std::cos(a), std::sin(a)) * r * 1.45;
    // Each flame's root spans 0.28 radians to both sides, about 32 degrees in all, while the
    // flames are 30 degrees apart. Neighbours therefore overlap slightly and leave no gaps around
    // the rim.
    const QPointF l = c + QPointF(std::cos(a - 0.28), std::sin(a - 0.28)) * r;
    const QPointF rr = c + QPointF(std::cos(a + 0.28), std::sin(a + 0.28)) * r;
    flames.moveTo(l);
    // One side is curved and the other straight, so all the flames lean the same way round.
    flames.quadTo(tip + QPointF(std::cos(a + 1.2), std::sin(a + 1.2)) * r * 0.2, tip);
    flames.lineTo(rr);
    flames.closeSubpath();
  }
  // Merged joins the overlapping flames into one outline. The round skin is painted next and
  // covers their roots.
  Shape(p, Merged(flames), QColor(230, 80, 40), QColor(120, 30, 10));
  QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.2);
  g.setColorAt(0, QColor(255, 250, 235));
  g.setColorAt(1, QColor(220, 200, 160));
  Shape(p, Oval(c, r, r), g, QColor(80, 50, 30));
  // The three-comma crest.
  p.save();
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 3; ++i) {
    const qreal a = i * 2 * M_PI / 3;
    const QColor colors[] = {QColor(220, 40, 40), QColor(40, 80, 200), QColor(40, 160, 70)};
    p.setBrush(colors[i]);
    const QPointF d(std::cos(a), std::sin(a));
    // The centres are 0.3 r from the middle, so they lie about 0.52 r apart, which is twice the
    // dot radius of 0.26 r. The dots just touch; a larger radius would make them overlap.
    p.drawEllipse(c + d * r * 0.3, r * 0.26, r * 0.26);
  }
  p.restore();
}

void Eboshi(QPainter& p, QPointF top, qreal s) {
  QPainterPath hat;
  // The anchor is the height of the hat's tip, and the straight lower edge lies s below it. To
  // rest that edge at y = 40 with s = 15, pass top.y = 25.
  hat.moveTo(top.x() - s * 0.35, top.y() + s);
  hat.quadTo(top.x() - s * 0.4, top.y() + s * 0.2, top.x() + s * 0.05, top.y());
  hat.quadTo(top.x() + s * 0.45, top.y() + s * 0.4, top.x() + s * 0.35, top.y() + s);
  hat.closeSubpath();
  Shape(p, hat, Vertical(top.y(), top.y() + s, QColor(60, 60, 66), QColor(16, 16, 20)), Qt::black);
  p.save();
  p.setPen(QPen(QColor(120, 120, 130), 0.8));
  p.drawLine(top + QPointF(-s * 0.1, s * 0.3), top + QPointF(s * 0.15, s * 0.8));
  p.restore();
}

void Snail(QPainter& p, QPointF c, qreal s) {
  QPainterPath body;
  // The body is drawn with the head at the left; the feelers are added there, and the shell comes
  // later so that it covers the back.
  body.moveTo(c + QPointF(-s, s * 0.3));
  body.quadTo(c + QPointF(-s * 1.2, -s * 0.4), c + QPointF(-s * 0.8, -s * 0.6));
  body.lineTo(c + QPointF(-s * 0.7, s * 0.0));
  body.lineTo(c + QPointF(s * 0.9, s * 0.1));
  body.quadTo(c + QPointF(s * 1.1, s * 0.35), c + QPointF(s * 0.6, s * 0.35));
  body.closeSubpath();
  Shape(p, body, QColor(200, 210, 150), QColor(90, 100, 50));
  p.save();
  p.setPen(Ink(QColor(90, 100, 50)));
  p.drawLine(c + QPointF(-s * 0.9, -s * 0.5), c + QPointF(-s * 1.1, -s * 0.95));
  p.drawLine(c + QPointF(-s * 0.8, -s * 0.5), c + QPointF(-s * 0.7, -s * 0.95));
  p.restore();
  QRadialGradient g(c + QPointF(0, -s * 0.35), s * 0.7);
  g.setColorAt(0, QColor(250, 200, 120));
  g.setColorAt(1, QColor(180, 110, 50));
  Shape(p, Oval(c + QPointF(0.05 * s, -s * 0.3), s * 0.6, s * 0.55), g, QColor(100, 60, 20));
  p.save();
  p.setPen(Ink(QColor(110, 60, 20)));
  // Shape left the shell's brush set; without this reset the open spiral would be filled as well.
  p.setBrush(Qt::NoBrush);
  QPainterPath spiral;
  const QPointF sc = c + QPointF(0.05 * s, -s * 0.3);
  spiral.moveTo(sc);
  for (int i = 1; i < 30; ++i) {
    // The angle and the radius both grow with i, which gives an even spiral of about two turns. At
    // i = 29 the radius is 0.493 s, inside the shell's 0.6 s by 0.55 s. The spiral and the shell
    // must keep the same centre.
    const qreal a = i * 0.45;
    spiral.lineTo(sc + QPointF(std::cos(a), std::sin(a)) * (i * s * 0.017));
  }
  p.drawPath(spiral);
  p.restore();
}

void Racket(QPainter& p, QPointF grip, qreal len, qreal angle_deg) {
  p.save();
  // Moving the origin to the grip before rotating makes the racket turn about the hand. It is
  // drawn towards negative y, so an angle of 0 points up and positive angles turn clockwise.
  p.translate(grip);
  p.rotate(angle_deg);
  Shape(p, Box(QRectF(-len * 0.05, -len * 0.45, len * 0.1, len * 0.45), 1), QColor(40, 40, 50),
        Qt::black);
  // The head spans 0.42 to 0.98 of len from the grip, and the shaft ends at 0.45, so they overlap.
  // With len = 50 the shaft ends at 22.5 and the head begins at 21.
  const QPointF head(0, -len * 0.7);
  Shape(p, Oval(head, len * 0.22, len * 0.28), QColor(255, 255, 255, 60), QColor(30, 30, 80));
  p.setPen(QPen(QColor(60, 60, 140), len * 0.05));
  // Clears the translucent fill so that this thicker frame stroke does not lay it over the head a
  // second time.
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(head, len * 0.22, len * 0.28);
  p.setPen(QPen(QColor(220, 220, 220, 200), 0.6));
  for (int i = -3; i <= 3; ++i) {
    p.drawLine(head + QPointF(i * len * 0.055, -len * 0.26),
               head + QPointF(i * len * 0.055, len * 0.26));
    p.drawLine(head + QPointF(-len * 0.2, i * len * 0.07),
               head + QPointF(len * 0.2, i * len * 0.07));
  }
  p.restore();
}

void CacaoPod(QPainter& p, QPointF c, qreal len, qreal angle_deg) {
  p.save();
  // The pod is built around the origin with its long axis along x, so c is its middle and the
  // rotation turns it in place.
  p.translate(c);
  p.rotate(angle_deg);
  QPainterPath pod;
  pod.moveTo(-len / 2, 0);
  pod.cubicTo(-len * 0.3, -len * 0.3, len * 0.3, -len * 0.28, len / 2, 0);
  pod.cubicTo(len * 0.3, len * 0.28, -len * 0.3, len * 0.3, -len / 2, 0);
  QRadialGradient g(QPointF(-len * 0.1, -len * 0.1), len * 0.5);
  g.setColorAt(0, QColor(250, 180, 60));
  g.setColorAt(1, QColor(190, 90, 30));
  Shape(p, pod, g, QColor(100, 40, 10));
  p.setPen(Ink(QColor(140, 60, 20)));
  for (int i = -2; i <= 2; ++i) {
    QPainterPath rib;
    rib.moveTo(-len * 0.42, i * len * 0.02);
    // The middle rib is straight and the others bow outward in proportion to i. For len = 40 the
    // outermost curve is 4.4 from the axis at its middle, well within the pod's half height of
    // 8.7.
    rib.quadTo(0, i * len * 0.09, len * 0.42, i * len * 0.02);
    p.drawPath(rib);
  }
  p.restore();
}

void Lantern(QPainter& p, QPointF top, qreal h) {
  // The anchor is the top centre, from which the lantern hangs. With h = 20 the body spans 2 to 18
  // below it and the tassel runs from 19 to 24, so the drawing is longer than h.
  const QPointF c = top + QPointF(0, h / 2);
  Shape(p, Oval(c, h * 0.42, h * 0.4),
        Horizontal(c.x() - h / 2, c.x() + h / 2, QColor(255, 90, 60), QColor(190, 20, 30)),
        QColor(110, 10, 10));
  p.save();
  p.setPen(QPen(QColor(140, 20, 20), 0.7));
  // The brush left by Shape is still active, so this narrower oval is filled with the same red
  // gradient and only its outline shows, as the lantern's ribs.
  p.drawEllipse(c, h * 0.2, h * 0.4);
  p.restore();
  // Both end caps are painted after the body to cover its rounded top and bottom.
  Shape(p, Box(QRectF(c.x() - h * 0.2, top.y() + h * 0.05, h * 0.4, h * 0.12)),
        QColor(240, 200, 70), QColor(120, 90, 20));
  Shape(p, Box(QRectF(c.x() - h * 0.2, top.y() + h * 0.83, h * 0.4, h * 0.12)),
        QColor(240, 200, 70), QColor(120, 90, 20));
  p.save();
  p.setPen(QPen(QColor(240, 200, 70), 1));
  p.drawLine(c + QPointF(0, h * 0.45), c + QPointF(0, h * 0.7));
  p.restore();
}

void Kadomatsu(QPainter& p, QPointF base, qreal h) {
  const qreal w = h * 0.5;
  // Three cut bamboo stalks, pine sprigs, a straw-bound base.
  for (int i = -1; i <= 1; ++i) {
    // The outer stalks are 0.15 h shorter than the middle one: for h = 60 they are 51 high. Their
    // lower ends, at 0.3 h, are hidden later by the base, which rises to 0.32 h.
    const qreal top = base.y() - h + (i == 0 ? 0 : h * 0.15);
    const qreal x = base.x() + i * w * 0.18;
    QPainterPath stalk;
    stalk.moveTo(x - w * 0.08, base.y() - h * 0.3);
    // The left corner is 0.08 h lower than the right one, which gives the slanted cut.
    stalk.lineTo(x - w * 0.08, top + h * 0.08);
    stalk.lineTo(x + w * 0.08, top);
    stalk.lineTo(x + w * 0.08, base.y() - h * 0.3);
    stalk.closeSubpath();
    Shape(p, stalk,
          Horizontal(x - w * 0.08, x + w * 0.08, QColor(140, 200, 90), QColor(60, 130, 50)),
          QColor(30, 70, 20));
  }
  for (int i = -2; i <= 2; ++i) {
    // The sprigs reach from 0.28 h to 0.40 h above the ground. The base covers their lower part,
    // so they seem to grow out of it.
    Shape(p, Oval(base + QPointF(i * w * 0.15, -h * 0.34), w * 0.14, h * 0.06), QColor(40, 110, 50),
          QColor(20, 60, 20));
  }
  Shape(p, Box(QRectF(base.x() - w * 0.42, base.y() - h * 0.32, w * 0.84, h * 0.32), 2),
        Vertical(base.y() - h * 0.32, base.y(), QColor(230, 200, 120), QColor(180, 140, 70)),
        QColor(110, 80, 30));
  p.save();
  p.setPen(QPen(QColor(40, 40, 40), 1));
  p.drawLine(QPointF(base.x() - w * 0.42, base.y() - h * 0.2),
             QPointF(base.x() + w * 0.42, base.y() - h * 0.2));
  p.drawLine(QPointF(base.x() - w * 0.42, base.y() - h * 0.1),
             QPointF(base.x() + w * 0.42, base.y() - h * 0.1));
  p.restore();
}

void Sushi(QPainter& p, QPointF c, qreal w, QColor topping) {
  // w is the width of the rice; the topping is 1.16 w wide. With w = 50 the topping is 58 and
  // overhangs by 4 at each end. It reaches 4 down over the rice, so it must be painted second.
  Shape(p, Box(QRectF(c.x() - w / 2, c.y() - w * 0.1, w, w * 0.3), w * 0.14), QColor(252, 252, 248),
        QColor(150, 150, 150));
  QPainterPath fish;
  fish.addRoundedRect(QRectF(c.x() - w * 0.58, c.y() - w * 0.28, w * 1.16, w * 0.26), w * 0.12,
                      w * 0.12);
  Shape(p, fish, Vertical(c.y() - w * 0.28, c.y(), topping.lighter(125), topping),
        topping.darker(200));
  p.save();
  p.setPen(QPen(QColor(255, 255, 255, 150), 0.7));
  for (int i = -1; i <= 1; ++i) {
    p.drawLine(c + QPointF(i * w * 0.25 - w * 0.05, -w * 0.24),
               c + QPointF(i * w * 0.25 + w * 0.05, -w * 0.06));
  }
  p.restore();
}

void Flame(QPainter& p, QRectF r) {
  // A burning aura: licking tongues, an outer red layer and an inner yellow one.
  auto tongues = [&](QRectF box, qreal sway) {
    QPainterPath f;
    const int n = 7;
    for (int i = 0; i < n; ++i) {
      const qreal cx = box.left() + box.width() * (i + 0.5) / n;
      // The sine gives uneven but repeatable tips between 5% and 40% below the top: tongue 0 is at
      // 5% and tongue 1 at about 40%. No random numbers are involved.
      const qreal tip_y = box.top() + box.height() * (0.05 + 0.35 * std::abs(std::sin(i * 1.7)));
      // Each tongue is 2.5 times as wide as the spacing, so neighbours overlap. In a box 70 wide,
      // the first is centred at 5 with a half width of 12.5 and starts 7.5 outside the left edge.
      const qreal half = box.width() / n * 1.25;
      const qreal lean = (i % 2 ? 1 : -1) * sway;
      QPainterPath t;
      t.moveTo(cx - half, box.bottom());
      t.cubicTo(cx - half * 1.2, box.bottom() - box.height() * 0.5, cx + lean - half * 0.2,
                tip_y + box.height() * 0.2, cx + lean, tip_y);
      t.cubicTo(cx + lean + half * 0.4, tip_y + box.height() * 0.3, cx + half * 1.2,
                box.bottom() - box.height() * 0.4, cx + half, box.bottom());
      t.closeSubpath();
      f.addPath(t);
    }
    // This oval fills the foot of the fire and rounds it off. In a box 40 high its centre is at 34
    // and its vertical radius 12, so it ends 6 below the box.
    f.addEllipse(QPointF(box.center().x(), box.bottom() - box.height() * 0.15), box.width() * 0.5,
                 box.height() * 0.3);
    return Merged(f);
  };
  QLinearGradient outer(0, r.top(), 0, r.bottom());
  outer.setColorAt(0, QColor(255, 120, 40, 200));
  outer.setColorAt(1, QColor(220, 30, 20, 230));
  Shape(p, tongues(r, r.width() * 0.05), outer, QColor(160, 30, 10));
  // The inner layer is narrower and lower but shares the bottom edge. It is painted second, and
  // its negative sway makes its tongues lean against the outer ones.
  const QRectF in = r.adjusted(r.width() * 0.12, r.height() * 0.25, -r.width() * 0.12, 0);
  QLinearGradient inner(0, in.top(), 0, in.bottom());
  inner.setColorAt(0, QColor(255, 250, 170, 230));
  inner.setColorAt(1, QColor(255, 180, 50, 230));
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(inner);
  p.drawPath(tongues(in, -r.width() * 0.04));
  p.restore();
}

void Bunting(QPainter& p, QPointF a, QPointF b, int flags) {
  p.save();
  p.setPen(Ink(QColor(80, 80, 80)));
  QPainterPath rope(a);
  // This is the curve's control point, and a quadratic curve goes only halfway to it, so the rope
  // sags 3 units at its middle.
  const QPointF mid = (a + b) / 2 + QPointF(0, 6);
  rope.quadTo(mid, b);
  p.drawPath(rope);
  const QColor colors[] = {QColor(230, 50, 50), QColor(250, 200, 50), QColor(60, 150, 230),
                           QColor(70, 190, 90), QColor(250, 250, 250)};
  for (int i = 0; i < flags; ++i) {
    // The half step keeps flags off the rope's ends: four flags hang at 0.125, 0.375, 0.625 and
    // 0.875 of its length. With zero flags the loop does not run, so nothing is divided by zero.
    const qreal t = (i + 0.5) / flags;
    const QPointF pt = rope.pointAtPercent(t);
    QPolygonF tri({pt + QPointF(-3, 0), pt + QPointF(3, 0), pt + QPointF(0, 6)});
    // The 5 must match the length of colors; the sequence repeats from the sixth flag.
    p.setBrush(colors[i % 5]);
    p.drawPolygon(tri);
  }
  p.restore();
}

void Clock(QPainter& p, QPointF c, qreal r, int hour, int minute) {
  Shape(p, Oval(c, r, r), Vertical(c.y() - r, c.y() + r, Qt::white, QColor(220, 225, 235)),
        QColor(40, 40, 60));
  p.save();
  p.setPen(QPen(QColor(40, 40, 60), 1.3, Qt::SolidLine, Qt::RoundCap));
  // Minutes move the hour hand on between hours, and the quarter turn subtracted puts 12 at the
  // top. At 3:30 the hour hand is at 3.5 * 30 - 90 = 15 degrees, just below the right-hand side,
  // and the minute hand at 90 degrees, straight down because y grows downward. Hour 15 gives the
  // same result as 3.
  const qreal ha = (hour % 12 + minute / 60.0) * M_PI / 6 - M_PI / 2;
  const qreal ma = minute * M_PI / 30 - M_PI / 2;
  p.drawLine(c, c + QPointF(std::cos(ha), std::sin(ha)) * r * 0.5);
  p.drawLine(c, c + QPointF(std::cos(ma), std::sin(ma)) * r * 0.8);
  p.restore();
}

}  // namespace assets
