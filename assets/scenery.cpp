/*
 * Paints backgrounds and props as vector shapes sized from the rectangle, point or length passed
 * in, so most proportions scale with the caller's geometry. Bodies are built as QPainterPaths and
 * usually go to Shape with a fill and an outline colour, while glows, skies and highlights are
 * drawn directly with the pen off. Depth comes from paint order, with far or hidden parts first.
 * Larger scenes reuse smaller ones: Stage calls Wall and WoodFloor, and Window calls Sky and
 * Cloud. Functions with a seed build their own Rng on each call, so no random state passes between
 * calls.
 */
#include "assets/scenery.h"

#include "assets/paint.h"

#include <QtMath>

namespace assets {

// The gradient is tied to the edges of r, so both end colours show in full whatever the height.
// The pen is off because drawRect would otherwise add an outline around the sky.
void Sky(QPainter& p, QRectF r, QColor top, QColor bottom) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(Vertical(r.top(), r.bottom(), top, bottom));
  p.drawRect(r);
  p.restore();
}

// Three lobes sit on a rounded bar, all in fractions of w. With w = 100, h is 32 and the cloud
// runs from 52 left of c to 48 right of it, its middle lobe peaking 32 above.
void Cloud(QPainter& p, QPointF c, qreal w, QColor tint) {
  QPainterPath cloud;
  const qreal h = w * 0.32;
  cloud.addEllipse(c + QPointF(-w * 0.28, h * 0.1), w * 0.24, h * 0.55);
  cloud.addEllipse(c + QPointF(0, -h * 0.2), w * 0.26, h * 0.8);
  cloud.addEllipse(c + QPointF(w * 0.26, h * 0.12), w * 0.22, h * 0.5);
  cloud.addRoundedRect(QRectF(c.x() - w * 0.45, c.y(), w * 0.9, h * 0.55), h * 0.27, h * 0.27);
  // A QPainterPath fills by the odd-even rule by default, which would leave holes where lobes
  // overlap, so they go through Merged before being filled.
  cloud = Merged(cloud);
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(Vertical(c.y() - h, c.y() + h * 0.6, tint, Mix(tint, QColor(170, 200, 235), 0.45)));
  p.drawPath(cloud);
  p.restore();
}

