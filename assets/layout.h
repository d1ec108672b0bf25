#pragma once

#include <QPainter>
#include <QSize>

namespace assets {

// Pictures that live in the window layouts (compiled into the programs as resources).
void DrawMascot(QPainter& p, QSize size, bool hopping);
void DrawPointerGirl(QPainter& p, QSize size, bool raised);
void DrawRoad(QPainter& p, QSize size);
void DrawRunner(QPainter& p, QSize size, int frame);  // 0, 1: running; 2: fallen flat
void DrawDog(QPainter& p, QSize size);
void DrawTurning(QPainter& p, QSize size, int frame);
void DrawTitle(QPainter& p, QSize size);
void DrawLevelIcon(QPainter& p, QSize size, int level);
void DrawConfession(QPainter& p, QSize size, int who);
void DrawLowerHalf(QPainter& p, QSize size);
void DrawProgramIcon(QPainter& p, QSize size, bool album);

// Staff-roll pictures: 0 is the opening one, 1-4 follow the heroine order of the file names.
void DrawStaffRoll(QPainter& p, QSize size, int number);

}  // namespace assets
