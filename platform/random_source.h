#pragma once

#include <random>

namespace zandrel {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A uniform draw from low to high, both included.
  virtual int Draw(int low, int high) = 0;
};

// Draws seeded once from the system's entropy: two doors started in the same moment (two
// nodes, or one caller twice) must not bowl the same game, as a clock seed made them.
class EntropyRandom : public RandomSource {
 public:
  EntropyRandom();
  int Draw(int low, int high) override;

 private:
  std::mt19937 engine_;
};

}  // namespace zandrel