// The halo reaches 3r and fades to nothing, and must come first so that the disc covers its
// middle. The disc's gradient is centred up and to the left, which makes the sun look lit from
// that side. Its radius of 1.2r ends short of the lower right rim, about 1.42r away, so that rim
// is plain core colour.
void Sun(QPainter& p, QPointF c, qreal r, QColor core, QColor glow) {
  p.save();
  QRadialGradient g(c, r * 3);
  g.setColorAt(0, Alpha(glow, 200));
  g.setColorAt(1, Alpha(glow, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(c, r * 3, r * 3);
  QRadialGradient s(c - QPointF(r * 0.3, r * 0.3), r * 1.2);
  s.setColorAt(0, core.lighter(125));
  s.setColorAt(1, core);
  p.setBrush(s);
  p.drawEllipse(c, r, r);
  p.restore();
}

// The far layer starts at the top of r with three bumps, and the near one starts 35% lower with
// four and is painted over it. Both layers draw from one Rng, so an extra draw in the first layer
// would reshape the second.
void Hills(QPainter& p, QRectF r, QColor near, QColor far, uint32_t seed) {
  Rng rng(seed);
  p.save();
  p.setPen(Ink(far.darker(140)));
  for (int layer = 0; layer < 2; ++layer) {
    const QColor c = layer == 0 ? far : near;
    const qreal base = r.top() + r.height() * (layer == 0 ? 0.0 : 0.35);
    QPainterPath hill;
    // The path overhangs r by 2 at the left, right and bottom, which puts the outline of its
    // closing edges outside the picture area.
    hill.moveTo(r.left() - 2, r.bottom() + 2);
    hill.lineTo(r.left() - 2, base + rng.Real(0, r.height() * 0.3));
    const int bumps = 3 + layer;
    for (int i = 1; i <= bumps; ++i) {
      const qreal x = r.left() + r.width() * i / bumps;
      const qreal y = base + rng.Real(0, r.height() * 0.35);
      // The control point lies midway along the segment and above base, while the end points lie
      // at or below base, so the line arches between them. With r 120 wide and starting at 0, the
      // far layer's first bump ends near x = 40 with its control at x = 20.
      hill.quadTo(x - r.width() / bumps / 2, base - r.height() * 0.15, x + 2, y);
    }
    hill.lineTo(r.right() + 2, r.bottom() + 2);
    hill.closeSubpath();
    p.setBrush(Vertical(base, r.bottom(), c.lighter(112), c.darker(110)));
    p.setPen(Ink(c.darker(135)));
    p.drawPath(hill);
  }
  p.restore();
}

void Mountains(QPainter& p, QRectF r, QColor body, bool snow_caps) {
  p.save();
  // Each row holds the apex x and y as fractions of r, then a factor for the half-width. In an r
  // 100 wide the middle peak gets a half-width of 100 * 0.3 * 1.6 = 48. The outer peaks get 35.2,
  // so their feet reach about 17 beyond r on either side.
  const qreal peaks[][3] = {{0.18, 0.1, 0.22}, {0.5, 0.0, 0.3}, {0.82, 0.2, 0.22}};
  for (const auto& pk : peaks) {
    const QPointF top(r.left() + r.width() * pk[0], r.top() + r.height() * pk[1]);
    const qreal half = r.width() * pk[2] * 1.6;
    QPainterPath m;
    m.moveTo(top.x() - half, r.bottom());
    m.lineTo(top);
    m.lineTo(top.x() + half, r.bottom());
    m.closeSubpath();
    Shape(p, m, Vertical(top.y(), r.bottom(), body.lighter(115), body.darker(110)),
          body.darker(150));
    if (snow_caps) {
      // Depth and half-width use the same 0.28 share of the mountain, which puts the cap's outer
      // corners exactly on the slopes. Changing only one would make the snow stick out or fall
      // short. The points between them alternate around 0.8 d and 1.05 d for a jagged lower edge.
      const qreal d = (r.bottom() - top.y()) * 0.28;
      const qreal w = half * 0.28;
      QPainterPath cap;
      cap.moveTo(top);
      cap.lineTo(top.x() + w, top.y() + d);
      cap.lineTo(top.x() + w * 0.4, top.y() + d * 0.8);
      cap.lineTo(top.x(), top.y() + d * 1.05);
      cap.lineTo(top.x() - w * 0.5, top.y() + d * 0.8);
      cap.lineTo(top.x() - w, top.y() + d);
      cap.closeSubpath();
      Shape(p, cap, QColor(250, 252, 255), QColor(150, 160, 190));
    }
  }
  p.restore();
}

// The point base is the middle of the trunk's foot and h is the height of the whole tree. The
// trunk stops at 0.55h, and the crown, centred at 0.68h, reaches down to about 0.41h, so painting
// the crown second hides the trunk's cut top.
void Tree(QPainter& p, QPointF base, qreal h, QColor leaves, uint32_t seed) {
  Rng rng(seed);
  const qreal w = h * 0.16;
  QPainterPath trunk;
  trunk.moveTo(base.x() - w * 0.7, base.y());
  trunk.quadTo(base.x() - w * 0.4, base.y() - h * 0.3, base.x() - w * 0.4, base.y() - h * 0.55);
  trunk.lineTo(base.x() + w * 0.4, base.y() - h * 0.55);
  trunk.quadTo(base.x() + w * 0.4, base.y() - h * 0.3, base.x() + w * 0.7, base.y());
  trunk.closeSubpath();
  Shape(p, trunk, Horizontal(base.x() - w, base.x() + w, QColor(150, 100, 60), QColor(96, 60, 36)),
        QColor(70, 44, 28));
  QPainterPath crown;
  const QPointF c(base.x(), base.y() - h * 0.68);
  const qreal r = h * 0.3;
  crown.addEllipse(c, r, r * 0.9);
  for (int i = 0; i < 7; ++i) {
    // Seven lobes are spread evenly around the crown, each shifted by up to 0.2 radians so the
    // outline isn't regular. A lobe pointing straight up reaches 1.06r above c, which is 0.998h
    // above the ground, so the tree stays within h.
    const qreal a = i * 2 * M_PI / 7 + rng.Real(-0.2, 0.2);
    crown.addEllipse(c + QPointF(std::cos(a) * r * 0.75, std::sin(a) * r * 0.62), r * 0.48,
                     r * 0.44);
  }
  crown = Merged(crown);
  QRadialGradient g(c + QPointF(-r * 0.4, -r * 0.5), r * 1.8);
  g.setColorAt(0, leaves.lighter(135));
  g.setColorAt(1, leaves.darker(125));
  Shape(p, crown, g, leaves.darker(200));
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(Alpha(leaves.lighter(160), 150));
  for (int i = 0; i < 5; ++i) {
    p.drawEllipse(c + QPointF(rng.Real(-r, r * 0.3), rng.Real(-r * 0.9, 0)), r * 0.16, r * 0.1);
  }
  p.restore();
}

// The sky has to be painted before the stars because its fill covers all of r. Each star gets its
// own size and opacity so that they don't look uniform, and a count of zero leaves a plain sky.
void NightSky(QPainter& p, QRectF r, QColor top, QColor bottom, int stars, uint32_t seed) {
  Sky(p, r, top, bottom);
  Rng rng(seed);
  p.save();
  p.setPen(Qt::NoPen);
  for (int i = 0; i < stars; ++i) {
    const QPointF s(rng.Real(r.left(), r.right()), rng.Real(r.top(), r.bottom() * 0.8));
    const qreal size = rng.Real(0.4, 1.1);
    p.setBrush(QColor(255, 255, 220, rng.Int(140, 255)));
    p.drawEllipse(s, size, size);
  }
  p.restore();
}

// Buildings are laid from left to right until one passes the right edge, so the last may overhang
// r by nearly its full width. Heights range from 35% to 100% of r, and each base runs 1 below
// r.bottom().
void CitySkyline(QPainter& p, QRectF r, QColor body, bool lit_windows, uint32_t seed) {
  Rng rng(seed);
  p.save();
  qreal x = r.left() - 2;
  while (x < r.right()) {
    const qreal w = rng.Real(8, 18);
    const qreal h = rng.Real(r.height() * 0.35, r.height());
    const QRectF b(x, r.bottom() - h, w, h + 1);
    Shape(p, Box(b), Vertical(b.top(), b.bottom(), body.lighter(120), body), body.darker(150));
    if (lit_windows) {
      p.setPen(Qt::NoPen);
      for (qreal wy = b.top() + 3; wy < b.bottom() - 3; wy += 4) {
        for (qreal wx = b.left() + 2; wx < b.right() - 2; wx += 3.5) {
          // Each window cell takes a draw from the same Rng that sizes the buildings. Switching
          // lit_windows therefore changes every building after the first, even with the same seed.
          if (rng.Int(0, 2) == 0) {
            p.setBrush(QColor(255, 226, 130, 220));
            p.drawRect(QRectF(wx, wy, 1.5, 2));
          }
        }
      }
    }
    // Stepping by slightly less than the width makes neighbours overlap by 0.5, so no sliver of
    // sky shows between them.
    x += w - 0.5;
  }
  p.restore();
}

// Plank seams fan out from vanish to evenly spaced points on the bottom edge, the outermost lying
// 12/7 of the width to either side of it. The clip is needed to cut those off at the sides of r.
// The point vanish must not be level with r.bottom(), since the seam calculation divides by that
// distance, and it belongs above r.top().
void WoodFloor(QPainter& p, QRectF r, QPointF vanish, QColor wood) {
  p.save();
  p.setClipRect(r);
  p.setPen(Qt::NoPen);
  p.setBrush(Vertical(r.top(), r.bottom(), wood.darker(112), wood.lighter(108)));
  p.drawRect(r);
  p.setPen(Ink(wood.darker(135)));
  for (int i = -12; i <= 12; ++i) {
    const QPointF bottom(vanish.x() + i * r.width() / 7, r.bottom());
    // This is the fraction of the way from vanish to the bottom point at which the seam meets the
    // top of r. With vanish at y = 0, the top at 50 and the bottom at 100, t is 0.5 and only the
    // lower half is drawn.
    const qreal t = (r.top() - vanish.y()) / (bottom.y() - vanish.y());
    p.drawLine(vanish + (bottom - vanish) * t, bottom);
  }
  // Cross joints, spaced by perspective.
  p.setPen(Ink(Alpha(wood.darker(130), 120)));
  // Squaring j widens the gaps toward the viewer: in a floor 72 high the joints fall at 2, 8, 18,
  // 32 and 50. A sixth would land exactly on the bottom edge.
  for (int j = 1; j < 6; ++j) {
    const qreal y = r.top() + r.height() * (j * j) / 36.0;
    p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
  }
  p.restore();
}

// The skirting board is a fixed 3 units high whatever the size of the wall, and lies inside r over
// the gradient, so a floor can start right at r.bottom().
void Wall(QPainter& p, QRectF r, QColor top, QColor bottom) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(Vertical(r.top(), r.bottom(), top, bottom));
  p.drawRect(r);
  // Skirting board.
  p.setBrush(bottom.darker(150));
  p.drawRect(QRectF(r.left(), r.bottom() - 3, r.width(), 3));
  p.restore();
}

// The frame extends 2 units outside r, which is the glass itself. The cloud is painted under a
// clip to r, and the clip is dropped before the bars, edge and glint go on top.
void Window(QPainter& p, QRectF r, QColor sky_top, QColor sky_bottom) {
  Shape(p, Box(r.adjusted(-2, -2, 2, 2)), QColor(220, 220, 228), QColor(120, 120, 140));
  p.save();
  p.setClipRect(r);
  Sky(p, r, sky_top, sky_bottom);
  Cloud(p, QPointF(r.left() + r.width() * 0.3, r.top() + r.height() * 0.3), r.width() * 0.5);
  p.restore();
  p.setPen(QPen(QColor(200, 200, 210), 2));
  p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
  p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
  p.setPen(Ink(QColor(120, 120, 140)));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r);
  // Glass glint.
  p.setPen(QPen(QColor(255, 255, 255, 140), 1.5));
  p.drawLine(r.topLeft() + QPointF(4, 10), r.topLeft() + QPointF(10, 4));
}

