#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <cstdint>

namespace assets {

// The default line colour: a warm near-black reads softer than pure black at 160 x 120.
inline const QColor kInk{48, 34, 42};

// A tiny fixed-seed generator so scattered stars, leaves and snow land in the same place every
// run (std:: distributions are not guaranteed to give the same numbers on every library).
class Rng {
 public:
  explicit Rng(uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) {}
  uint32_t Next();
  double Real(double lo, double hi);
  int Int(int lo, int hi);  // inclusive

 private:
  uint32_t state_;
};

// Loads the fonts by file path and exits the program if one is missing, so the pictures never
// depend on what fontconfig happens to pick on a machine.
void LoadFonts();
QFont JpFont(qreal pixel_size, bool bold = true);

// A 1 px line whatever the painter's scale.
QPen Ink(QColor c = kInk, qreal width = 1.0);
// Fills a shape and draws its 1 px outline.
void Shape(QPainter& p, const QPainterPath& path, const QBrush& fill, QColor ink = kInk);
// Unites overlapping pieces (added with addEllipse and friends) into one outline.
QPainterPath Merged(QPainterPath path);
QPainterPath Limb(QPointF a, QPointF b, qreal width);
QPainterPath Oval(QPointF c, qreal rx, qreal ry);
QPainterPath Box(QRectF r, qreal radius = 0);
QLinearGradient Vertical(qreal y0, qreal y1, QColor top, QColor bottom);
QLinearGradient Horizontal(qreal x0, qreal x1, QColor left, QColor right);
QColor Mix(QColor a, QColor b, qreal t);
QColor Alpha(QColor c, int alpha);

// Text filled with `fill` and ringed with `ink`, readable on any background.
void Lettering(QPainter& p, QRectF box, int flags, const QString& text, const QFont& font,
               QColor fill, QColor ink, qreal ring = 2.0);
// A rounded speech balloon whose tail points at `tail`.
void Balloon(QPainter& p, QRectF box, QPointF tail, const QString& text, qreal font_px,
             QColor fill = Qt::white, QColor text_color = kInk);
// Comic motion lines, drawn as thin wedges.
void SpeedLines(QPainter& p, QRectF area, qreal angle_deg, int count, QColor c, uint32_t seed);
// A star / sparkle with `points` tips.
void Sparkle(QPainter& p, QPointF c, qreal r, QColor fill, QColor ink = kInk);

QImage Canvas(int w, int h, QColor fill = Qt::transparent);
void Prepare(QPainter& p);

}  // namespace assets
