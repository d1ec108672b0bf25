/*
 * Declares stateless painting functions that take the caller's QPainter and geometry in its
 * current coordinates. A scene is built from back to front, starting with a fill such as Sky or
 * Wall and ending with overlays such as Snow or Vignette. Blackboard is the one function that
 * returns something: a rectangle meant to be passed on to Chalk.
 */
#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <cstdint>

namespace assets {

// Backgrounds and props shared by the event, staff-roll and layout pictures.

void Sky(QPainter& p, QRectF r, QColor top, QColor bottom);
void Cloud(QPainter& p, QPointF c, qreal w, QColor tint = Qt::white);
void Sun(QPainter& p, QPointF c, qreal r, QColor core, QColor glow);
void Hills(QPainter& p, QRectF r, QColor near, QColor far, uint32_t seed);
void Mountains(QPainter& p, QRectF r, QColor body, bool snow_caps);
void Tree(QPainter& p, QPointF base, qreal h, QColor leaves, uint32_t seed);
void NightSky(QPainter& p, QRectF r, QColor top, QColor bottom, int stars, uint32_t seed);
void CitySkyline(QPainter& p, QRectF r, QColor body, bool lit_windows, uint32_t seed);
// Perspective planks converging toward `vanish`.
void WoodFloor(QPainter& p, QRectF r, QPointF vanish, QColor wood);
void Wall(QPainter& p, QRectF r, QColor top, QColor bottom);
void Window(QPainter& p, QRectF r, QColor sky_top, QColor sky_bottom);
// Returns the writing area.
QRectF Blackboard(QPainter& p, QRectF r);
void Chalk(QPainter& p, QRectF r, const QString& text, qreal px, QColor c = QColor(245, 245, 235));
// The front is added below top_face, so the whole desk is top_face.height() + depth high.
void Desk(QPainter& p, QRectF top_face, qreal depth);
void Bookshelf(QPainter& p, QRectF r, uint32_t seed);
void Stage(QPainter& p, QRectF r, QColor curtain, QColor boards);
// The beam starts at the point from and lands on the ellipse inside onto, which should lie below
// it because the light strengthens downward.
void Spotlight(QPainter& p, QPointF from, QRectF onto, QColor c);
void Flower(QPainter& p, QPointF c, qreal r, QColor petals, int count = 5);
void Torii(QPainter& p, QRectF r);
void Pigeon(QPainter& p, QPointF c, qreal s, bool facing_right);
void Popcorn(QPainter& p, QPointF c, qreal s);
void Zabuton(QPainter& p, QPointF c, qreal w);
void Flask(QPainter& p, QPointF base, qreal h, QColor liquid);
void Ufo(QPainter& p, QPointF c, qreal w);
void ShoppingBag(QPainter& p, QRectF r, QColor c, const QString& mark);
void Snow(QPainter& p, QRectF r, int flakes, uint32_t seed);
void Heart(QPainter& p, QPointF c, qreal s, QColor fill);
void Note(QPainter& p, QPointF c, qreal s, QColor fill);
void Zzz(QPainter& p, QPointF at, qreal px, QColor c = QColor(80, 110, 200));
// The strength is an alpha value from 0 to 255. Call it last, as it darkens whatever is already
// painted.
void Vignette(QPainter& p, QRectF r, int strength);

}  // namespace assets