// The board colour sits 3 units inside the wooden frame, and that inner rectangle is returned so
// text can be placed clear of the wood. A board of 100 by 60 returns 94 by 54. As the inset is
// fixed, r must be more than 6 wide and high. The tray ends 1 unit below r.
QRectF Blackboard(QPainter& p, QRectF r) {
  Shape(p, Box(r, 1.5), Vertical(r.top(), r.bottom(), QColor(170, 120, 70), QColor(120, 80, 44)),
        QColor(70, 44, 24));
  const QRectF inner = r.adjusted(3, 3, -3, -3);
  QLinearGradient g(inner.topLeft(), inner.bottomRight());
  g.setColorAt(0, QColor(44, 96, 70));
  g.setColorAt(0.5, QColor(36, 82, 60));
  g.setColorAt(1, QColor(30, 70, 52));
  Shape(p, Box(inner), g, QColor(20, 40, 30));
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 18));
  p.drawEllipse(QPointF(inner.left() + inner.width() * 0.3, inner.top() + inner.height() * 0.6),
                inner.width() * 0.25, inner.height() * 0.2);
  p.restore();
  // Chalk tray with a stick of chalk.
  p.fillRect(QRectF(r.left() + 4, r.bottom() - 1, r.width() - 8, 2), QColor(90, 60, 36));
  p.fillRect(QRectF(r.right() - 20, r.bottom() - 2.5, 6, 1.5), Qt::white);
  p.fillRect(QRectF(r.right() - 12, r.bottom() - 2.5, 5, 1.5), QColor(255, 150, 170));
  return inner;
}

