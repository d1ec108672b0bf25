// How often a player who stops time every so many days comes to the gag ending instead of a
// confession, with the game's own rules: its calendar, its event choice and the generator it
// never seeds (every game draws the same sequence; the days a player stops on differ). The
// keyboard plays stop time as often as the machine lets them, so this tells how many games in
// a row may end in the gag ending at a given number of stops.
// Usage: confession_odds [GAMES]   (default 4000 games for each spacing)
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "game/endings/Ending.h"
#include "game/school/Calendar.h"
#include "game/school/EventChoice.h"
#include "game/school/EventTable.h"
#include "game/school/Module1.h"
#include "ui/Random.h"

namespace {

struct Outcome {
  bool gag;
  int stops;
};

// One game: the player stops time after a random wait of `spacing` days give or take a quarter
// (the keys' delays vary), from a random first day.
Outcome PlayOnce(double spacing, std::mt19937& player) {
  ui::LcgRandom generator;  // the game's own, from its fixed start state
  ui::RandomSeam::Scoped installed(generator);
  school::PotepenDegree = {};
  std::normal_distribution<double> wait(spacing, spacing / 4);
  std::int16_t year = 1, month = 4, day = 6;
  double next = std::uniform_real_distribution<double>(0, spacing)(player);
  int stops = 0;
  for (int days = 0; year < 4; ++days) {
    school::AdvanceDate(year, month, day);
    const std::int16_t event = school::PickEvent(month, day);
    if (days >= next) {
      school::EventText text;
      if (school::LookUpEvent(event, text)) {
        school::AddToDegree(text.name, text.change);
      }
      ++stops;
      next = days + std::max(1.0, wait(player));
    }
  }
  return {endings::ChooseConfession(school::PotepenDegree).Gag(), stops};
}

}  // namespace

int main(int argc, char** argv) {
  const int games = argc > 1 ? std::atoi(argv[1]) : 4000;
  if (games <= 0) {
    std::fprintf(stderr, "Usage: confession_odds [GAMES]\n");
    return 2;
  }
  std::mt19937 player(2026);
  std::printf("%-14s %-12s %-10s %-16s %-16s\n", "days per stop", "stops", "gag", "2 gags in a row",
              "3 gags in a row");
  for (const double spacing : {12.0, 15.0, 18.0, 24.0, 30.0, 36.0, 45.0}) {
    int gags = 0;
    long stops = 0;
    for (int i = 0; i < games; ++i) {
      const Outcome outcome = PlayOnce(spacing, player);
      gags += outcome.gag ? 1 : 0;
      stops += outcome.stops;
    }
    const double p = static_cast<double>(gags) / games;
    std::printf("%-14.0f %-12.1f %-10.4f %-16.5f %-16.6f\n", spacing,
                static_cast<double>(stops) / games, p, p * p, p * p * p);
  }
  return 0;
}
