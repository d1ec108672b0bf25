// Event pictures 13-25: town, seasons, festivals and holidays.
#include "assets/character.h"
#include "assets/events.h"
#include "assets/paint.h"
#include "assets/props.h"
#include "assets/scenery.h"

#include <QtMath>

namespace assets {
namespace {

// Paints one shop from back to front: wall, window, goods, awning, then name board, each covering
// part of what came before. The fixed insets need a rectangle well over 20 units high and 12 wide;
// the callers pass 56 wide and 64 to 72 high. The white pen and small font stay set on the painter
// afterwards, so a caller must choose its own before drawing more.
void Shopfront(QPainter& p, QRectF r, QColor awning, const QString& sign, uint32_t seed) {
  Shape(p, Box(r), Vertical(r.top(), r.bottom(), QColor(250, 244, 230), QColor(220, 210, 190)),
        QColor(120, 100, 80));
  Shape(p, Box(QRectF(r.left() + 3, r.top() + 18, r.width() - 6, r.height() - 20)),
        Vertical(r.top() + 18, r.bottom(), QColor(190, 220, 240), QColor(140, 170, 200)),
        QColor(70, 90, 110));
  // The seed decides the colours of the goods, which is why each shop in the street gets a
  // different one.
  Rng rng(seed);
  for (int i = 0; i < 4; ++i) {
    const QColor c = QColor::fromHsv(rng.Int(0, 359), 140, 240);
    // Four goods share the inner width. With a 56 wide shop the step is (56 - 12) / 4 = 11, so
    // blocks 6 wide stand 5 apart. Their lower edge is 2 above the shop's bottom, the same height
    // as the window's lower edge.
    Shape(p, Box(QRectF(r.left() + 6 + i * (r.width() - 12) / 4, r.bottom() - 12, 6, 10), 1), c,
          c.darker(180));
  }
  // Striped awning.
  QPainterPath aw;
  // The awning sticks out 2 units on both sides, so where two shops touch, the one painted later
  // laps over its neighbour. It ends at top + 18, exactly where the window begins.
  aw.addRect(QRectF(r.left() - 2, r.top() + 10, r.width() + 4, 8));
  QLinearGradient g(r.left(), 0, r.right(), 0);
  for (int i = 0; i <= 10; ++i) {
    // Even stops are white and odd ones take the awning colour, which gives five coloured bands
    // that blend softly into white. Dividing by 10.0 keeps the position fractional; integer
    // division would put nearly every stop at 0.
    g.setColorAt(i / 10.0, i % 2 ? awning : QColor(255, 255, 255));
  }
  // The gradient covers only the shop's own width, so padding carries the white end stops on into
  // the 2 unit overhangs.
  g.setSpread(QGradient::PadSpread);
  Shape(p, aw, g, awning.darker(180));
  Shape(p, Box(QRectF(r.left() + 4, r.top() + 1, r.width() - 8, 8), 1), awning.darker(130),
        awning.darker(200));
  // Text is drawn with the pen, so its colour has to be set after the shapes and just before the
  // sign.
  p.setPen(Qt::white);
  p.setFont(JpFont(6.5));
  p.drawText(QRectF(r.left() + 4, r.top() + 1, r.width() - 8, 8), Qt::AlignCenter, sign);
}

// 13: Shopping, and bags everywhere.
void Event13(QPainter& p) {
  Sky(p, QRectF(0, 0, 160, 40), QColor(110, 170, 240), QColor(210, 235, 255));
  Shopfront(p, QRectF(-4, 14, 56, 66), QColor(230, 70, 90), QStringLiteral("洋服"), 131);
  Shopfront(p, QRectF(52, 8, 56, 72), QColor(60, 150, 220), QStringLiteral("雑貨"), 132);
  Shopfront(p, QRectF(108, 16, 56, 64), QColor(250, 170, 40), QStringLiteral("くつ"), 133);
  // Paved street in perspective.
  Shape(p, Box(QRectF(0, 80, 160, 40)),
        Vertical(80, 120, QColor(220, 200, 180), QColor(190, 170, 150)), QColor(140, 120, 100));
  p.setPen(Ink(QColor(170, 150, 130)));
  for (int i = -6; i <= 6; ++i) {
    // The lines are 10 apart at y 80 and 30 apart at y 120, so continued upwards they would all
    // meet at (80, 60). The outer ones run past the sides of the picture: for i = 6 the line goes
    // from x 140 to x 260.
    p.drawLine(QPointF(80 + i * 10, 80), QPointF(80 + i * 30, 120));
  }
  Look l = Pose(Face::Joy, Arms::Spread);
  // DrawChibi returns where the hands ended up. The bags are placed from those anchors and painted
  // after her, so they hang in front of the hands and follow if her box or pose changes.
  Anchors a = DrawChibi(p, QRectF(36, 10, 88, 112), Cast(Who::Saki), l);
  const QColor colors[] = {QColor(240, 90, 120), QColor(90, 170, 240), QColor(250, 200, 60),
                           QColor(120, 200, 120), QColor(190, 120, 230)};
  const QString marks[] = {QStringLiteral("♥"), QStringLiteral("S"), QStringLiteral("★"),
                           QStringLiteral("♪"), QStringLiteral("S")};
  for (int i = 0; i < 3; ++i) {
    ShoppingBag(p, QRectF(a.left_hand.x() - 8 - i * 6, a.left_hand.y() + 2 + i * 3, 12, 14),
                colors[i], marks[i]);
    // The right hand uses entries 2, 3 and 4 and the left hand 0, 1 and 2, so the yellow star bag
    // appears on both sides. The marks index has no wrap, so it stays inside the five entries only
    // while i stops at 2.
    ShoppingBag(p, QRectF(a.right_hand.x() - 4 + i * 6, a.right_hand.y() + 2 + i * 3, 12, 14),
                colors[(i + 2) % 5], marks[i + 2]);
  }
  // Boxes stacked beside her, taller than she is.
  for (int i = 0; i < 4; ++i) {
    Shape(p, Box(QRectF(128 - i, 104 - i * 12, 26 - i * 3, 12), 1), colors[i].lighter(110),
          colors[i].darker(180));
    p.setPen(QPen(Qt::white, 1.2));
    // The ribbon follows the middle of each shrinking box. Box 1 starts at 127 and is 23 wide, so
    // its middle is 138.5, which equals 141 - 2.5.
    p.drawLine(QPointF(141 - i * 2.5, 104 - i * 12), QPointF(141 - i * 2.5, 116 - i * 12));
  }
  Heart(p, QPointF(48, 18), 7, QColor(255, 110, 150));
  Sparkle(p, QPointF(112, 20), 4, QColor(255, 240, 120));
}

// 14: Skiing at three light years per hour.
void Event14(QPainter& p) {
  Sky(p, kFrame, QColor(60, 130, 230), QColor(190, 225, 255));
  Mountains(p, QRectF(0, 14, 160, 50), QColor(130, 150, 190), true);
  QPainterPath slope;
  // The snow edge falls 50 units over 160, about 17 degrees. The skier's position and tilt below
  // are matched to it, so change them together.
  slope.moveTo(0, 50);
  slope.lineTo(160, 100);
  slope.lineTo(160, 120);
  slope.lineTo(0, 120);
  slope.closeSubpath();
  Shape(p, slope, Vertical(50, 120, QColor(250, 252, 255), QColor(200, 215, 240)),
        QColor(150, 170, 200));
  Tree(p, QPointF(14, 66), 26, QColor(40, 110, 70), 141);
  SpeedLines(p, QRectF(0, 0, 160, 120), 197, 60, QColor(255, 255, 255, 220), 142);
  SpeedLines(p, QRectF(0, 0, 160, 120), 197, 20, QColor(60, 100, 180, 120), 143);
  p.save();
  // The new origin lies right on the snow edge, since 50 + 96 * 50 / 160 = 80. Moving before
  // rotating makes her turn about this point and not about the picture's corner.
  p.translate(96, 80);
  // A positive angle turns clockwise here because y grows downwards, so she leans down the slope
  // to the right.
  p.rotate(18);
  Look l = Pose(Face::Shout, Arms::Custom);
  // Poses with Arms::Custom set both hand points themselves; the anchors that DrawChibi returns
  // are then used to attach whatever the hands hold.
  l.left_hand = QPointF(14, 100);
  l.right_hand = QPointF(92, 90);
  l.outfit = Outfit::SkiWear;
  l.legs = Legs::Stride;
  Anchors a = DrawChibi(p, QRectF(-40, -70, 80, 100), Cast(Who::Saki), l);
  // Skis and poles.
  p.setPen(QPen(QColor(30, 30, 40), 3.5, Qt::SolidLine, Qt::RoundCap));
  // A wide dark stroke under a narrower yellow one leaves a dark rim of 0.65 on either side. The
  // height of 30 is the bottom of her box, -70 + 100.
  p.drawLine(QPointF(-40, 30), QPointF(40, 30));
  p.setPen(QPen(QColor(250, 210, 40), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(-40, 30), QPointF(40, 30));
  p.setPen(QPen(QColor(60, 60, 70), 1.2));
  // The poles and goggles use anchors from the tilted drawing, so they must be painted before the
  // restore below or they would land in the wrong place.
  p.drawLine(a.left_hand, a.left_hand + QPointF(18, 24));
  p.drawLine(a.right_hand, a.right_hand + QPointF(18, 20));
  // Goggles on her forehead.
  Shape(p, Box(QRectF(a.head.x() - 14, a.head.y() - 22, 28, 8), 4),
        Horizontal(a.head.x() - 14, a.head.x() + 14, QColor(255, 200, 60), QColor(255, 100, 60)),
        QColor(60, 40, 20));
  // The spray and the lettering are given in plain picture coordinates, so the shift and tilt have
  // to be undone first.
  p.restore();
  // Snow spray behind.
  Snow(p, QRectF(100, 80, 60, 40), 30, 144);
  Lettering(p, QRectF(2, 2, 100, 20), Qt::AlignLeft | Qt::AlignVCenter,
            QStringLiteral("時速3光年！"), JpFont(13), QColor(255, 80, 60), Qt::white, 1.5);
}

// 15: Skating, very slowly and shyly; a snail overtakes her.
void Event15(QPainter& p) {
  Wall(p, QRectF(0, 0, 160, 56), QColor(60, 80, 140), QColor(120, 150, 210));
  // Rink boards with the spectators' lights.
  Rng rng(150);
  p.setPen(Qt::NoPen);
  // The lights and the ice scratches below draw from the same generator. Changing how many lights
  // there are therefore also moves the scratches.
  for (int i = 0; i < 30; ++i) {
    p.setBrush(QColor(255, 255, 255, rng.Int(60, 160)));
    p.drawEllipse(QPointF(rng.Real(0, 160), rng.Real(0, 40)), 1, 1);
  }
  // Starting at -2 with a width of 164 pushes the side outlines off the 160 wide picture, so the
  // boards seem to run on. The ice does the same and also passes the bottom edge.
  Shape(p, Box(QRectF(-2, 48, 164, 12)),
        Vertical(48, 60, QColor(250, 250, 255), QColor(210, 220, 240)), QColor(100, 110, 140));
  p.setPen(QPen(QColor(230, 60, 70), 2));
  p.drawLine(QPointF(0, 52), QPointF(160, 52));
  // Ice with reflections and scratches.
  Shape(p, Box(QRectF(-2, 60, 164, 62)),
        Vertical(60, 120, QColor(200, 230, 250), QColor(240, 250, 255)), QColor(160, 190, 220));
  p.setPen(QPen(QColor(255, 255, 255, 200), 1));
  for (int i = 0; i < 8; ++i) {
    const qreal x = rng.Real(0, 150);
    const qreal y = rng.Real(66, 116);
    // The second end lies 8 to 20 to the right but at most 1 up or down, which keeps the scratches
    // nearly level, as the flat ice needs.
    p.drawLine(QPointF(x, y), QPointF(x + rng.Real(8, 20), y + rng.Real(-1, 1)));
  }
  Look l = Pose(Face::Blush, Arms::Spread);
  l.outfit = Outfit::WinterCoat;
  l.scarf = true;
  l.legs = Legs::Glide;
  l.sweat = true;
  l.face = Face::Blush;
  Anchors a = DrawChibi(p, QRectF(30, 14, 84, 104), Cast(Who::Yukari), l);
  // Blade glints under her feet.
  p.setPen(QPen(QColor(180, 190, 210), 1.4));
  p.drawLine(a.feet + QPointF(-12, 3), a.feet + QPointF(-2, 3));
  Snail(p, QPointF(130, 110), 7);
  // These words, "going on ahead", belong to the snail and sit just above it. The hesitant
  // "softly, softly" at the left is the skater's.
  Lettering(p, QRectF(104, 82, 56, 14), Qt::AlignCenter, QStringLiteral("おさき～"), JpFont(8),
            QColor(255, 255, 255), QColor(90, 100, 50), 1);
  Lettering(p, QRectF(2, 62, 50, 40), Qt::AlignCenter, QStringLiteral("そ～…\nっと…"), JpFont(10),
            QColor(70, 110, 220), Qt::white, 1.2);
}

// 16: "Isn't my swimsuit lovely?"
void Event16(QPainter& p) {
  Sky(p, QRectF(0, 0, 160, 48), QColor(60, 150, 250), QColor(190, 230, 255));
  Cloud(p, QPointF(40, 16), 44);
  Sun(p, QPointF(140, 14), 8, QColor(255, 250, 200), QColor(255, 250, 230));
  Shape(p, Box(QRectF(-2, 44, 164, 12)), QColor(240, 236, 226), QColor(160, 150, 140));
  // Water with ripples.
  Shape(p, Box(QRectF(-2, 56, 164, 66)),
        Vertical(56, 120, QColor(80, 200, 240), QColor(30, 130, 210)), QColor(20, 90, 150));
  p.setPen(QPen(QColor(255, 255, 255, 170), 1.2));
  Rng rng(160);
  for (int i = 0; i < 16; ++i) {
    const qreal x = rng.Real(-4, 150);
    const qreal y = rng.Real(60, 118);
    QPainterPath w;
    w.moveTo(x, y);
    // The two curves meet at (x + 8, y) with the same direction, 4 across and 2 down, so the
    // ripple has no kink. A curve reaches only half way to its control point, so the wave rises
    // and falls by 1.
    w.quadTo(x + 4, y - 2, x + 8, y);
    w.quadTo(x + 12, y + 2, x + 16, y);
    p.drawPath(w);
  }
  // Lane rope.
  for (int i = 0; i < 20; ++i) {
    // The rope drops half a unit per float, from y 70 at the left to 79.5 at the right, for a
    // slight slant across the pool.
    Shape(p, Oval(QPointF(4 + i * 8, 70 + i * 0.5), 3, 2), i % 2 ? QColor(255, 80, 80) : Qt::white,
          QColor(120, 40, 40));
  }
  // Pool ladder.
  p.setPen(QPen(QColor(200, 200, 210), 2));
  // The rails start above the deck and end in the water at y 74, so they are drawn after both.
  p.drawLine(QPointF(14, 40), QPointF(14, 74));
  p.drawLine(QPointF(24, 40), QPointF(24, 74));
  Look l = Pose(Face::Wink, Arms::WaveRight);
  l.outfit = Outfit::Swimsuit;
  Anchors a = DrawChibi(p, QRectF(40, 8, 84, 120), Cast(Who::Tako), l);
  // A swim ring round her waist.
  QPainterPath ring;
  // Two nested ellipses with the odd-even rule leave a hole through which her body shows. The
  // inner one sits 1 higher, which makes the front rim 5 thick and the back rim 3, so the ring
  // seems seen from above.
  ring.addEllipse(QPointF(a.head.x(), a.head.y() + 60), 28, 9);
  ring.addEllipse(QPointF(a.head.x(), a.head.y() + 59), 18, 5);
  ring.setFillRule(Qt::OddEvenFill);
  QLinearGradient g(a.head.x() - 28, 0, a.head.x() + 28, 0);
  for (int i = 0; i <= 6; ++i) {
    // Seven stops over the ring's 56 units alternate pink and yellow, starting and ending with
    // pink.
    g.setColorAt(i / 6.0, i % 2 ? QColor(255, 240, 80) : QColor(255, 100, 120));
  }
  Shape(p, ring, g, QColor(140, 60, 40));
  Sparkle(p, QPointF(a.head.x() + 30, a.head.y() - 20), 5, QColor(255, 250, 180));
  Sparkle(p, QPointF(a.head.x() - 34, a.head.y() + 10), 4, QColor(255, 250, 180));
  Balloon(p, QRectF(102, 56, 56, 24), QPointF(100, 72), QStringLiteral("かわいい\nでしょ？"), 8);
  Heart(p, QPointF(120, 44), 7, QColor(255, 100, 150));
}

// 17: Kabuki at the school festival: reading the blank subscription scroll.
void Event17(QPainter& p) {
  // The three-colour kabuki curtain as backdrop.
  const QColor stripes[] = {QColor(30, 30, 30), QColor(200, 100, 40), QColor(40, 100, 70)};
  for (int i = 0; i < 12; ++i) {
    // Twelve stripes of 14 make 168, enough to cover the 160 wide picture. They stop at y 86,
    // where the stage floor starts.
    p.fillRect(QRectF(i * 14, 0, 14, 86), stripes[i % 3]);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 40));
  for (int i = 0; i < 12; ++i) {
    // A faint dark strip over the last 4 units of each stripe suggests a fold in the cloth. Unlike
    // fillRect, drawRect outlines with the pen, so the pen was switched off first.
    p.drawRect(QRectF(i * 14 + 10, 0, 4, 86));
  }
  // A painted pine, as on a noh-style back wall.
  Tree(p, QPointF(128, 80), 60, QColor(40, 110, 60), 171);
  WoodFloor(p, QRectF(0, 86, 160, 34), QPointF(80, -60), QColor(220, 180, 120));
  Shape(p, Box(QRectF(4, 4, 20, 48), 1), QColor(255, 252, 240), QColor(100, 80, 50));
  p.setPen(kInk);
  p.setFont(JpFont(10));
  // The line breaks stack the characters so that the title reads downwards, as on a hanging
  // signboard.
  p.drawText(QRectF(4, 4, 20, 48), Qt::AlignCenter, QStringLiteral("勧\n進\n帳"));
  Look l = Pose(Face::Fired, Arms::Custom);
  l.outfit = Outfit::Kabuki;
  l.kumadori = true;
  l.left_hand = QPointF(28, 96);
  l.right_hand = QPointF(72, 96);
  Anchors a = DrawChibi(p, QRectF(30, 12, 88, 112), Cast(Who::Yukari), l);
  // The scroll is stretched between the hands, 2 units in from both. The right hand must therefore
  // be more than 4 units right of the left one, and both should be level because the height comes
  // from the left hand alone.
  Scroll(
      p,
      QRectF(a.left_hand.x() + 2, a.left_hand.y() - 8, a.right_hand.x() - a.left_hand.x() - 4, 14),
      true);
  Lettering(p, QRectF(110, 90, 50, 26), Qt::AlignCenter, QStringLiteral("そもそも～…"), JpFont(8),
            Qt::white, kInk, 1.2);
  Lettering(p, QRectF(20, 96, 30, 20), Qt::AlignCenter, QStringLiteral("白紙"), JpFont(8),
            QColor(255, 230, 120), kInk, 1.2);
}

// 18: The festival stall, sushi-bar style: "Irasshai!"
void Event18(QPainter& p) {
  Sky(p, QRectF(0, 0, 160, 60), QColor(120, 180, 250), QColor(220, 240, 255));
  // School building behind.
  Shape(p, Box(QRectF(0, 16, 160, 46)),
        Vertical(16, 62, QColor(240, 236, 226), QColor(210, 204, 190)), QColor(120, 110, 100));
  for (int i = 0; i < 8; ++i) {
    Shape(p, Box(QRectF(6 + i * 20, 24, 12, 10)), QColor(150, 190, 230), QColor(90, 100, 120));
  }
  for (int i = 0; i < 5; ++i) {
    Lantern(p, QPointF(10 + i * 34, 40), 12);
  }
  Shape(p, Box(QRectF(0, 62, 160, 58)), QColor(200, 180, 150), QColor(120, 100, 80));
  // Stall roof and noren.
  Shape(p, Box(QRectF(0, 48, 160, 10)),
        Horizontal(0, 160, QColor(250, 240, 220), QColor(230, 210, 180)), QColor(100, 80, 50));
  Look l = Pose(Face::Happy, Arms::WaveRight);
  l.outfit = Outfit::Happi;
  l.hachimaki = true;
  // She is painted before the curtain and the counter so that both cover her and she stands inside
  // the stall. Her box reaches down to y 150, below the picture, and the counter hides her lower
  // part.
  DrawChibi(p, QRectF(34, 30, 90, 120), Cast(Who::Saki), l);
  for (int i = 0; i < 4; ++i) {
    // Panels 34 wide at steps of 40 leave gaps of 6. The lettering loop below repeats the same
    // rectangle, so the two must be changed together.
    const QRectF n(4 + i * 40, 56, 34, 14);
    Shape(p, Box(n), Vertical(n.top(), n.bottom(), QColor(40, 60, 140), QColor(30, 40, 100)),
          QColor(10, 20, 60));
  }
  p.setPen(Qt::white);
  p.setFont(JpFont(8));
  // One character goes on each panel; together they read "sushi culture".
  const QString marks[] = {QStringLiteral("す"), QStringLiteral("し"), QStringLiteral("文"),
                           QStringLiteral("化")};
  for (int i = 0; i < 4; ++i) {
    p.drawText(QRectF(4 + i * 40, 56, 34, 14), Qt::AlignCenter, marks[i]);
  }
  // Counter with sushi.
  Shape(p, Box(QRectF(-2, 100, 164, 22)),
        Vertical(100, 122, QColor(230, 196, 140), QColor(190, 150, 100)), QColor(110, 80, 40));
  Shape(p, Box(QRectF(0, 96, 160, 5)), QColor(250, 230, 190), QColor(120, 90, 50));
  // The tray's lower edge meets the counter ledge at y 96, and the pieces are placed at y 90, its
  // upper edge. Moving the tray means moving them too.
  Shape(p, Box(QRectF(20, 90, 46, 6), 1), QColor(80, 60, 40), Qt::black);
  Sushi(p, QPointF(30, 90), 12, QColor(250, 120, 80));
  Sushi(p, QPointF(44, 90), 12, QColor(255, 220, 80));
  Sushi(p, QPointF(58, 90), 12, QColor(220, 50, 60));
  Shape(p, Box(QRectF(108, 90, 30, 6), 1), QColor(80, 60, 40), Qt::black);
  Sushi(p, QPointF(116, 90), 12, QColor(250, 160, 120));
  Sushi(p, QPointF(130, 90), 12, QColor(240, 240, 230));
  Balloon(p, QRectF(2, 2, 74, 26), QPointF(60, 50), QStringLiteral("へいらっしゃい！"), 9);
}

// Background shared by the two sports day pictures. Sky and ground together cover the whole
// picture, so it has to be called before anything else is drawn.
void SportsField(QPainter& p) {
  Sky(p, QRectF(0, 0, 160, 60), QColor(60, 140, 240), QColor(190, 225, 255));
  Cloud(p, QPointF(120, 14), 34);
  // School in the distance, then the track.
  Shape(p, Box(QRectF(10, 30, 90, 26)),
        Vertical(30, 56, QColor(240, 236, 226), QColor(210, 204, 190)), QColor(120, 110, 100));
  for (int i = 0; i < 6; ++i) {
    Shape(p, Box(QRectF(14 + i * 14, 36, 8, 6)), QColor(150, 190, 230), QColor(90, 100, 120));
  }
  Shape(p, Box(QRectF(50, 22, 12, 10)), QColor(240, 236, 226), QColor(120, 110, 100));
  Clock(p, QPointF(56, 27), 3.5, 10, 10);
  Shape(p, Box(QRectF(-2, 56, 164, 66)),
        Vertical(56, 120, QColor(220, 180, 130), QColor(200, 150, 100)), QColor(150, 110, 70));
  p.setPen(QPen(QColor(255, 255, 255, 220), 1.2));
  for (int i = 0; i < 3; ++i) {
    QPainterPath lane;
    lane.moveTo(-10, 70 + i * 16);
    // The middle of the curve rises half of the 8 unit control offset, so the first lane goes from
    // y 70 at the ends to 66 in the centre. Both ends lie outside the picture.
    lane.quadTo(80, 62 + i * 16, 170, 70 + i * 16);
    // Without this, drawPath would close each open lane and fill it with whatever brush was left
    // over.
    p.setBrush(Qt::NoBrush);
    p.drawPath(lane);
  }
  Bunting(p, QPointF(-2, 8), QPointF(162, 12), 16);
}

// 19: Sports day: rolling the giant ball.
void Event19(QPainter& p) {
  SportsField(p);
  Look l = Pose(Face::Shout, Arms::Custom);
  l.outfit = Outfit::Gym;
  l.hachimaki = true;
  l.legs = Legs::Stride;
  l.left_hand = QPointF(80, 80);
  l.right_hand = QPointF(92, 92);
  // Her box reaches x 76 while the ball starts at 106 - 48 = 58. The ball is painted second, so it
  // covers that overlap and her hands seem pressed against it.
  DrawChibi(p, QRectF(0, 24, 76, 100), Cast(Who::Tako), l);
  // The giant ball, twice her height.
  const QPointF c(106, 66);
  // The light spot is set up and left of the centre, at (92, 50). The far rim is about 69 away
  // from it, beyond the radius of 60, so the lower right edge stays in the darkest red.
  QRadialGradient g(c + QPointF(-14, -16), 60);
  g.setColorAt(0, QColor(255, 170, 170));
  g.setColorAt(0.6, QColor(230, 40, 50));
  g.setColorAt(1, QColor(150, 20, 30));
  Shape(p, Oval(c, 48, 48), g, QColor(100, 10, 20));
  p.setPen(QPen(QColor(255, 255, 255, 120), 1));
  p.setBrush(Qt::NoBrush);
  // Qt counts arc angles in sixteenths of a degree, anticlockwise from the right, hence the factor
  // 16. This seam runs over the top from 40 to 140 degrees; the next goes round the left side from
  // 60 to 300.
  p.drawArc(QRectF(c.x() - 40, c.y() - 46, 80, 92), 40 * 16, 100 * 16);
  p.drawArc(QRectF(c.x() - 20, c.y() - 48, 40, 96), 60 * 16, 240 * 16);
  p.setPen(QPen(QColor(120, 90, 60, 160), 1.4, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 4; ++i) {
    p.drawLine(QPointF(100 + i * 12, 118), QPointF(108 + i * 12, 116));
  }
  Lettering(p, QRectF(2, 2, 80, 20), Qt::AlignLeft | Qt::AlignVCenter,
            QStringLiteral("大玉ころがし"), JpFont(11), QColor(255, 255, 255), QColor(200, 40, 60),
            1.5);
}

// 20: "So you are my dance partner!" - a lambada on the sports field.
void Event20(QPainter& p) {
  SportsField(p);
  Look partner = Pose(Face::Dazed, Arms::Custom);
  partner.outfit = Outfit::Gym;
  partner.left_hand = QPointF(20, 80);
  partner.right_hand = QPointF(80, 96);
  partner.sweat = true;
  // Each dancer has a separate save and restore, otherwise the second shift and tilt would add to
  // the first. The partner turns 10 degrees anticlockwise and she turns 14 clockwise, so their
  // heads lean towards each other. She comes second and is in front.
  p.save();
  p.translate(96, 70);
  p.rotate(-10);
  DrawChibi(p, QRectF(-36, -56, 72, 104), Cast(Who::Player), partner);
  p.restore();
  Look l = Pose(Face::Wink, Arms::Custom);
  l.outfit = Outfit::Gym;
  l.left_hand = QPointF(10, 70);
  l.right_hand = QPointF(96, 94);
  l.legs = Legs::Glide;
  p.save();
  p.translate(52, 72);
  p.rotate(14);
  DrawChibi(p, QRectF(-40, -56, 80, 108), Cast(Who::Saki), l);
  p.restore();
  Note(p, QPointF(14, 40), 9, QColor(255, 80, 120));
  Note(p, QPointF(140, 36), 8, QColor(80, 120, 255));
  Heart(p, QPointF(74, 24), 8, QColor(255, 90, 140));
  Lettering(p, QRectF(0, 94, 160, 24), Qt::AlignCenter, QStringLiteral("♪ランバダ♪"), JpFont(14),
            QColor(255, 220, 60), QColor(180, 40, 60), 1.6);
}

// 21: Tennis camp: 500 million practice swings.
void Event21(QPainter& p) {
  Sky(p, QRectF(0, 0, 160, 60), QColor(250, 150, 70), QColor(255, 230, 150));
  Hills(p, QRectF(0, 30, 160, 30), QColor(70, 140, 80), QColor(110, 170, 110), 21);
  // Court with lines and a net.
  QPainterPath court;
  court.moveTo(20, 58);
  court.lineTo(140, 58);
  // The near edge is wider than the picture, from -16 to 176 against 20 to 140 at the far end,
  // which gives the court its depth.
  court.lineTo(176, 120);
  court.lineTo(-16, 120);
  court.closeSubpath();
  Shape(p, Box(QRectF(0, 56, 160, 64)), QColor(200, 120, 70), QColor(140, 80, 40));
  // The white outline of this shape serves as the side and end lines of the court.
  Shape(p, court, Vertical(58, 120, QColor(60, 130, 90), QColor(70, 160, 100)), Qt::white);
  p.setPen(QPen(Qt::white, 1));
  p.drawLine(QPointF(80, 58), QPointF(80, 120));
  p.drawLine(QPointF(8, 90), QPointF(152, 90));
  p.setPen(QPen(QColor(30, 30, 30), 0.8));
  for (int i = 0; i < 30; ++i) {
    p.drawLine(QPointF(10 + i * 5, 72), QPointF(10 + i * 5, 82));
  }
  p.setPen(QPen(Qt::white, 2));
  // The tape goes on after the mesh so that it covers the upper ends of the threads.
  p.drawLine(QPointF(8, 72), QPointF(152, 72));
  // The flame is painted before her so that it burns behind her.
  Flame(p, QRectF(16, 2, 116, 116));
  Look l = Pose(Face::Fired, Arms::Custom);
  l.left_hand = QPointF(30, 108);
  l.right_hand = QPointF(84, 60);
  l.hachimaki = true;
  l.outfit = Outfit::Gym;
  Anchors a = DrawChibi(p, QRectF(30, 16, 88, 110), Cast(Who::Yukari), l);
  Racket(p, a.right_hand, 36, 30);
  SpeedLines(p, QRectF(100, 0, 60, 70), 120, 14, QColor(255, 255, 255, 220), 211);
  Lettering(p, QRectF(0, 92, 160, 26), Qt::AlignCenter, QStringLiteral("素振り５億回!!"),
            JpFont(15), QColor(255, 240, 80), QColor(190, 30, 20), 1.8);
}

// 22: Chemistry camp in the mountains: she made CFC gas, and the ozone layer has a hole.
void Event22(QPainter& p) {
  Sky(p, QRectF(0, 0, 160, 70), QColor(50, 110, 220), QColor(180, 220, 250));
  // The hole: a dark disc in the sky with the sun's rays pouring through.
  QRadialGradient hole(QPointF(118, 20), 24);
  hole.setColorAt(0, QColor(10, 10, 40));
  hole.setColorAt(0.7, QColor(30, 30, 90));
  // The rim has the sky's hue with no opacity, so the hole melts into the sky. It has faded out at
  // 24, before the ellipse ends at 26 on the sides; above and below, the ellipse cuts it at 18
  // while it is still fairly dark.
  hole.setColorAt(1, QColor(60, 110, 220, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(hole);
  p.drawEllipse(QPointF(118, 20), 26, 18);
  p.setBrush(QColor(255, 250, 160, 90));
  // The see-through beam widens from 20 to 64 units. The mountains and the meadow are painted
  // later and cover its lower part.
  p.drawPolygon(QPolygonF({{108, 24}, {128, 24}, {150, 80}, {86, 80}}));
  Lettering(p, QRectF(100, 12, 36, 14), Qt::AlignCenter, QStringLiteral("O₃"), JpFont(9),
            QColor(200, 220, 255), QColor(20, 20, 60), 1);
  Mountains(p, QRectF(0, 36, 160, 40), QColor(80, 140, 90), false);
  // Camp lab table.
  Shape(p, Box(QRectF(0, 74, 160, 46)),
        Vertical(74, 120, QColor(110, 170, 90), QColor(80, 140, 70)), QColor(50, 90, 40));
  Look l = Pose(Face::Joy, Arms::Custom);
  l.left_hand = QPointF(30, 104);
  l.right_hand = QPointF(82, 62);
  Anchors a = DrawChibi(p, QRectF(24, 16, 80, 108), Cast(Who::Tako), l);
  Shape(p, Box(QRectF(0, 98, 160, 8)),
        Vertical(98, 106, QColor(250, 250, 250), QColor(210, 210, 220)), QColor(100, 100, 110));
  // The bench was painted over her so that she stands behind it. These flasks are placed at y 98,
  // its upper edge, so they must come after it; the fourth hangs from her raised hand.
  Flask(p, QPointF(18, 98), 20, QColor(120, 220, 120));
  Flask(p, QPointF(132, 98), 18, QColor(240, 120, 200));
  Flask(p, QPointF(148, 98), 14, QColor(120, 180, 255));
  Flask(p, a.right_hand + QPointF(0, 10), 18, QColor(255, 230, 90));
  // Gas rising from her flask toward the sky.
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 6; ++i) {
    // Each puff is 4 further right, 8 higher, a little larger and 20 less opaque than the one
    // before, from 180 down to 80. The opacity would go below zero after ten puffs.
    p.setBrush(QColor(230, 240, 200, 180 - i * 20));
    p.drawEllipse(a.right_hand + QPointF(4 + i * 4, -12 - i * 8), 4 + i, 3 + i);
  }
  Balloon(p, QRectF(2, 2, 72, 24), QPointF(52, 40), QStringLiteral("フロンガス\nできた～！"), 8);
}

// 23: First shrine visit and the first sunrise at once.
void Event23(QPainter& p) {
  QLinearGradient sky(0, 0, 0, 90);
  sky.setColorAt(0, QColor(60, 50, 130));
  sky.setColorAt(0.45, QColor(200, 110, 150));
  sky.setColorAt(0.8, QColor(255, 170, 100));
  sky.setColorAt(1, QColor(255, 220, 140));
  p.fillRect(kFrame, sky);
  // Both colours passed here are fully transparent, so the dawn gradient already painted stays
  // visible behind the stars.
  NightSky(p, QRectF(0, 0, 160, 30), QColor(0, 0, 0, 0), QColor(0, 0, 0, 0), 14, 231);
  // The sun goes in before the mountains so that they can hide its lower part and it seems to
  // rise.
  Sun(p, QPointF(44, 86), 14, QColor(255, 180, 60), QColor(255, 210, 120));
  Mountains(p, QRectF(-20, 70, 200, 24), QColor(90, 70, 110), false);
  // Stone approach to the torii.
  Shape(p, Box(QRectF(-2, 92, 164, 30)),
        Vertical(92, 120, QColor(200, 180, 170), QColor(160, 140, 130)), QColor(110, 90, 80));
  QPainterPath path;
  // The path is symmetrical about x 45: 36 to 54 at the top, 6 to 84 at the bottom. The gate's
  // box, 10 to 80, has the same middle, so the path leads through it.
  path.moveTo(36, 92);
  path.lineTo(54, 92);
  path.lineTo(84, 120);
  path.lineTo(6, 120);
  path.closeSubpath();
  Shape(p, path, Vertical(92, 120, QColor(230, 220, 210), QColor(200, 190, 180)),
        QColor(140, 130, 120));
  Torii(p, QRectF(10, 30, 70, 64));
  Kadomatsu(p, QPointF(96, 108), 24);
  Look l = Pose(Face::Joy, Arms::HoldFront);
  l.outfit = Outfit::Kimono;
  DrawChibi(p, QRectF(92, 16, 72, 104), Cast(Who::Saki), l);
  Lettering(p, QRectF(0, 2, 160, 18), Qt::AlignCenter, QStringLiteral("謹賀新年"), JpFont(12),
            QColor(255, 230, 120), QColor(140, 30, 40), 1.4);
}

// 24: Valentine's Day: too slow to reach chocolate, only cacao beans.
void Event24(QPainter& p) {
  Sky(p, kFrame, QColor(255, 220, 236), QColor(255, 244, 248));
  for (int i = 0; i < 14; ++i) {
    // Multiplying and wrapping scatters the hearts without a random generator. Heart 5 gets 185 %
    // 160 + 6 = 31 across and 115 % 110 + 6 = 11 down. The lockers and floor then cover most of
    // those below y 50.
    const QPointF c((i * 37) % 160 + 6, (i * 23) % 110 + 6);
    Heart(p, c, 8, QColor(255, 170, 200));
  }
  // School corridor lockers behind.
  for (int i = 0; i < 10; ++i) {
    Shape(p, Box(QRectF(i * 16, 50, 15, 40)),
          Vertical(50, 90, QColor(200, 210, 220), QColor(170, 180, 195)), QColor(110, 120, 140));
  }
  Shape(p, Box(QRectF(-2, 90, 164, 32)),
        Vertical(90, 120, QColor(210, 190, 170), QColor(180, 160, 140)), QColor(130, 110, 90));
  Look l = Pose(Face::Blush, Arms::HoldFront);
  Anchors a = DrawChibi(p, QRectF(20, 12, 90, 116), Cast(Who::Yukari), l);
  // The pod is centred between her hands and 4 higher, so it follows them if the pose changes.
  CacaoPod(p, (a.left_hand + a.right_hand) / 2 + QPointF(0, -4), 30, -10);
  // A little ribboned heap of beans on a tray.
  Shape(p, Oval(QPointF(132, 104), 22, 6), QColor(250, 250, 250), QColor(150, 150, 160));
  for (int i = 0; i < 7; ++i) {
    // Every second bean sits 3 higher, so seven beans in a row look like a small heap.
    Shape(p, Oval(QPointF(118 + i * 4.5, 100 - (i % 2) * 3), 3, 2), QColor(120, 70, 40),
          QColor(60, 30, 10));
  }
  Lettering(p, QRectF(104, 78, 56, 14), Qt::AlignCenter, QStringLiteral("カカオ豆"), JpFont(9),
            QColor(120, 60, 30), Qt::white, 1.2);
  Balloon(p, QRectF(92, 6, 66, 26), QPointF(84, 40), QStringLiteral("ど～…\nぞ～…"), 9);
}

// 25: A Santa who says "ni hao".
void Event25(QPainter& p) {
  NightSky(p, kFrame, QColor(20, 30, 80), QColor(70, 80, 140), 50, 251);
  // Snow-covered roofs and a tree with lights.
  CitySkyline(p, QRectF(0, 56, 160, 34), QColor(50, 50, 80), true, 252);
  Shape(p, Box(QRectF(-2, 90, 164, 32)),
        Vertical(90, 120, QColor(250, 250, 255), QColor(210, 220, 240)), QColor(150, 160, 190));
  QPainterPath tree;
  tree.moveTo(140, 36);
  tree.lineTo(158, 92);
  tree.lineTo(122, 92);
  tree.closeSubpath();
  Shape(p, tree, Vertical(36, 92, QColor(60, 150, 80), QColor(30, 100, 50)), QColor(20, 60, 30));
  Sparkle(p, QPointF(140, 36), 5, QColor(255, 230, 80));
  Rng rng(253);
  for (int i = 0; i < 10; ++i) {
    const qreal y = rng.Real(46, 88);
    // The tree widens by 18 over its 56 units of height, about 0.321 per unit. Using 0.32 keeps
    // the centre of each light inside the edge: at y 88 the limit is 16.6. The height must be
    // drawn first because the limit depends on it.
    const qreal half = (y - 36) * 0.32;
    Shape(p, Oval(QPointF(140 + rng.Real(-half, half), y), 1.4, 1.4),
          QColor::fromHsv(rng.Int(0, 359), 200, 255), kInk);
  }
  for (int i = 0; i < 3; ++i) {
    Lantern(p, QPointF(8 + i * 24, 6), 12);
  }
  Look santa = Pose(Face::Happy, Arms::Custom);
  santa.left_hand = QPointF(22, 100);
  santa.right_hand = QPointF(88, 70);
  Anchors s = DrawChibi(p, QRectF(10, 20, 84, 104), Cast(Who::Santa), santa);
  // Sack over his shoulder.
  Shape(p, Oval(s.left_hand + QPointF(-8, 2), 12, 10),
        Vertical(80, 120, QColor(250, 240, 220), QColor(200, 180, 150)), QColor(120, 100, 70));
  Look l = Pose(Face::Surprised);
  DrawChibi(p, QRectF(98, 44, 56, 78), Cast(Who::Tako), l);
  Balloon(p, QRectF(72, 4, 52, 22), QPointF(62, 34), QStringLiteral("ニーハオ！"), 9);
  // The snow comes last so that flakes fall in front of both figures and the speech balloon as
  // well.
  Snow(p, kFrame, 50, 254);
}

}  // namespace

// Entry point for these pictures. The number must be from 13 to 25, since it is turned straight
// into a table index. Prepare runs before the save, so any painter settings it makes remain after
// the return, while those made by the picture itself are undone.
void DrawSeasonEvent(QPainter& p, int number) {
  Prepare(p);
  using Draw = void (*)(QPainter&);
  // The position in the table is the picture number minus 13, so the order matters: 13 gives entry
  // 0 and 25 gives entry 12. A new picture has to be added at the end.
  static const Draw draw[] = {Event13, Event14, Event15, Event16, Event17, Event18, Event19,
                              Event20, Event21, Event22, Event23, Event24, Event25};
  p.save();
  draw[number - 13](p);
  p.restore();
}

}  // namespace assets