void Chalk(QPainter& p, QRectF r, const QString& text, qreal px, QColor c) {
  p.save();
  p.setFont(JpFont(px));
  p.setPen(c);
  p.drawText(r, Qt::AlignCenter, text);
  p.restore();
}

// The front panel is 2 units narrower on each side than the top face, so the top seems to
// overhang. The top goes on second so that its outline lies over the joint.
void Desk(QPainter& p, QRectF top_face, qreal depth) {
  QPainterPath front =
      Box(QRectF(top_face.left() + 2, top_face.bottom(), top_face.width() - 4, depth));
  Shape(p, front,
        Vertical(top_face.bottom(), top_face.bottom() + depth, QColor(150, 100, 56),
                 QColor(110, 70, 40)),
        QColor(70, 44, 24));
  Shape(p, Box(top_face, 1),
        Vertical(top_face.top(), top_face.bottom(), QColor(232, 196, 140), QColor(206, 164, 104)),
        QColor(120, 80, 44));
}

void Bookshelf(QPainter& p, QRectF r, uint32_t seed) {
  Rng rng(seed);
  Shape(p, Box(r), QColor(120, 76, 44), QColor(60, 36, 20));
  // Shelves are about 16 units high, and the minimum of one prevents a division by zero when r is
  // lower than that. A height of 50 gives three shelves of (50 - 4) / 3, about 15.3 each.
  const int shelves = std::max(1, int(r.height() / 16));
  const qreal sh = (r.height() - 4) / shelves;
  const QColor spines[] = {QColor(200, 60, 60),  QColor(60, 110, 190), QColor(240, 200, 90),
                           QColor(80, 160, 100), QColor(170, 90, 170), QColor(230, 130, 60),
                           QColor(90, 90, 110)};
  for (int s = 0; s < shelves; ++s) {
    const qreal y = r.top() + 2 + s * sh;
    p.fillRect(QRectF(r.left() + 2, y, r.width() - 4, sh - 2), QColor(70, 44, 26));
    qreal x = r.left() + 3;
    while (x < r.right() - 5) {
      const qreal w = rng.Real(2.5, 4.5);
      // The lower limit stays below the upper one only while sh is above 7.5, so a single shelf
      // needs r taller than 11.5.
      const qreal h = rng.Real(sh * 0.6, sh - 3);
      // The upper bound is the last index of spines and must change with the array.
      const QColor c = spines[rng.Int(0, 6)];
      // Books are measured up from y + sh - 2, the floor of the dark recess, so they all stand on
      // the shelf whatever their height.
      Shape(p, Box(QRectF(x, y + sh - 2 - h, w, h)),
            Horizontal(x, x + w, c.lighter(120), c.darker(115)), c.darker(170));
      x += w + 0.4;
    }
  }
}

