#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/serial_device.h"

namespace zandrel {

// What the fake device keeps between opens, as a tty keeps its termios.
struct FakeTtySettings {
  uint8_t line_control = 0x1B;  // as some earlier program left it: 8 bits, even parity
  unsigned rate = 2400;
  bool operator==(const FakeTtySettings&) const = default;
};

// A serial device for tests. The caller's bytes go in with Arrive; what the driver hands over
// waits in an output queue and moves onto the wire a few bytes each time the driver asks how
// much is queued (time has passed), except while the modem holds CTS off. Only the paths in
// ttys() open.
class FakeSerialDevice : public SerialDevice {
 public:
  static constexpr size_t kUnlimited = SIZE_MAX;

  bool Open(const std::string& path) override {
    opened_paths_.push_back(path);
    if (open_ || ttys_.count(path) == 0) return false;
    open_ = true;
    found_ = settings_;
    return true;
  }
  void Close() override {
    if (!open_) return;
    open_ = false;
    settings_ = found_;
    ++closes_;
  }
  void SetLineControl(uint8_t value) override { settings_.line_control = value; }
  void SetRate(unsigned bits_per_second) override {
    settings_.rate = bits_per_second;
    rates_.push_back(bits_per_second);
  }
  bool CarrierPresent() override { return open_ && carrier_; }
  size_t Read(uint8_t* buffer, size_t size) override {
    const size_t n = open_ ? std::min(size, input_.size()) : 0;
    std::copy_n(input_.begin(), n, buffer);
    input_.erase(input_.begin(), input_.begin() + static_cast<std::ptrdiff_t>(n));
    return n;
  }
  size_t Write(const uint8_t* bytes, size_t size) override {
    if (!open_ || !carrier_) return 0;
    const size_t n = std::min(size, capacity_ - std::min(capacity_, queue_.size()));
    queue_.insert(queue_.end(), bytes, bytes + n);
    most_queued_ = std::max(most_queued_, queue_.size());
    return n;
  }
  int OutputQueued() override {
    if (on_ask_) on_ask_();
    if (cts_) {
      const size_t n = std::min(drain_per_ask_, queue_.size());
      wire_.append(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(n));
      queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(n));
    }
    return static_cast<int>(queue_.size());
  }
  void DiscardOutput() override {
    discarded_ += queue_.size();
    queue_.clear();
  }
  int fd() const override { return open_ ? kFd : -1; }

  // Test controls.
  static constexpr int kFd = 7;
  void Arrive(std::string_view bytes) { input_.insert(input_.end(), bytes.begin(), bytes.end()); }
  void HangUp() { carrier_ = false; }
  void HoldCts(bool off) { cts_ = !off; }
  // How many queued bytes reach the wire per look, and how many the queue holds at most.
  void SetDrainPerAsk(size_t bytes) { drain_per_ask_ = bytes; }
  void SetCapacity(size_t bytes) { capacity_ = bytes; }
  void OnAsk(std::function<void()> hook) { on_ask_ = std::move(hook); }

  std::set<std::string>& ttys() { return ttys_; }
  FakeTtySettings& settings() { return settings_; }
  bool is_open() const { return open_; }
  const std::vector<std::string>& opened_paths() const { return opened_paths_; }
  const std::vector<unsigned>& rates() const { return rates_; }
  int closes() const { return closes_; }
  size_t input_waiting() const { return input_.size(); }
  size_t queued() const { return queue_.size(); }
  size_t most_queued() const { return most_queued_; }
  size_t discarded() const { return discarded_; }
  const std::string& wire() const { return wire_; }

 private:
  std::set<std::string> ttys_{"/dev/ttyS0", "/dev/ttyS1", "/dev/ttyS2", "/dev/ttyS3"};
  bool open_ = false;
  bool carrier_ = true;
  bool cts_ = true;
  FakeTtySettings settings_;
  FakeTtySettings found_;
  std::deque<uint8_t> input_;
  std::deque<uint8_t> queue_;
  std::string wire_;
  size_t drain_per_ask_ = kUnlimited;
  size_t capacity_ = kUnlimited;
  size_t most_queued_ = 0;
  size_t discarded_ = 0;
  std::function<void()> on_ask_;
  std::vector<std::string> opened_paths_;
  std::vector<unsigned> rates_;
  int closes_ = 0;
};

}  // namespace zandrel
