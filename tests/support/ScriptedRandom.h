#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include <gtest/gtest.h>

#include "ui/Random.h"

namespace testing_support {

// Hands out the given numbers in order and counts the draws; installed as the game's
// random source while it lives.
class ScriptedRandom final : public ui::RandomSource {
 public:
  ScriptedRandom(std::initializer_list<float> values) : values_(values) {}

  float Next() override {
    if (draws_ >= values_.size()) {
      ADD_FAILURE() << "more draws than the " << values_.size() << " scripted";
      ++draws_;
      return 0.0f;
    }
    return values_[draws_++];
  }

  std::size_t draws() const { return draws_; }

 private:
  std::vector<float> values_;
  std::size_t draws_ = 0;
  ui::RandomSeam::Scoped installed_{*this};
};

// Installs a generator in its fixed start state, as at every start of the game.
class FreshGenerator {
 public:
  FreshGenerator() = default;

 private:
  ui::LcgRandom generator_;
  ui::RandomSeam::Scoped installed_{generator_};
};

}  // namespace testing_support
