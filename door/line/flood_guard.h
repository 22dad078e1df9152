#pragma once

#include <cstddef>
#include <cstdint>

namespace zandrel {

// Tells a caller's typing from a flood of bytes, and keeps a flood cheap. A caller types a few
// keys a second (three bytes for a cursor key, CR NUL for Enter); a paste or a burst of
// escape sequences stays within a line. Anything beyond that allowance is a flood: none of it
// is a key, and until it ends the line is only emptied, blindly, once a rest, so that the
// sender's own flow control holds it back meanwhile. A look that finds less than a read's
// worth waiting after a rest ends the flood: that much is typing again.
//
// The line also rests after a look that took all one look may take (a flood of telnet
// commands, which gives no keys but costs reading), so that the door never spins on its
// input. Times are milliseconds on any clock that only moves on; one that jumps back ends a
// rest.
class FloodGuard {
 public:
  static constexpr size_t kBurstBytes = 256;
  static constexpr int kBytesPerSecond = 256;
  static constexpr int kRestMilliseconds = 50;

  // False while the line rests: then nothing is read.
  bool MayLook(int64_t now);
  // How long a wait for input may last before the line must be looked at, at most `timeout`.
  int WaitWithin(int64_t now, int timeout) const;
  bool resting() const { return resting_; }
  bool flooded() const { return flooded_; }

  // After a look that took all it may: more waits, and is left for after a rest.
  void Rest(int64_t now);
  // The caller's bytes of one look: true when they are typing, false when they begin a flood
  // (they and all that follows are dropped; the line rests).
  bool Typed(int64_t now, size_t data_bytes);
  // A look after a rest found the line emptying: the flood is over.
  void FloodOver() { flooded_ = false; }

 private:
  void Refill(int64_t now);

  double allowance_ = kBurstBytes;
  int64_t refilled_at_ = 0;
  bool started_ = false;
  bool flooded_ = false;
  bool resting_ = false;
  int64_t rest_from_ = 0;
};

}  // namespace zandrel
