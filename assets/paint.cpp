/*
 * Supplies the drawing toolkit the pictures are built from: a seeded number generator, one font
 * family, pens, path builders, gradients, colour helpers and composed figures such as lettering
 * and balloons. The path builders only return a QPainterPath; Shape then fills and outlines it on
 * the caller's painter. The family name found by LoadFonts is the one piece of state shared
 * between calls, so LoadFonts has to run before JpFont or Balloon.
 */
#include "assets/paint.h"

#include <QFontDatabase>
#include <QPainterPathStroker>
#include <QtMath>

#include <cstdio>
#include <cstdlib>

namespace assets {

// A zero state would yield zero forever, but a nonzero state never turns into zero.
uint32_t Rng::Next() {
  // xorshift32: tiny, fast and the same everywhere.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

double Rng::Real(double lo, double hi) {
  return lo + (hi - lo) * (Next() / 4294967296.0);
}

// Needs hi >= lo. Int(2, 5) takes the remainder by 4, which is 0 to 3, and so returns 2 to 5.
int Rng::Int(int lo, int hi) {
  return lo + static_cast<int>(Next() % uint32_t(hi - lo + 1));
}

namespace {
QString g_family;
}

void LoadFonts() {
  const char* path = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
  const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(path));
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  if (id < 0 || families.isEmpty()) {
    std::fprintf(stderr, "drawassets: cannot load %s (install fonts-noto-cjk)\n", path);
    std::exit(2);
  }
  // A font collection can hold several families, so the Japanese one is picked by name and the
  // first is only a fallback.
  g_family = families.contains(QStringLiteral("Noto Sans CJK JP"))
                 ? QStringLiteral("Noto Sans CJK JP")
                 : families.first();
}

QFont JpFont(qreal pixel_size, bool bold) {
  QFont f(g_family);
  f.setPixelSize(qRound(pixel_size));
  f.setBold(bold);
  f.setStyleStrategy(QFont::PreferAntialias);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

QPen Ink(QColor c, qreal width) {
  QPen pen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  pen.setCosmetic(true);
  return pen;
}

// Leaves its pen and brush set on the painter; whatever is drawn next inherits them unless it sets
// its own.
void Shape(QPainter& p, const QPainterPath& path, const QBrush& fill, QColor ink) {
  p.setPen(Ink(ink));
  p.setBrush(fill);
  p.drawPath(path);
}

QPainterPath Merged(QPainterPath path) {
  // Winding fill keeps areas covered by two pieces solid, where the default odd-even rule would
  // turn them into holes.
  path.setFillRule(Qt::WindingFill);
  return path.simplified();
}

QPainterPath Limb(QPointF a, QPointF b, qreal width) {
  QPainterPath line(a);
  line.lineTo(b);
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  // Round caps reach half the width past both points, so a limb of width 6 is 6 longer than the
  // distance from a to b.
  stroker.setCapStyle(Qt::RoundCap);
  stroker.setJoinStyle(Qt::RoundJoin);
  return stroker.createStroke(line).simplified();
}

QPainterPath Oval(QPointF c, qreal rx, qreal ry) {
  QPainterPath path;
  path.addEllipse(c, rx, ry);
  return path;
}

QPainterPath Box(QRectF r, qreal radius) {
  QPainterPath path;
  if (radius > 0) {
    path.addRoundedRect(r, radius, radius);
  } else {
    path.addRect(r);
  }
  return path;
}

QLinearGradient Vertical(qreal y0, qreal y1, QColor top, QColor bottom) {
  QLinearGradient g(0, y0, 0, y1);
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  return g;
}

QLinearGradient Horizontal(qreal x0, qreal x1, QColor left, QColor right) {
  QLinearGradient g(x0, 0, x1, 0);
  g.setColorAt(0, left);
  g.setColorAt(1, right);
  return g;
}

QColor Mix(QColor a, QColor b, qreal t) {
  return QColor::fromRgbF(
      a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
      a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

QColor Alpha(QColor c, int alpha) {
  c.setAlpha(alpha);
  return c;
}

void Lettering(QPainter& p, QRectF box, int flags, const QString& text, const QFont& font,
               QColor fill, QColor ink, qreal ring) {
  // Lay the text out with QFontMetrics so the path sits where drawText would put it.
  const QFontMetricsF fm(font);
  const QStringList lines = text.split(QLatin1Char('\n'));
  const qreal line_h = fm.height();
  qreal y = box.top();
  if (flags & Qt::AlignVCenter) {
    y = box.center().y() - line_h * lines.size() / 2;
  } else if (flags & Qt::AlignBottom) {
    y = box.bottom() - line_h * lines.size();
  }
  QPainterPath path;
  for (const QString& line : lines) {
    const qreal w = fm.horizontalAdvance(line);
    qreal x = box.left();
    if (flags & Qt::AlignHCenter) {
      x = box.center().x() - w / 2;
    } else if (flags & Qt::AlignRight) {
      x = box.right() - w;
    }
    // addText takes the baseline, so the ascent is added to the top of the line.
    path.addText(QPointF(x, y + fm.ascent()), font, line);
    y += line_h;
  }
  p.save();
  p.setBrush(Qt::NoBrush);
  // The stroke is centred on the outline and the fill painted afterwards hides its inner half, so
  // the pen is twice as wide as the visible ring.
  QPen ring_pen(ink, ring * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(ring_pen);
  p.drawPath(path);
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawPath(path);
  p.restore();
}

void Balloon(QPainter& p, QRectF box, QPointF tail, const QString& text, qreal font_px, QColor fill,
             QColor text_color) {
  QPainterPath body;
  body.addRoundedRect(box, box.height() * 0.45, box.height() * 0.45);
  const QPointF c = box.center();
  const QPointF toward = tail - c;
  const QPointF side(-toward.y(), toward.x());
  const qreal len = std::hypot(side.x(), side.y());
  // Half the tail's root, at right angles to the tail: a 100 x 40 box gives 40 * 0.18 = 7.2 to
  // each side. A tail at the box centre has no direction, so the check avoids a division by zero.
  const QPointF n = len > 0 ? side / len * std::min(box.height(), box.width()) * 0.18 : QPointF();
  QPainterPath spike;
  spike.moveTo(c + n);
  spike.lineTo(tail);
  spike.lineTo(c - n);
  spike.closeSubpath();
  p.save();
  Shape(p, body.united(spike).simplified(), fill);
  p.setPen(text_color);
  p.setFont(JpFont(font_px));
  p.drawText(box, Qt::AlignCenter, text);
  p.restore();
}

void SpeedLines(QPainter& p, QRectF area, qreal angle_deg, int count, QColor c, uint32_t seed) {
  Rng rng(seed);
  const qreal a = qDegreesToRadians(angle_deg);
  const QPointF dir(std::cos(a), std::sin(a));
  const QPointF normal(-dir.y(), dir.x());
  p.save();
  p.setClipRect(area);
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  for (int i = 0; i < count; ++i) {
    const QPointF start(rng.Real(area.left(), area.right()), rng.Real(area.top(), area.bottom()));
    const qreal len = rng.Real(14, 40);
    const qreal w = rng.Real(0.8, 1.8);
    QPolygonF wedge;
    // w is half of the blunt end; the wedge narrows to a point along dir, and the clip cuts off
    // what leaves the area.
    wedge << start + normal * w << start - normal * w << start + dir * len;
    p.drawPolygon(wedge);
  }
  p.restore();
}

void Sparkle(QPainter& p, QPointF c, qreal r, QColor fill, QColor ink) {
  QPainterPath star;
  // The centre is the control point of all four curves, which pulls the sides inward and leaves
  // sharp tips.
  star.moveTo(c + QPointF(0, -r));
  star.quadTo(c, c + QPointF(r, 0));
  star.quadTo(c, c + QPointF(0, r));
  star.quadTo(c, c + QPointF(-r, 0));
  star.quadTo(c, c + QPointF(0, -r));
  Shape(p, star, fill, ink);
}

QImage Canvas(int w, int h, QColor fill) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined pixels, so it must be filled before painting.
  img.fill(fill);
  return img;
}

void Prepare(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

}  // namespace assets