// Painted from back to front: the wall down to 68% of the height, the boards below, then the side
// curtains, and last the valance, which hides the curtains' top edge. The boards' vanishing point
// is a full stage height above r, so their seams converge only gently.
void Stage(QPainter& p, QRectF r, QColor curtain, QColor boards) {
  const qreal floor_y = r.top() + r.height() * 0.68;
  Wall(p, QRectF(r.left(), r.top(), r.width(), floor_y - r.top()), QColor(40, 20, 30),
       QColor(70, 40, 50));
  WoodFloor(p, QRectF(r.left(), floor_y, r.width(), r.bottom() - floor_y),
            QPointF(r.center().x(), r.top() - r.height()), boards);
  // Curtains: folds drawn as alternating bands.
  for (int side : {-1, 1}) {
    QPainterPath c;
    const qreal x0 = side < 0 ? r.left() : r.right();
    const qreal w = r.width() * 0.16;
    c.moveTo(x0, r.top());
    // Subtracting side * w moves inward from either edge, so one formula serves both curtains. On
    // a stage 100 wide, each is 25.6 wide at the top and 16 at the hem, which hangs 6 below the
    // floor line.
    c.lineTo(x0 - side * w * 1.6, r.top());
    c.quadTo(x0 - side * w * 0.9, r.top() + r.height() * 0.5, x0 - side * w, floor_y + 6);
    c.lineTo(x0, floor_y + 6);
    c.closeSubpath();
    QLinearGradient g(x0, 0, x0 - side * w * 1.6, 0);
    // Seven stops alternate light and dark at equal distances, which reads as folds. The gradient
    // starts at the outer edge on both sides, so the two curtains mirror each other.
    for (int i = 0; i <= 6; ++i) {
      g.setColorAt(i / 6.0, i % 2 ? curtain.darker(135) : curtain.lighter(115));
    }
    Shape(p, c, g, curtain.darker(200));
  }
  QPainterPath valance;
  valance.moveTo(r.left(), r.top());
  valance.lineTo(r.right(), r.top());
  valance.lineTo(r.right(), r.top() + 10);
  // The path is already at the right corner, so the scallops run from right to left. Their ends
  // lie 10 below the top and their control points 16 below, so each curve dips to 13.
  for (int i = 8; i >= 0; --i) {
    const qreal x = r.left() + r.width() * i / 8;
    valance.quadTo(x + r.width() / 16, r.top() + 16, x, r.top() + 10);
  }
  valance.closeSubpath();
  Shape(p, valance, Vertical(r.top(), r.top() + 16, curtain.lighter(110), curtain.darker(120)),
        curtain.darker(200));
  p.save();
  p.setPen(QPen(QColor(240, 200, 90), 1.2));
  p.drawLine(QPointF(r.left(), r.top() + 4), QPointF(r.right(), r.top() + 4));
  p.restore();
}

void Spotlight(QPainter& p, QPointF from, QRectF onto, QColor c) {
  QPainterPath beam;
  beam.moveTo(from);
  beam.lineTo(onto.left(), onto.center().y());
  // QPainterPath measures angles in degrees counter-clockwise from three o'clock. The arc
  // therefore starts at the left end, where the line before it stops, and runs along the lower
  // half to the right end. Closing the path then adds the second side of the beam.
  beam.arcTo(onto, 180, 180);
  beam.closeSubpath();
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(Vertical(from.y(), onto.bottom(), Alpha(c, 30), Alpha(c, 110)));
  p.drawPath(beam);
  p.restore();
}

// The first petal points straight up, because y grows downward and the angle starts at -90
// degrees; five petals are then 72 degrees apart. Petals reach 1.05r from c and stop 0.05r short
// of it, and the centre disc, painted last, covers that gap.
void Flower(QPainter& p, QPointF c, qreal r, QColor petals, int count) {
  QPainterPath f;
  for (int i = 0; i < count; ++i) {
    const qreal a = i * 2 * M_PI / count - M_PI / 2;
    f.addEllipse(c + QPointF(std::cos(a), std::sin(a)) * r * 0.55, r * 0.5, r * 0.5);
  }
  QRadialGradient g(c, r);
  g.setColorAt(0, petals.lighter(140));
  g.setColorAt(1, petals);
  Shape(p, Merged(f), g, petals.darker(180));
  Shape(p, Oval(c, r * 0.32, r * 0.32), QColor(255, 214, 60), QColor(170, 120, 20));
}

