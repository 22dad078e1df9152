#pragma once

#include <algorithm>

#include "platform/clock.h"

namespace zandrel {

// A wait for a line that takes nothing: pauses a little longer each time, up to a few byte
// times at the slowest speed, and tells when the line has taken nothing for the stall limit,
// which means the caller is gone (CTS held off for good, a caller who stopped reading).
class LineWait {
 public:
  static constexpr int kStallLimitMilliseconds = 60000;
  static constexpr int kLongestPauseMilliseconds = 32;

  explicit LineWait(Clock& clock) : clock_(clock) {}
  void Restart() {
    stalled_ = 0;
    step_ = 1;
  }
  // False once the line has been stuck for the stall limit.
  bool Pause() {
    clock_.Delay(step_);
    stalled_ += step_;
    step_ = std::min(step_ * 2, kLongestPauseMilliseconds);
    return stalled_ < kStallLimitMilliseconds;
  }

 private:
  Clock& clock_;
  int stalled_ = 0;
  int step_ = 1;
};

}  // namespace zandrel
