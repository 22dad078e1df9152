#pragma once

#include <deque>
#include <string>
#include <vector>

#include "door/line/caller_line.h"

namespace zandrel {

// A caller's line for tests: bytes the caller types go in with Type, what the door sent is
// in sent(); the carrier can be dropped at any moment.
class FakeCallerLine : public CallerLine {
 public:
  SerialOpenResult Open(uint16_t port_number) override {
    calls_.push_back("Open " + std::to_string(port_number));
    if (open_) return SerialOpenResult::kAlreadyOpen;
    if (port_number < 1 || port_number > 4) return SerialOpenResult::kBadPortNumber;
    open_ = true;
    port_ = port_number;
    return SerialOpenResult::kOpened;
  }
  void Close() override { open_ = false; }
  void SetSpeed(uint32_t bps) override { calls_.push_back("SetSpeed " + std::to_string(bps)); }
  void SetFormat(int parity, int stop) override {
    calls_.push_back("SetFormat " + std::to_string(parity) + " " + std::to_string(stop));
  }
  bool CarrierDetected() override {
    ++carrier_tests_;
    return open_ && carrier_;
  }
  bool RxBufferEmpty() override { return !open_ || received_.empty(); }
  uint8_t ReadByte() override {
    if (!open_ || received_.empty()) return 0;
    const uint8_t b = received_.front();
    received_.pop_front();
    return b;
  }
  bool TxBufferHasRoom() override { return true; }
  void SendByte(uint8_t byte) override {
    if (open_) sent_.push_back(static_cast<char>(byte));
  }
  void ClearRxBuffer() override {
    calls_.push_back("ClearRxBuffer");
    received_.clear();
  }
  void ClearTxBuffer() override { calls_.push_back("ClearTxBuffer"); }

  // Test controls.
  void Type(std::string_view bytes) {
    for (char c : bytes) received_.push_back(static_cast<uint8_t>(c));
  }
  void DropCarrier() { carrier_ = false; }
  void ForceOpen() { open_ = true; }
  bool is_open() const { return open_; }
  int port() const { return port_; }
  const std::string& sent() const { return sent_; }
  void ClearSent() { sent_.clear(); }
  int carrier_tests() const { return carrier_tests_; }
  const std::vector<std::string>& calls() const { return calls_; }

 private:
  bool open_ = false;
  bool carrier_ = true;
  int port_ = 0;
  int carrier_tests_ = 0;
  std::deque<uint8_t> received_;
  std::string sent_;
  std::vector<std::string> calls_;
};

}  // namespace zandrel