// Pillars come first so that the lintel and the crossbeam lie over them. The lintel's tips pass r
// by 6% of its width on each side, so leave room there. Pillars widen from pw at the top to 1.3 pw
// at the foot.
void Torii(QPainter& p, QRectF r) {
  const QColor red(220, 56, 36);
  const QColor ink(110, 24, 16);
  const qreal pw = r.width() * 0.09;
  for (qreal fx : {0.2, 0.8}) {
    const qreal x = r.left() + r.width() * fx;
    QPainterPath pillar;
    pillar.moveTo(x - pw / 2, r.top() + r.height() * 0.12);
    pillar.lineTo(x + pw / 2, r.top() + r.height() * 0.12);
    pillar.lineTo(x + pw * 0.65, r.bottom());
    pillar.lineTo(x - pw * 0.65, r.bottom());
    pillar.closeSubpath();
    Shape(p, pillar, Horizontal(x - pw, x + pw, red.lighter(115), red.darker(125)), ink);
    Shape(p, Box(QRectF(x - pw * 0.8, r.bottom() - r.height() * 0.06, pw * 1.6, r.height() * 0.06)),
          QColor(40, 30, 30), QColor(10, 10, 10));
  }
  // Upper lintel (kasagi) with upturned ends, black cap.
  QPainterPath top;
  top.moveTo(r.left() - r.width() * 0.06, r.top());
  top.quadTo(r.center().x(), r.top() + r.height() * 0.08, r.right() + r.width() * 0.06, r.top());
  top.lineTo(r.right() + r.width() * 0.02, r.top() + r.height() * 0.1);
  top.quadTo(r.center().x(), r.top() + r.height() * 0.15, r.left() - r.width() * 0.02,
             r.top() + r.height() * 0.1);
  top.closeSubpath();
  Shape(p, top, Vertical(r.top(), r.top() + r.height() * 0.14, QColor(60, 40, 40), red), ink);
  const QRectF nuki(r.left() + r.width() * 0.06, r.top() + r.height() * 0.24, r.width() * 0.88,
                    r.height() * 0.06);
  Shape(p, Box(nuki), Vertical(nuki.top(), nuki.bottom(), red.lighter(110), red.darker(115)), ink);
  // The strut ends at 0.24 of the height, just where nuki begins, and starts at 0.12, a little
  // above the lintel's underside of 0.125 at the middle. Moving either beam means changing this
  // strut as well.
  Shape(p,
        Box(QRectF(r.center().x() - pw * 0.5, r.top() + r.height() * 0.12, pw, r.height() * 0.12)),
        red.darker(110), ink);
}

// The bird is drawn facing right in fixed units around the origin, with 10 units equal to s. From
// tail to beak it spans 21.5 units, or 2.15s. Line widths scale along with it.
void Pigeon(QPainter& p, QPointF c, qreal s, bool facing_right) {
  p.save();
  p.translate(c);
  if (!facing_right) {
    // Mirroring after the translation flips the bird about c. Done before it, the flip would also
    // move the bird to the other side of the painter's origin.
    p.scale(-1, 1);
  }
  p.scale(s / 10, s / 10);
  const QColor grey(150, 156, 176);
  QPainterPath body;
  body.moveTo(-9, 1);
  body.cubicTo(-6, -5, 2, -5, 5, -1);
  body.cubicTo(8, 3, 4, 6, -2, 6);
  body.cubicTo(-6, 6, -9, 4, -11, 3);
  body.closeSubpath();
  Shape(p, body, Vertical(-5, 6, grey.lighter(115), grey.darker(110)), QColor(60, 60, 80));
  Shape(p, Oval(QPointF(5, -4), 3.4, 3.2), QColor(120, 130, 160), QColor(60, 60, 80));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 200, 160));
  p.drawEllipse(QPointF(4, -1.5), 2, 1);
  p.setBrush(Qt::black);
  p.drawEllipse(QPointF(6, -4.5), 0.8, 0.8);
  p.setBrush(QColor(240, 150, 70));
  p.drawPolygon(QPolygonF({{8, -4.5}, {10.5, -3.5}, {8, -2.8}}));
  p.setPen(QPen(QColor(100, 100, 130), 0.8));
  p.drawLine(QPointF(-4, 1), QPointF(1, 0));
  p.setPen(QPen(QColor(230, 120, 100), 1.0));
  p.drawLine(QPointF(-1, 6), QPointF(-1, 8.5));
  p.drawLine(QPointF(1.5, 6), QPointF(1.5, 8.5));
  p.restore();
}

// Kernels are painted before the cup, so its front hides their lower parts and they seem to sit
// inside. Every second kernel is raised by 0.12s to make the heap uneven.
void Popcorn(QPainter& p, QPointF c, qreal s) {
  QPainterPath cup;
  cup.moveTo(c.x() - s * 0.45, c.y() - s * 0.4);
  cup.lineTo(c.x() + s * 0.45, c.y() - s * 0.4);
  cup.lineTo(c.x() + s * 0.32, c.y() + s * 0.6);
  cup.lineTo(c.x() - s * 0.32, c.y() + s * 0.6);
  cup.closeSubpath();
  QPainterPath kernels;
  for (int i = 0; i < 5; ++i) {
    kernels.addEllipse(
        QPointF(c.x() - s * 0.36 + i * s * 0.18, c.y() - s * 0.45 - (i % 2) * s * 0.12), s * 0.16,
        s * 0.14);
  }
  Shape(p, Merged(kernels), QColor(255, 246, 210), QColor(180, 150, 90));
  Shape(p, cup, Qt::white, QColor(150, 40, 40));
  p.save();
  p.setClipPath(cup);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(220, 40, 50));
  // Steps of two give three stripes, centred at -0.32s, 0 and 0.32s. They are plain rectangles
  // taller than the cup, and the clip trims them to its slanted sides.
  for (int i = -2; i <= 2; i += 2) {
    p.drawRect(QRectF(c.x() + i * s * 0.16 - s * 0.07, c.y() - s * 0.5, s * 0.14, s * 1.2));
  }
  p.restore();
}

