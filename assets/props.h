/*
 * Declares free functions that each paint one prop through the caller's QPainter, placed by points
 * with sizes or by a rectangle. None returns a value, so a picture is composed by call order: a
 * prop painted later covers what lies beneath it.
 */
#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>

namespace assets {

// Props that only the event pictures need, kept apart from the general scenery.
void YakisobaBun(QPainter& p, QPointF c, qreal w);
void Notebook(QPainter& p, QRectF r);
void Scroll(QPainter& p, QRectF r, bool blank);
void Teacup(QPainter& p, QPointF c, qreal s);
void RiceCakes(QPainter& p, QPointF c, qreal s);
void Car(QPainter& p, QRectF r);
void Horse(QPainter& p, QRectF r);
void Dizzy(QPainter& p, QPointF c, qreal r);
void Sho(QPainter& p, QPointF base, qreal h);
void Drum(QPainter& p, QPointF c, qreal r);
void Eboshi(QPainter& p, QPointF top, qreal s);
void Snail(QPainter& p, QPointF c, qreal s);
// The angle is in degrees, the unit QPainter::rotate takes, unlike the radians that std::cos and
// std::sin expect.
void Racket(QPainter& p, QPointF grip, qreal len, qreal angle_deg);
void CacaoPod(QPainter& p, QPointF c, qreal len, qreal angle_deg);
void Lantern(QPainter& p, QPointF top, qreal h);
void Kadomatsu(QPainter& p, QPointF base, qreal h);
void Sushi(QPainter& p, QPointF c, qreal w, QColor topping);
void Flame(QPainter& p, QRectF r);
void Bunting(QPainter& p, QPointF a, QPointF b, int flags);
void Clock(QPainter& p, QPointF c, qreal r, int hour, int minute);

}  // namespace assets
