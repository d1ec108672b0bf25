#pragma once

#include <cstdint>

#include "ui/Seam.h"

namespace ui {

// Uniform numbers in [0, 1), single precision. The game never seeds it, so every run
// draws the same sequence.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual float Next() = 0;
  static RandomSource& Real();
};

// The game's generator: a 24-bit linear congruential generator from a fixed start state.
// Its values are multiples of 2^-24, so they are exact in single precision.
class LcgRandom final : public RandomSource {
 public:
  float Next() override;

 private:
  std::uint32_t state_ = 0x50000;
};

using RandomSeam = Seam<RandomSource>;

// One draw from the installed source.
inline float Rnd() {
  return RandomSeam::Get().Next();
}

}  // namespace ui
