#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>

#include <optional>

namespace assets {

enum class Who { Saki, Tako, Yukari, Onna, Player, Kinoshita, Santa };

enum class HairStyle {
  SidePonytail,
  TwinTails,
  StraightLong,
  WavyLong,
  ShortBoy,
  ShortBurly,
  Bald
};

enum class Outfit {
  SailorUniform,
  Gakuran,
  Coat,
  Kimono,
  Swimsuit,
  Casual,
  Gym,
  SkiWear,
  Happi,
  Kabuki,
  ChinaSuit,
  WinterCoat,
};

enum class Face {
  Smile,
  Happy,  // eyes open, mouth open
  Joy,    // ^ ^ eyes, mouth open
  Wink,
  Sleepy,  // half-lidded
  Asleep,  // closed, drooping
  Surprised,
  Shout,  // > < eyes
  Dazed,  // spiral-less swirl: dots and wobbly mouth
  Smirk,
  Fired,  // burning resolve
  Blush,
};

enum class View { Front, Back, Left, Right, BackLookingRight };

enum class Arms { Down, WaveRight, Cheer, HoldFront, PointRight, Spread, HipsAndPoint, Custom };
enum class Legs { Stand, Stride, Glide, Hidden, Custom };

// Everything that makes a character recognisable; one table entry per cast member.
struct Character {
  HairStyle hair;
  QColor hair_color;
  QColor eye_color;
  QColor skin;
  Outfit outfit;
  qreal build;  // body width factor: 1 for the girls, broader for the burly ones
  bool sunglasses;
  bool stubble;
  bool beard;
};

const Character& Cast(Who who);

struct Look {
  Face face = Face::Smile;
  Arms arms = Arms::Down;
  Legs legs = Legs::Stand;
  View view = View::Front;
  std::optional<Outfit> outfit;
  // Hand positions in the figure's own 100 x 150 box, for Arms::Custom.
  QPointF left_hand{30, 112};
  QPointF right_hand{70, 112};
  // Foot positions for Legs::Custom.
  QPointF left_foot{43, 144};
  QPointF right_foot{57, 144};
  bool kumadori = false;  // kabuki face paint
  bool hachimaki = false;
  bool scarf = false;
  bool sweat = false;
};

// Where the props go: positions in the painter's coordinates after DrawChibi.
struct Anchors {
  QPointF head;
  qreal head_radius = 0;
  QPointF left_hand;
  QPointF right_hand;
  QPointF mouth;
  QPointF top;  // crown of the head
  QPointF feet;
};

// Draws one chibi figure. The figure is laid out in a 100 x 150 box (head about half the
// height) and scaled uniformly so that its height fills `box.height()`, centred in `box`; pass a
// box taller than the picture to crop the figure at the waist.
Anchors DrawChibi(QPainter& p, QRectF box, const Character& c, const Look& look);

}  // namespace assets