// The point c lies on the line between the back corners, not at the centre: the cushion runs from
// 0.06w above c to 0.25w below it. The tuft at 0.1w is therefore close to its visual middle.
void Zabuton(QPainter& p, QPointF c, qreal w) {
  QPainterPath z;
  z.moveTo(c.x() - w / 2, c.y());
  z.quadTo(c.x(), c.y() - w * 0.12, c.x() + w / 2, c.y());
  z.quadTo(c.x() + w * 0.55, c.y() + w * 0.12, c.x() + w * 0.42, c.y() + w * 0.22);
  z.quadTo(c.x(), c.y() + w * 0.28, c.x() - w * 0.42, c.y() + w * 0.22);
  z.quadTo(c.x() - w * 0.55, c.y() + w * 0.12, c.x() - w / 2, c.y());
  Shape(p, z,
        Vertical(c.y() - w * 0.1, c.y() + w * 0.3, QColor(170, 60, 150), QColor(120, 30, 100)),
        QColor(70, 20, 60));
  Shape(p, Oval(c + QPointF(0, w * 0.1), w * 0.04, w * 0.04), QColor(250, 210, 80),
        QColor(120, 90, 20));
}

// The point base is the middle of the flask's underside. The glass is filled first with a
// translucent colour, then the liquid and a highlight are painted inside a clip to the same
// outline.
void Flask(QPainter& p, QPointF base, qreal h, QColor liquid) {
  const qreal w = h * 0.8;
  QPainterPath f;
  f.moveTo(base.x() - h * 0.1, base.y() - h);
  f.lineTo(base.x() - h * 0.1, base.y() - h * 0.6);
  f.lineTo(base.x() - w / 2, base.y() - h * 0.06);
  f.quadTo(base.x() - w / 2, base.y(), base.x() - w * 0.42, base.y());
  f.lineTo(base.x() + w * 0.42, base.y());
  f.quadTo(base.x() + w / 2, base.y(), base.x() + w / 2, base.y() - h * 0.06);
  f.lineTo(base.x() + h * 0.1, base.y() - h * 0.6);
  f.lineTo(base.x() + h * 0.1, base.y() - h);
  f.closeSubpath();
  p.save();
  Shape(p, f, QColor(230, 245, 255, 160), QColor(70, 90, 120));
  p.setClipPath(f);
  p.setPen(Qt::NoPen);
  p.setBrush(Vertical(base.y() - h * 0.45, base.y(), liquid.lighter(130), liquid));
  // The rectangle is deliberately larger than the flask, and only its top edge matters: the clip
  // shapes the rest. With h = 50, the surface lies 21 above the base.
  p.drawRect(QRectF(base.x() - w, base.y() - h * 0.42, w * 2, h));
  p.setBrush(QColor(255, 255, 255, 150));
  p.drawRect(QRectF(base.x() - w * 0.28, base.y() - h * 0.35, w * 0.07, h * 0.28));
  p.restore();
  p.setPen(Ink(QColor(70, 90, 120)));
  p.setBrush(Qt::NoBrush);
  // The outline is drawn again because the liquid has covered the inner half of the line.
  p.drawPath(f);
}

// The dome is a full ellipse whose lower part disappears behind the disc, so it has to be painted
// first. The five lights are centred on c, 0.18w apart, and the loop count must match the lights
// array.
void Ufo(QPainter& p, QPointF c, qreal w) {
  Shape(p, Oval(c + QPointF(0, -w * 0.12), w * 0.24, w * 0.2),
        Vertical(c.y() - w * 0.3, c.y(), QColor(200, 250, 255, 230), QColor(90, 180, 220, 230)),
        QColor(40, 80, 110));
  QPainterPath disc;
  disc.addEllipse(c, w / 2, w * 0.14);
  Shape(p, disc,
        Vertical(c.y() - w * 0.14, c.y() + w * 0.14, QColor(230, 232, 240), QColor(130, 136, 150)),
        QColor(60, 64, 80));
  const QColor lights[] = {QColor(255, 80, 80), QColor(255, 230, 80), QColor(120, 255, 140),
                           QColor(255, 80, 80), QColor(255, 230, 80)};
  for (int i = 0; i < 5; ++i) {
    Shape(p, Oval(c + QPointF((i - 2) * w * 0.18, w * 0.02), w * 0.035, w * 0.035), lights[i],
          lights[i].darker(200));
  }
}

