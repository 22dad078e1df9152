/*
 * Meters a caller's bytes with an allowance that refills at kBytesPerSecond up to kBurstBytes.
 * Typed spends each look's bytes from it; a look that would overdraw leaves it untouched, marks a
 * flood and starts a rest. MayLook ends a rest after kRestMilliseconds or on a clock that went
 * back, and WaitWithin cuts waits short to what remains of the rest.
 */
#include "door/line/flood_guard.h"

#include <algorithm>

namespace zandrel {

bool FloodGuard::MayLook(int64_t now) {
  if (resting_ && (now >= rest_from_ + kRestMilliseconds || now < rest_from_)) resting_ = false;
  return !resting_;
}

int FloodGuard::WaitWithin(int64_t now, int timeout) const {
  if (!resting_) return timeout;
  // With a rest from 1000 and now at 1010, 40 ms are left. A clock behind rest_from_ still gives
  // at most 50, and one past the end gives at least 1.
  const int64_t left =
      std::clamp<int64_t>(rest_from_ + kRestMilliseconds - now, 1, kRestMilliseconds);
  return static_cast<int>(std::min<int64_t>(timeout, left));
}

void FloodGuard::Rest(int64_t now) {
  resting_ = true;
  rest_from_ = now;
}

bool FloodGuard::Typed(int64_t now, size_t data_bytes) {
  Refill(now);
  if (static_cast<double>(data_bytes) <= allowance_) {
    allowance_ -= static_cast<double>(data_bytes);
    return true;
  }
  flooded_ = true;
  Rest(now);
  return false;
}

void FloodGuard::Refill(int64_t now) {
  if (started_ && now > refilled_at_) {
    allowance_ = std::min<double>(
        kBurstBytes, allowance_ + static_cast<double>(now - refilled_at_) * kBytesPerSecond / 1000);
  }
  started_ = true;
  refilled_at_ = now;
}

}  // namespace zandrel
