// Event pictures 0-12: school days and the first outings.
#include "assets/character.h"
#include "assets/events.h"
#include "assets/paint.h"
#include "assets/props.h"
#include "assets/scenery.h"

#include <QtMath>

namespace assets {
namespace {

// Paints the thirteen pictures numbered 0 to 12 on a 160 x 120 surface, one function per picture.
// Each works from back to front: scenery first, then figures and props, so the order of the calls
// decides what hides what. DrawChibi places a figure and returns anchors for its hands, mouth and
// crown, and props that must follow the pose are set from those. All steps share one painter, so a
// pen, brush, font or clip set for one step stays until it is replaced or restored.
// DrawSchoolEvent is the way in: it prepares the painter, picks the function by number and
// restores the painter afterwards.
void Classroom(QPainter& p, const QString& board_text, qreal board_px) {
  Wall(p, QRectF(0, 0, 160, 84), QColor(250, 240, 214), QColor(236, 220, 186));
  Window(p, QRectF(6, 12, 34, 46), QColor(110, 170, 240), QColor(200, 230, 255));
  const QRectF inner = Blackboard(p, QRectF(52, 8, 104, 50));
  // Picture 0 passes an empty text with size 0 and chalks its own date on the board, so the zero
  // size never reaches Chalk.
  if (!board_text.isEmpty()) {
    Chalk(p, inner, board_text, board_px);
  }
  WoodFloor(p, QRectF(0, 84, 160, 36), QPointF(80, -40), QColor(200, 150, 96));
}

// 0: Saki demands tutoring, homework and a yakisoba bun, all at once.
void Event0(QPainter& p) {
  Classroom(p, QString(), 0);
  Chalk(p, QRectF(56, 10, 60, 16), QStringLiteral("4月10日"), 9);
  Desk(p, QRectF(0, 98, 62, 10), 12);
  // The box runs from y = 14 to 142, past the picture's bottom edge at 120, which crops the
  // figure. At a scale of 128 / 150, about 0.85, she is visible down to roughly y = 124 of her own
  // 150.
  Anchors a =
      DrawChibi(p, QRectF(40, 14, 110, 128), Cast(Who::Saki), Pose(Face::Wink, Arms::HipsAndPoint));
  Sparkle(p, a.right_hand + QPointF(6, -6), 4, QColor(255, 240, 120));
  // Her three demands in one balloon: homework, a lesson, a bun.
  Balloon(p, QRectF(2, 2, 64, 50), QPointF(54, 44), QString(), 8);
  // The balloon gets no text of its own; these four calls fill it at fixed picture coordinates, so
  // moving the balloon means moving them as well.
  Notebook(p, QRectF(10, 9, 13, 16));
  Lettering(p, QRectF(24, 8, 40, 18), Qt::AlignCenter, QStringLiteral("宿題\n見せて！"), JpFont(7),
            QColor(230, 60, 70), Qt::white, 1);
  YakisobaBun(p, QPointF(18, 38), 20);
  Lettering(p, QRectF(28, 28, 36, 20), Qt::AlignCenter, QStringLiteral("買って\nきて！"), JpFont(7),
            kInk, Qt::white, 1);
}

// 1: Tako's idea of going home together: sutras, tea picking, rice cakes at a grave.
void Event1(QPainter& p) {
  Sky(p, QRectF(0, 0, 160, 80), QColor(250, 170, 120), QColor(255, 226, 170));
  Sun(p, QPointF(130, 50), 9, QColor(255, 200, 90), QColor(255, 230, 160));
  // School gate posts and wall, the road home.
  Shape(p, Box(QRectF(0, 52, 160, 30)),
        Vertical(52, 82, QColor(210, 200, 190), QColor(170, 160, 150)), QColor(110, 100, 90));
  Shape(p, Box(QRectF(112, 30, 14, 56)),
        Vertical(30, 86, QColor(200, 190, 180), QColor(150, 140, 130)), QColor(90, 80, 70));
  Shape(p, Box(QRectF(114, 38, 10, 22)), QColor(245, 240, 225), QColor(120, 110, 90));
  p.setPen(QColor(40, 40, 40));
  p.setFont(JpFont(6));
  p.drawText(QRectF(114, 38, 10, 22), Qt::AlignCenter, QStringLiteral("高\n校"));
  Shape(p, Box(QRectF(0, 82, 160, 38)),
        Vertical(82, 120, QColor(200, 190, 170), QColor(170, 150, 130)), QColor(120, 100, 80));
  Anchors a =
      DrawChibi(p, QRectF(20, 20, 96, 124), Cast(Who::Tako), Pose(Face::Happy, Arms::HoldFront));
  // The scroll hangs on the returned hand anchor, so it follows her if the box or the arm pose
  // changes. It has to come after the figure, both to know the hand and to lie over it.
  Scroll(p, QRectF(a.left_hand.x() - 4, a.left_hand.y() - 6, 26, 14), false);
  // Her three suggestions float above her like bubbles.
  const QPointF spots[] = {{20, 22}, {140, 18}, {146, 96}};
  // Only the bubbles are placed from this array. Their contents below use absolute positions, such
  // as the scroll centred near (20, 22) for the first one, so a changed spot needs its drawing and
  // label changed too.
  for (const QPointF& s : spots) {
    Shape(p, Oval(s, 15, 13), QColor(255, 255, 255, 230), QColor(200, 150, 170));
  }
  Scroll(p, QRectF(9, 17, 22, 11), false);
  Lettering(p, QRectF(4, 30, 32, 8), Qt::AlignCenter, QStringLiteral("写経"), JpFont(6), kInk,
            Qt::white, 1);
  Teacup(p, QPointF(136, 19), 9);
  Lettering(p, QRectF(124, 27, 32, 8), Qt::AlignCenter, QStringLiteral("茶摘み"), JpFont(6), kInk,
            Qt::white, 1);
  RiceCakes(p, QPointF(146, 95), 12);
  Lettering(p, QRectF(132, 101, 30, 8), Qt::AlignCenter, QStringLiteral("草餅"), JpFont(6), kInk,
            Qt::white, 1);
  Heart(p, QPointF(88, 24), 7, QColor(255, 110, 150));
}

// 2: Yukari's very slow lecture... on 1 + 1.
void Event2(QPainter& p) {
  Classroom(p, QStringLiteral("1 + 1 = ?"), 16);
  Chalk(p, QRectF(56, 10, 40, 12), QStringLiteral("さんすう"), 8, QColor(255, 220, 120));
  // Pointer stick toward the board.
  Look l = Pose(Face::Sleepy, Arms::Custom);
  // Hand positions count in the 100 x 150 figure box, not in the picture. The scale here is 112 /
  // 150, about 0.75, and the figure is centred in the 84 wide box, so (84, 84) lands near (79,
  // 83). The stick then starts from the returned anchor instead of repeating that sum.
  l.right_hand = QPointF(84, 84);
  Anchors b = DrawChibi(p, QRectF(12, 20, 84, 112), Cast(Who::Yukari), l);
  p.setPen(QPen(QColor(120, 80, 40), 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(b.right_hand, QPointF(92, 36));
  Balloon(p, QRectF(94, 64, 62, 22), QPointF(76, 70), QStringLiteral("い～ち…\nた～す…"), 8);
  // The class fell asleep: a row of heads on desks.
  Desk(p, QRectF(84, 104, 76, 8), 10);
  // The pupils come after the desk and so sit in front of it, seen from behind. Each 40 x 60 box
  // has the figure's own 2:3 shape and spans y = 88 to 148, so the picture edge leaves little more
  // than the heads.
  for (int i = 0; i < 2; ++i) {
    const QPointF h(104 + i * 32, 100);
    Look back;
    back.view = View::Back;
    DrawChibi(p, QRectF(h.x() - 20, h.y() - 12, 40, 60), Cast(Who::Player), back);
  }
  Zzz(p, QPointF(140, 92), 6);
}

// 3: Onna drives a car through the school corridor into the player.
void Event3(QPainter& p) {
  Wall(p, QRectF(0, 0, 160, 70), QColor(236, 236, 226), QColor(214, 210, 196));
  // Corridor windows and a vanishing floor.
  for (int i = 0; i < 3; ++i) {
    Window(p, QRectF(6 + i * 52, 10, 40, 30), QColor(110, 170, 240), QColor(210, 235, 255));
  }
  WoodFloor(p, QRectF(0, 70, 160, 50), QPointF(80, 30), QColor(190, 170, 140));
  SpeedLines(p, QRectF(0, 20, 160, 80), 200, 30, QColor(255, 255, 255, 180), 31);
  const QRectF car(34, 26, 100, 84);
  Car(p, car);
  // Her face through the windscreen.
  QPainterPath glass;
  // The windscreen is given in fractions of the car's rectangle, so it follows if the car is moved
  // or resized. For this car the corners come out near (54, 56), (62, 30), (106, 30) and (114,
  // 56).
  glass.moveTo(car.left() + car.width() * 0.2, car.top() + car.height() * 0.36);
  glass.lineTo(car.left() + car.width() * 0.28, car.top() + car.height() * 0.05);
  glass.lineTo(car.right() - car.width() * 0.28, car.top() + car.height() * 0.05);
  glass.lineTo(car.right() - car.width() * 0.2, car.top() + car.height() * 0.36);
  glass.closeSubpath();
  // The clip keeps the driver inside the windscreen although she is painted after the car. Without
  // the restore() below it would also cut off the player, the balloon and the rest of the picture.
  // The glare polygon uses fixed coordinates and does not move with the car.
  p.save();
  p.setClipPath(glass);
  DrawChibi(p, QRectF(64, 20, 40, 70), Cast(Who::Onna), Pose(Face::Smirk));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 70));
  p.drawPolygon(QPolygonF({{70, 30}, {78, 30}, {66, 56}, {60, 56}}));
  p.restore();
  // The player, flattened, stars circling.
  Look flat = Pose(Face::Dazed, Arms::Spread);
  flat.legs = Legs::Stride;
  p.save();
  // Moving the origin first and then turning makes the figure rotate about its own middle, since
  // its box is centred on (0, 0). The middle lands on (18, 102), and -75 degrees is
  // counter-clockwise in Qt, so the head points to the left.
  p.translate(18, 102);
  p.rotate(-75);
  DrawChibi(p, QRectF(-20, -30, 40, 60), Cast(Who::Player), flat);
  p.restore();
  Dizzy(p, QPointF(16, 78), 9);
  Balloon(p, QRectF(104, 2, 54, 22), QPointF(100, 34), QStringLiteral("あら、\nごめんなさい"), 7);
}

// 4: ...and the next time she rides a horse through it.
void Event4(QPainter& p) {
  Wall(p, QRectF(0, 0, 160, 70), QColor(236, 236, 226), QColor(214, 210, 196));
  for (int i = 0; i < 3; ++i) {
    Window(p, QRectF(6 + i * 52, 10, 40, 30), QColor(110, 170, 240), QColor(210, 235, 255));
  }
  WoodFloor(p, QRectF(0, 70, 160, 50), QPointF(80, 30), QColor(190, 170, 140));
  Shape(p, Box(QRectF(108, 4, 48, 11), 1), QColor(250, 250, 250), QColor(80, 80, 80));
  p.setPen(QColor(200, 40, 40));
  p.setFont(JpFont(7));
  p.drawText(QRectF(108, 4, 48, 11), Qt::AlignCenter, QStringLiteral("廊下は走るな"));
  Look rider = Pose(Face::Smirk, Arms::Custom);
  rider.left_hand = QPointF(20, 100);
  rider.right_hand = QPointF(40, 104);
  rider.legs = Legs::Stride;
  // The rider is painted before the horse, so the horse's body covers her lower part and she seems
  // to sit astride it. Swapping the two calls would put her legs in front.
  DrawChibi(p, QRectF(36, 4, 54, 80), Cast(Who::Onna), rider);
  Horse(p, QRectF(30, 40, 90, 74));
  // The player flies off, kicked.
  Look flying = Pose(Face::Shout, Arms::Cheer);
  p.save();
  // Same order as in picture 3: shift, then turn about the figure's middle. A positive angle is
  // clockwise, so the head tips to the right, away from the horse.
  p.translate(140, 50);
  p.rotate(40);
  DrawChibi(p, QRectF(-18, -26, 36, 54), Cast(Who::Player), flying);
  p.restore();
  SpeedLines(p, QRectF(110, 40, 50, 60), 210, 12, QColor(90, 90, 110, 200), 41);
  Sparkle(p, QPointF(122, 72), 6, QColor(255, 240, 90));
  Balloon(p, QRectF(2, 2, 56, 20), QPointF(44, 24), QStringLiteral("あら、\nごめんなさい"), 7);
}

// 5: A date in the park: pigeons and popcorn.
void Event5(QPainter& p) {
  Sky(p, QRectF(0, 0, 160, 70), QColor(90, 160, 240), QColor(200, 230, 255));
  Cloud(p, QPointF(30, 18), 40);
  Cloud(p, QPointF(120, 12), 30);
  Hills(p, QRectF(0, 46, 160, 30), QColor(110, 190, 90), QColor(150, 210, 130), 5);
  Tree(p, QPointF(20, 86), 60, QColor(80, 170, 70), 1);
  Tree(p, QPointF(146, 82), 56, QColor(90, 180, 80), 2);
  Shape(p, Box(QRectF(0, 76, 160, 44)),
        Vertical(76, 120, QColor(226, 206, 160), QColor(200, 176, 130)), QColor(150, 130, 90));
  Look l = Pose(Face::Happy, Arms::Custom);
  l.left_hand = QPointF(30, 104);
  l.right_hand = QPointF(86, 70);
  const Anchors a = DrawChibi(p, QRectF(34, 10, 90, 108), Cast(Who::Saki), l);
  Popcorn(p, a.left_hand + QPointF(0, -2), 12);
  // Kernels flying from her tossing hand.
  Rng rng(55);
  // Kernels scatter 2 to 30 to the right of the hand and from 16 above to 10 below it. The hand at
  // (86, 70) in the figure box falls near (105, 60) in the picture, so they land between about x =
  // 107 and 135.
  for (int i = 0; i < 8; ++i) {
    Shape(p, Oval(a.right_hand + QPointF(rng.Real(2, 30), rng.Real(-16, 10)), 1.4, 1.2),
          QColor(255, 246, 210), QColor(170, 140, 90));
  }
  const QPointF birds[] = {{12, 104}, {28, 112}, {130, 106}, {148, 112}, {112, 114}, {46, 114}};
  // The bound must match the length of birds. The flag is true for the pigeons left of the middle,
  // at x = 12, 28 and 46, and false for the other three.
  for (int i = 0; i < 6; ++i) {
    Pigeon(p, birds[i], 9, birds[i].x() < 80);
  }
  Pigeon(p, QPointF(118, 52), 9, false);
  // This one sits on her head: it is placed from the crown anchor and so has to be painted after
  // the figure.
  Pigeon(p, a.top + QPointF(2, -4), 8, true);
}

// 6: Screaming for "Perokichi" at what turns out to be a comedy show recording.
void Event6(QPainter& p) {
  Stage(p, QRectF(0, 0, 160, 84), QColor(120, 40, 140), QColor(210, 170, 110));
  Shape(p, Box(QRectF(38, 14, 84, 14), 1), QColor(255, 250, 236), QColor(120, 90, 40));
  p.setPen(QColor(160, 30, 30));
  p.setFont(JpFont(8));
  p.drawText(QRectF(38, 14, 84, 14), Qt::AlignCenter, QStringLiteral("お笑い 公開録画"));
  // A row of comedians kneeling on cushions.
  for (int i = 0; i < 4; ++i) {
    const QPointF c(44 + i * 24, 62);
    Zabuton(p, c, 18);
    Look sitting;
    sitting.legs = Legs::Hidden;
    // Three of the four are the same cast member, told apart by what the look sets. Counting from
    // 0, even places wear Happi and odd ones Kimono; number 1 shows Joy, number 2 is Kinoshita and
    // number 3 waves.
    sitting.outfit = i % 2 ? Outfit::Kimono : Outfit::Happi;
    sitting.face = i == 1 ? Face::Joy : i == 2 ? Face::Happy : Face::Smile;
    sitting.arms = i == 3 ? Arms::WaveRight : Arms::HoldFront;
    DrawChibi(p, QRectF(c.x() - 12, c.y() - 34, 24, 38),
              Cast(i == 2 ? Who::Kinoshita : Who::Player), sitting);
  }
  // The lit area is 32 wide from x = 52, centred on 68, which is the second comedian (44 + 1 *
  // 24). The light comes after the row so that it falls over him, and a change of spacing must be
  // carried over here.
  Spotlight(p, QPointF(68, -10), QRectF(52, 56, 32, 12), QColor(255, 250, 200));
  // The audience: Tako in front, wildly waving a glow stick.
  Shape(p, Box(QRectF(0, 84, 160, 36)), QColor(40, 30, 50), QColor(20, 10, 30));
  Look fan = Pose(Face::Shout, Arms::Cheer);
  Anchors a = DrawChibi(p, QRectF(90, 48, 70, 96), Cast(Who::Tako), fan);
  // Both sticks start at the hand anchors and lean outwards by 6 and up by 12, mirrored in x. They
  // need the anchors from the call above, so they cannot go before the figure.
  p.setPen(QPen(QColor(120, 255, 200), 2.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(a.right_hand, a.right_hand + QPointF(6, -12));
  p.setPen(QPen(QColor(255, 120, 200), 2.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(a.left_hand, a.left_hand + QPointF(-6, -12));
  Lettering(p, QRectF(2, 86, 90, 30), Qt::AlignCenter, QStringLiteral("ぺろ吉～っ！"), JpFont(14),
            QColor(255, 120, 190), Qt::white, 1.5);
  Heart(p, QPointF(84, 94), 7, QColor(255, 90, 150));
}

// 7: Quiet library, and she falls asleep on the books.
void Event7(QPainter& p) {
  Wall(p, QRectF(0, 0, 160, 80), QColor(230, 214, 180), QColor(200, 180, 140));
  Bookshelf(p, QRectF(0, 4, 52, 76), 71);
  Bookshelf(p, QRectF(108, 4, 52, 76), 72);
  Window(p, QRectF(62, 18, 36, 30), QColor(150, 190, 240), QColor(230, 240, 255));
  Shape(p, Box(QRectF(60, 3, 40, 11), 1), QColor(255, 255, 245), QColor(120, 100, 70));
  p.setPen(QColor(50, 90, 50));
  p.setFont(JpFont(7));
  p.drawText(QRectF(60, 3, 40, 11), Qt::AlignCenter, QStringLiteral("お静かに"));
  WoodFloor(p, QRectF(0, 80, 160, 40), QPointF(80, 0), QColor(170, 120, 80));
  Look l = Pose(Face::Asleep, Arms::Custom);
  l.left_hand = QPointF(24, 110);
  l.right_hand = QPointF(76, 110);
  DrawChibi(p, QRectF(28, 30, 80, 120), Cast(Who::Yukari), l);
  // Desk and books are painted over her, which makes her lean behind them. Her box is 120 high
  // from y = 30, a scale of 0.8, so the desk top at 98 meets the figure at about y = 85 of its own
  // 150.
  Desk(p, QRectF(10, 98, 140, 10), 12);
  // A pile of open books under her head.
  Shape(p, Box(QRectF(40, 92, 60, 8), 1), QColor(230, 80, 80), QColor(120, 30, 30));
  Shape(p, Box(QRectF(44, 88, 54, 6), 1), QColor(90, 140, 220), QColor(30, 60, 120));
  // Two curves meet at (66, 103) to form the fold of the open book. Each page bulges up to about y
  // = 100 between its ends, and the straight edge at 108 closes the shape.
  QPainterPath open;
  open.moveTo(30, 104);
  open.quadTo(48, 96, 66, 103);
  open.quadTo(84, 96, 102, 104);
  open.lineTo(102, 108);
  open.lineTo(30, 108);
  open.closeSubpath();
  Shape(p, open, QColor(255, 252, 240), QColor(140, 120, 90));
  Zzz(p, QPointF(96, 40), 7);
  // Having no pen leaves the drop without an outline, and the alpha of 200 lets her face show
  // through a little.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(180, 220, 255, 200));
  p.drawEllipse(QPointF(72, 80), 3, 3);
}

// 8: A roller coaster whose one lap takes five and a half hours.
void Event8(QPainter& p) {
  Sky(p, QRectF(0, 0, 160, 120), QColor(80, 150, 240), QColor(200, 230, 255));
  Sun(p, QPointF(138, 18), 9, QColor(255, 246, 190), QColor(255, 250, 220));
  Cloud(p, QPointF(30, 22), 36);
  Hills(p, QRectF(0, 92, 160, 28), QColor(90, 180, 80), QColor(140, 210, 120), 8);
  // Track with white trestles.
  QPainterPath track;
  track.moveTo(-5, 40);
  track.cubicTo(30, 30, 50, 90, 90, 86);
  track.cubicTo(120, 84, 130, 50, 165, 60);
  p.setPen(QPen(QColor(255, 255, 255), 1.2));
  // There are 25 posts, since both ends of the track count. Each runs from a point on the track
  // down to the picture's bottom edge, and the rail is painted afterwards to cover their tops.
  for (int i = 0; i <= 24; ++i) {
    const QPointF pt = track.pointAtPercent(i / 24.0);
    p.drawLine(pt, QPointF(pt.x(), 120));
  }
  // The track is stroked twice, 5 wide in dark red and then 3 wide in bright red, which leaves a
  // dark rim of 1 on either side. The empty brush matters because drawPath would otherwise fill
  // the area under the open curve.
  p.setPen(QPen(QColor(120, 20, 30), 5, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(track);
  p.setPen(QPen(QColor(230, 50, 60), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(track);
  // The car with Tako and the player, exhausted.
  const QPointF car = track.pointAtPercent(0.52);
  // Riders, car body and wheels are all offsets from the one track point, so changing its 0.52
  // moves the whole group along the rail. The body follows the riders in the order, so they sit
  // behind its side.
  DrawChibi(p, QRectF(car.x() - 30, car.y() - 64, 40, 74), Cast(Who::Player), Pose(Face::Dazed));
  DrawChibi(p, QRectF(car.x() - 2, car.y() - 70, 44, 80), Cast(Who::Tako),
            Pose(Face::Joy, Arms::Cheer));
  Shape(p, Box(QRectF(car.x() - 30, car.y() - 18, 66, 18), 5),
        Vertical(car.y() - 18, car.y(), QColor(255, 210, 70), QColor(230, 150, 30)),
        QColor(120, 70, 10));
  for (qreal dx : {-22.0, 26.0}) {
    Shape(p, Oval(car + QPointF(dx, 0), 3.5, 3.5), QColor(60, 60, 70), Qt::black);
  }
  // The clock shows 5:30 to agree with the five and a half hours in the lettering beside it;
  // change both together.
  Clock(p, QPointF(24, 70), 11, 5, 30);
  Lettering(p, QRectF(2, 84, 70, 24), Qt::AlignCenter, QStringLiteral("1周 5時間半"), JpFont(10),
            QColor(255, 240, 90), QColor(150, 40, 30), 1.5);
}

// 9: She talks to a flower... a dancing toy flower.
void Event9(QPainter& p) {
  // Greenhouse: glass panes and lush plants.
  Sky(p, QRectF(0, 0, 160, 120), QColor(190, 230, 220), QColor(240, 250, 230));
  p.setPen(QPen(QColor(255, 255, 255), 1.5));
  for (int i = 0; i <= 8; ++i) {
    p.drawLine(QPointF(i * 20, 0), QPointF(i * 20, 80));
  }
  p.drawLine(QPointF(0, 30), QPointF(160, 30));
  // Trees stand at y = 90 but the ground painted next starts at 86, so it covers the last 4 units
  // of the trunks. Sizes cycle through 40, 48 and 56 while the green gets lighter from left to
  // right.
  for (int i = 0; i < 6; ++i) {
    Tree(p, QPointF(10 + i * 30, 90), 40 + (i % 3) * 8, QColor(60, 150 + i * 8, 80), 90 + i);
  }
  Shape(p, Box(QRectF(0, 86, 160, 34)),
        Vertical(86, 120, QColor(190, 170, 130), QColor(160, 140, 100)), QColor(110, 90, 60));
  const QColor petal_colors[] = {QColor(255, 120, 160), QColor(255, 200, 80),
                                 QColor(200, 130, 255)};
  for (int i = 0; i < 9; ++i) {
    Flower(p, QPointF(8 + i * 18, 90 + (i % 2) * 4), 4, petal_colors[i % 3]);
  }
  Look l = Pose(Face::Smile, Arms::HoldFront);
  l.face = Face::Sleepy;
  DrawChibi(p, QRectF(4, 24, 80, 110), Cast(Who::Yukari), l);
  // The toy: a pot, a smiling sunflower in sunglasses, swaying.
  const QPointF pot(118, 110);
  // Pot, stem, leaves and head are all offsets from the pot's base point, so the toy moves as one.
  // The notes and the balloon have fixed positions and would stay behind.
  QPainterPath potp;
  potp.moveTo(pot + QPointF(-12, -16));
  potp.lineTo(pot + QPointF(12, -16));
  potp.lineTo(pot + QPointF(9, 0));
  potp.lineTo(pot + QPointF(-9, 0));
  potp.closeSubpath();
  Shape(p, potp, Vertical(pot.y() - 16, pot.y(), QColor(255, 210, 60), QColor(230, 160, 20)),
        QColor(120, 80, 0));
  p.setPen(QPen(QColor(60, 150, 60), 2.4));
  QPainterPath stem;
  stem.moveTo(pot + QPointF(0, -16));
  stem.cubicTo(pot + QPointF(-8, -30), pot + QPointF(8, -40), pot + QPointF(4, -52));
  // The stem is an open curve and must not be filled. It ends at 52 above the base, 8 short of the
  // flower's centre, and the blossom painted later hides that end.
  p.setBrush(Qt::NoBrush);
  p.drawPath(stem);
  Shape(p, Oval(pot + QPointF(-7, -30), 6, 2.6), QColor(80, 180, 70), QColor(30, 90, 30));
  Shape(p, Oval(pot + QPointF(8, -36), 6, 2.6), QColor(80, 180, 70), QColor(30, 90, 30));
  const QPointF head = pot + QPointF(4, -60);
  Flower(p, head, 16, QColor(255, 200, 30), 10);
  Shape(p, Oval(head, 7, 7), QColor(170, 100, 40), QColor(90, 50, 10));
  p.setPen(QPen(Qt::black, 1.6));
  p.drawLine(head + QPointF(-5, -1), head + QPointF(5, -1));
  Shape(p, Oval(head + QPointF(-3, -1), 2.6, 1.8), Qt::black, Qt::black);
  Shape(p, Oval(head + QPointF(3, -1), 2.6, 1.8), Qt::black, Qt::black);
  p.setPen(QPen(QColor(255, 230, 200), 1));
  // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock. From 200
  // over 140 degrees runs along the bottom of the ellipse, which makes a smile.
  p.drawArc(QRectF(head.x() - 3, head.y() + 0.5, 6, 4), 200 * 16, 140 * 16);
  // Motion marks of the dance, and music notes.
  p.setPen(QPen(kInk, 1.2, Qt::SolidLine, Qt::RoundCap));
  // This arc spans 120 to 240 degrees and bulges to the left; the next spans -60 to 60 and bulges
  // to the right, so the pair brackets the head.
  p.drawArc(QRectF(head.x() - 24, head.y() - 10, 10, 20), 120 * 16, 120 * 16);
  p.drawArc(QRectF(head.x() + 14, head.y() - 10, 10, 20), -60 * 16, 120 * 16);
  Note(p, QPointF(146, 30), 9, QColor(90, 120, 230));
  Note(p, QPointF(92, 36), 7, QColor(230, 90, 140));
  Balloon(p, QRectF(60, 2, 64, 20), QPointF(56, 40), QStringLiteral("こんにち…は…"), 8);
}

// 10: Karaoke, the court-music way.
void Event10(QPainter& p) {
  Wall(p, QRectF(0, 0, 160, 90), QColor(70, 40, 110), QColor(40, 24, 70));
  // Mirror-ball dots on the wall.
  Rng rng(100);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 40; ++i) {
    p.setBrush(QColor(255, 255, 255, rng.Int(40, 120)));
    p.drawEllipse(QPointF(rng.Real(0, 160), rng.Real(0, 80)), 1, 1);
  }
  // The karaoke screen shows a court piece with solemn lyrics.
  Shape(p, Box(QRectF(8, 8, 66, 44), 2), QColor(20, 20, 26), Qt::black);
  // The picture on the screen is inset by 3 on each side of the black case, 60 x 38 inside 66 x
  // 44, which leaves the frame visible.
  Sky(p, QRectF(11, 11, 60, 38), QColor(40, 60, 120), QColor(200, 120, 160));
  Lettering(p, QRectF(11, 14, 60, 14), Qt::AlignCenter, QStringLiteral("越天楽"), JpFont(11),
            Qt::white, QColor(40, 30, 80), 1.2);
  Lettering(p, QRectF(11, 32, 60, 12), Qt::AlignCenter, QStringLiteral("ヒ～ヤ～ ♪"), JpFont(7),
            QColor(255, 240, 120), QColor(40, 30, 80), 1);
  Shape(p, Box(QRectF(0, 84, 160, 36)), Vertical(84, 120, QColor(120, 60, 90), QColor(80, 40, 60)),
        QColor(40, 20, 30));
  Drum(p, QPointF(130, 44), 18);
  Shape(p, Box(QRectF(127, 62, 6, 26)), QColor(60, 30, 20), Qt::black);
  Look l = Pose(Face::Happy, Arms::Custom);
  // Both hands are brought close together near the middle of the figure, about x = 75 and 88 in
  // the picture, so that the instrument placed under the mouth anchor appears to be held between
  // them.
  l.left_hand = QPointF(40, 86);
  l.right_hand = QPointF(58, 88);
  Anchors a = DrawChibi(p, QRectF(40, 14, 84, 112), Cast(Who::Saki), l);
  Eboshi(p, a.top + QPointF(-6, -18), 20);
  Sho(p, QPointF(a.mouth.x(), a.mouth.y() + 24), 26);
  // Low table with the mic nobody uses.
  Shape(p, Box(QRectF(0, 98, 44, 8), 2), QColor(40, 30, 40), Qt::black);
  Shape(p, Box(QRectF(10, 92, 4, 8), 1), QColor(40, 40, 44), Qt::black);
  Shape(p, Oval(QPointF(12, 91), 3, 3), QColor(120, 120, 130), Qt::black);
  Note(p, QPointF(24, 70), 8, QColor(255, 220, 90));
}

// 11: A crane game that catches a real UFO.
void Event11(QPainter& p) {
  Wall(p, QRectF(0, 0, 160, 120), QColor(30, 20, 60), QColor(60, 20, 80));
  // Neon strip lights.
  for (int i = 0; i < 3; ++i) {
    const QColor c = i == 0   ? QColor(255, 80, 200)
                     : i == 1 ? QColor(80, 220, 255)
                              : QColor(255, 230, 80);
    // Each tube is two strokes on the same line: a translucent one 5 wide for the glow, then a
    // solid one 1.2 wide as its core. In reverse order the glow would tint the core.
    p.setPen(QPen(Alpha(c, 90), 5));
    p.drawLine(QPointF(0, 6 + i * 5), QPointF(160, 6 + i * 5));
    p.setPen(QPen(c, 1.2));
    p.drawLine(QPointF(0, 6 + i * 5), QPointF(160, 6 + i * 5));
  }
  // The machine.
  const QRectF cab(62, 22, 84, 98);
  Shape(p, Box(cab, 3),
        Horizontal(cab.left(), cab.right(), QColor(255, 120, 170), QColor(200, 60, 120)),
        QColor(90, 20, 50));
  const QRectF glass(68, 36, 72, 56);
  NightSky(p, glass, QColor(10, 20, 50), QColor(60, 40, 90), 30, 111);
  Lettering(p, QRectF(62, 23, 84, 12), Qt::AlignCenter, QStringLiteral("UFOキャッチャー"),
            JpFont(8), QColor(255, 250, 120), QColor(120, 20, 60), 1);
  p.setPen(QPen(QColor(200, 200, 210), 1.4));
  p.drawLine(QPointF(104, 36), QPointF(104, 52));
  p.drawLine(QPointF(104, 52), QPointF(94, 60));
  p.drawLine(QPointF(104, 52), QPointF(114, 60));
  // The saucer shares the claw's middle at x = 104 and is painted after it, so it covers the claw
  // tips where they overlap.
  Ufo(p, QPointF(104, 64), 32);
  p.save();
  p.setPen(Qt::NoPen);
  // The beam fades from alpha 160 to 0 while widening from 12 to 36, and ends at y = 92, the lower
  // edge of the glass.
  p.setBrush(Vertical(66, 92, QColor(160, 255, 200, 160), QColor(160, 255, 200, 0)));
  p.drawPolygon(QPolygonF({{98, 67}, {110, 67}, {122, 92}, {86, 92}}));
  p.restore();
  Shape(p, Box(QRectF(68, 96, 72, 20), 2), QColor(60, 40, 70), Qt::black);
  Shape(p, Oval(QPointF(90, 106), 4, 4), QColor(240, 40, 60), QColor(100, 10, 20));
  p.setPen(QPen(QColor(40, 40, 40), 2));
  p.drawLine(QPointF(118, 106), QPointF(120, 98));
  Shape(p, Oval(QPointF(120, 97), 3, 3), QColor(255, 220, 60), QColor(120, 90, 10));
  Look l = Pose(Face::Joy, Arms::Cheer);
  // The figure is painted last of the large shapes because it reaches to about x = 73, over the
  // left edge of the cabinet at 62.
  DrawChibi(p, QRectF(0, 20, 76, 104), Cast(Who::Tako), l);
  Lettering(p, QRectF(4, 2, 70, 16), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("とれた～！"),
            JpFont(11), QColor(255, 240, 120), QColor(160, 30, 90), 1.5);
  Sparkle(p, QPointF(130, 44), 4, QColor(255, 255, 180));
}

// 12: Planetarium: dark, sleepy, and Tokyo's sky has hardly a star.
void Event12(QPainter& p) {
  NightSky(p, kFrame, QColor(6, 8, 24), QColor(36, 40, 80), 0, 0);
  // The dome, with the city glow along its rim and just a few stars.
  QPainterPath dome;
  // The ellipse is larger than the picture, with its centre at (80, 79). Its top is at y = 4 and
  // it meets the left and right edges at y = 34, so only the upper corners keep the plain sky
  // painted before.
  dome.addEllipse(QRectF(-20, 4, 200, 150));
  p.save();
  // The clip trims both the starry sky and the skyline to the dome. It has to be undone before the
  // lettering and the seats, which are not part of the projection.
  p.setClipPath(dome);
  NightSky(p, kFrame, QColor(14, 16, 44), QColor(90, 60, 90), 4, 120);
  CitySkyline(p, QRectF(-10, 52, 180, 28), QColor(24, 24, 40), true, 121);
  p.restore();
  Lettering(p, QRectF(20, 10, 120, 14), Qt::AlignCenter, QStringLiteral("本日の星空：東京"),
            JpFont(9), QColor(230, 230, 255), QColor(20, 20, 60), 1.2);
  Sparkle(p, QPointF(46, 32), 3, QColor(255, 255, 200));
  Sparkle(p, QPointF(118, 38), 2.5, QColor(255, 255, 200));
  // The projector, and seats.
  Shape(p, Oval(QPointF(126, 86), 10, 7), QColor(40, 40, 50), QColor(10, 10, 10));
  // Seats are 38 wide at steps of 42, leaving gaps of 4; the first starts at x = -6 and is cut by
  // the picture edge. Their lower ends run past y = 120, so the bottom corners do not show.
  for (int i = 0; i < 4; ++i) {
    Shape(p, Box(QRectF(i * 42 - 6, 98, 38, 30), 6),
          Vertical(98, 120, QColor(120, 30, 50), QColor(70, 10, 30)), QColor(30, 0, 10));
  }
  Look l = Pose(Face::Asleep, Arms::HoldFront);
  DrawChibi(p, QRectF(14, 44, 72, 104), Cast(Who::Yukari), l);
  Zzz(p, QPointF(72, 60), 7, QColor(160, 180, 255));
  // The vignette must stay last, as it works on what is already painted, figure included.
  Vignette(p, kFrame, 120);
}

}  // namespace

// The number is used directly as an index into the table, so callers must pass 0 to 12. DrawEvent
// sends higher numbers to DrawSeasonEvent.
void DrawSchoolEvent(QPainter& p, int number) {
  // This runs before save(), so whatever it sets on the painter remains in force after the call,
  // unlike the changes made by the picture itself.
  Prepare(p);
  using Draw = void (*)(QPainter&);
  // A function's place in the table is its picture number, so entries must not be reordered. A new
  // picture here also needs the limit of 12 in DrawEvent changed.
  static const Draw draw[] = {Event0, Event1, Event2, Event3,  Event4,  Event5, Event6,
                              Event7, Event8, Event9, Event10, Event11, Event12};
  // The pictures leave pens, brushes and fonts changed when they return; this pair keeps those
  // changes from reaching the caller.
  p.save();
  draw[number](p);
  p.restore();
}

}  // namespace assets