void ShoppingBag(QPainter& p, QRectF r, QColor c, const QString& mark) {
  p.save();
  p.setPen(QPen(c.darker(160), 1.3));
  p.setBrush(Qt::NoBrush);
  // drawArc counts in sixteenths of a degree, so 180 * 16 is a half turn. The arc's box is centred
  // on the bag's top edge, so the handle rises a quarter of the bag's height and its ends meet
  // that edge. The bag is painted afterwards and covers the ends.
  p.drawArc(QRectF(r.center().x() - r.width() * 0.22, r.top() - r.height() * 0.25, r.width() * 0.44,
                   r.height() * 0.5),
            0, 180 * 16);
  Shape(p, Box(r, 1), Horizontal(r.left(), r.right(), c.lighter(115), c.darker(110)),
        c.darker(170));
  if (!mark.isEmpty()) {
    p.setFont(JpFont(r.height() * 0.45));
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter, mark);
  }
  p.restore();
}

// Flake centres stay within r but nothing is clipped, so a flake may cross the edge by up to its
// radius of 1.6. Varying size and opacity together suggests distance.
void Snow(QPainter& p, QRectF r, int flakes, uint32_t seed) {
  Rng rng(seed);
  p.save();
  p.setPen(Qt::NoPen);
  for (int i = 0; i < flakes; ++i) {
    const qreal s = rng.Real(0.6, 1.6);
    p.setBrush(QColor(255, 255, 255, rng.Int(170, 255)));
    p.drawEllipse(QPointF(rng.Real(r.left(), r.right()), rng.Real(r.top(), r.bottom())), s, s);
  }
  p.restore();
}

// Two mirrored curves run from the lower tip to the notch and back, so the path closes on itself.
// The curves don't reach their control points: halfway along, the left one is about 0.49s from the
// middle, not 0.9s.
void Heart(QPainter& p, QPointF c, qreal s, QColor fill) {
  QPainterPath h;
  h.moveTo(c.x(), c.y() + s * 0.45);
  h.cubicTo(c.x() - s * 0.9, c.y() - s * 0.1, c.x() - s * 0.4, c.y() - s * 0.7, c.x(),
            c.y() - s * 0.25);
  h.cubicTo(c.x() + s * 0.4, c.y() - s * 0.7, c.x() + s * 0.9, c.y() - s * 0.1, c.x(),
            c.y() + s * 0.45);
  Shape(p, h, Vertical(c.y() - s * 0.6, c.y() + s * 0.5, fill.lighter(130), fill),
        fill.darker(180));
}

// The point c is the centre of the note head, and the stem rises a full s above it. The stem
// stands at 0.3s, just inside the head's 0.32s edge, so the two join. The pen never gets thinner
// than 1, which keeps small notes readable.
void Note(QPainter& p, QPointF c, qreal s, QColor fill) {
  Shape(p, Oval(c, s * 0.32, s * 0.24), fill, fill.darker(200));
  p.save();
  p.setPen(QPen(fill.darker(200), std::max(1.0, s * 0.1)));
  p.drawLine(c + QPointF(s * 0.3, 0), c + QPointF(s * 0.3, -s));
  p.drawLine(c + QPointF(s * 0.3, -s), c + QPointF(s * 0.65, -s * 0.7));
  p.restore();
}

void Zzz(QPainter& p, QPointF at, qreal px, QColor c) {
  qreal size = px;
  QPointF pos = at;
  for (int i = 0; i < 3; ++i) {
    Lettering(p, QRectF(pos, QSizeF(size * 2, size * 1.5)), Qt::AlignLeft | Qt::AlignTop,
              QStringLiteral("Z"), JpFont(size), c, Qt::white, 1.2);
    // The position moves by the current size before that size grows, so the gaps widen with the
    // letters. With px = 10, the boxes start at (0, 0), (8, -9) and (18.4, -20.7) relative to at,
    // with sizes 10, 13 and 16.9.
    pos += QPointF(size * 0.8, -size * 0.9);
    size *= 1.3;
  }
}

// The gradient's radius is 0.6 of the diagonal, while the corners are only 0.5 away, at 0.83 of
// the radius. They therefore get about 58% of strength: a value of 120 gives an alpha near 70. The
// middle stays clear up to 0.36 of the diagonal.
void Vignette(QPainter& p, QRectF r, int strength) {
  QRadialGradient g(r.center(), std::hypot(r.width(), r.height()) * 0.6);
  g.setColorAt(0.6, QColor(0, 0, 0, 0));
  g.setColorAt(1, QColor(0, 0, 0, strength));
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRect(r);
  p.restore();
}

}  // namespace assets
