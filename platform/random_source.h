#pragma once

#include <random>

#include "platform/clock.h"

namespace zandrel {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual void Seed(const LocalTime& time_of_day) = 0;
  // A uniform draw from low to high, both included.
  virtual int Draw(int low, int high) = 0;
};

class SeededRandom : public RandomSource {
 public:
  void Seed(const LocalTime& t) override {
    engine_.seed(static_cast<std::mt19937::result_type>(
        ((t.hour * 60 + t.minute) * 60 + t.second) * 100 + t.hundredths));
  }
  int Draw(int low, int high) override {
    return std::uniform_int_distribution<int>(low, high)(engine_);
  }

 private:
  std::mt19937 engine_;
};

}  // namespace zandrel
