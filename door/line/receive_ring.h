#pragma once

#include <array>
#include <cstdint>

namespace zandrel {

// Bytes from the caller waiting to be read, oldest first. A byte that arrives while the ring
// is full is lost; the waiting ones keep their order.
class ReceiveRing {
 public:
  static constexpr int kCapacity = 128;

  void Put(uint8_t byte) {
    if (count_ == kCapacity) return;
    slots_[head_] = byte;
    head_ = (head_ + 1) % kCapacity;
    ++count_;
  }
  // The oldest byte, 0 when none waits.
  uint8_t Take() {
    if (count_ == 0) return 0;
    const uint8_t byte = slots_[tail_];
    tail_ = (tail_ + 1) % kCapacity;
    --count_;
    return byte;
  }
  void Clear() { head_ = tail_ = count_ = 0; }
  bool empty() const { return count_ == 0; }
  bool full() const { return count_ == kCapacity; }

 private:
  std::array<uint8_t, kCapacity> slots_{};
  int head_ = 0;
  int tail_ = 0;
  int count_ = 0;
};

}  // namespace zandrel
