#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/caller_stream.h"

namespace zandrel {

// A handed-over connection for tests: the caller's bytes go in with Arrive, what the door
// wrote is in written() and each write call's size in writes(); the caller can stop reading
// (the connection takes nothing more) or hang up.
class FakeCallerStream : public CallerStream {
 public:
  size_t Read(uint8_t* buffer, size_t size) override {
    if (hung_up_) return 0;
    const size_t n = std::min(size, input_.size());
    std::copy_n(input_.begin(), n, buffer);
    input_.erase(0, n);
    return n;
  }
  size_t Discard(size_t most) override {
    if (hung_up_) return 0;
    const size_t n = std::min(most, input_.size());
    input_.erase(0, n);
    discarded_ += n;
    return n;
  }
  size_t Write(const uint8_t* bytes, size_t size) override {
    if (hung_up_ || !reading_) return 0;
    const size_t n = std::min(size, taken_per_write_);
    written_.append(reinterpret_cast<const char*>(bytes), n);
    writes_.push_back(n);
    return n;
  }
  bool HungUp() override { return hung_up_; }
  int fd() const override { return hung_up_ ? -1 : kFd; }

  static constexpr int kFd = 9;
  void Arrive(std::string_view bytes) { input_.append(bytes); }
  void HangUp() { hung_up_ = true; }
  void StopReading(bool stopped) { reading_ = !stopped; }
  void TakePerWrite(size_t bytes) { taken_per_write_ = bytes; }
  const std::string& written() const { return written_; }
  const std::vector<size_t>& writes() const { return writes_; }
  size_t input_waiting() const { return input_.size(); }
  size_t discarded() const { return discarded_; }

 private:
  std::string input_;
  std::string written_;
  std::vector<size_t> writes_;
  bool hung_up_ = false;
  bool reading_ = true;
  size_t taken_per_write_ = SIZE_MAX;
  size_t discarded_ = 0;
};

}  // namespace zandrel
