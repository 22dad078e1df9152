#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "door/line/caller_line.h"

namespace zandrel {

// A caller's line for tests: nobody is on it until Connect, as on a port that is not open;
// bytes the caller types go in with Type, what the door sent is in sent(); the carrier can be
// dropped at any moment.
class FakeCallerLine : public CallerLine {
 public:
  bool CarrierDetected() override {
    ++carrier_tests_;
    return connected_ && carrier_;
  }
  bool RxBufferEmpty() override { return !connected_ || received_.empty(); }
  uint8_t ReadByte() override {
    if (!connected_ || received_.empty()) return 0;
    const uint8_t b = received_.front();
    received_.pop_front();
    return b;
  }
  void SendText(std::string_view text) override {
    if (connected_) sent_ += text;
  }
  void ClearRxBuffer() override {
    ++rx_clears_;
    received_.clear();
  }
  int PollFd() const override { return -1; }
  bool HandedOver() const override { return false; }

  // Test controls.
  void Connect() { connected_ = true; }
  void Type(std::string_view bytes) {
    for (char c : bytes) received_.push_back(static_cast<uint8_t>(c));
  }
  void DropCarrier() { carrier_ = false; }
  const std::string& sent() const { return sent_; }
  void ClearSent() { sent_.clear(); }
  int carrier_tests() const { return carrier_tests_; }
  int rx_clears() const { return rx_clears_; }

 private:
  bool connected_ = false;
  bool carrier_ = true;
  int carrier_tests_ = 0;
  int rx_clears_ = 0;
  std::deque<uint8_t> received_;
  std::string sent_;
};

}  // namespace zandrel
