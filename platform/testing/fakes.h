#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "platform/clock.h"
#include "platform/input_waiter.h"
#include "platform/keyboard.h"
#include "platform/random_source.h"
#include "platform/speaker.h"

namespace zandrel {

// Time that moves only when the program waits: every Delay and every input wait advances it.
class FakeClock : public Clock {
 public:
  explicit FakeClock(LocalTime start = LocalTime{1996, 3, 7, 21, 5, 0, 0}) : now_(start) {}
  LocalTime Now() override { return now_; }
  void Delay(int milliseconds) override {
    delays_.push_back(milliseconds);
    Advance(milliseconds);
  }
  void Set(const LocalTime& t) { now_ = t; }
  void Advance(int64_t milliseconds);
  const std::vector<int>& delays() const { return delays_; }
  void ClearDelays() { delays_.clear(); }

 private:
  LocalTime now_;
  std::vector<int> delays_;
};

struct Tone {
  int frequency;
  int milliseconds;
  bool operator==(const Tone&) const = default;
};

class RecordingSpeaker : public Speaker {
 public:
  void Beep(int frequency_hz, int milliseconds) override {
    tones_.push_back({frequency_hz, milliseconds});
  }
  const std::vector<Tone>& tones() const { return tones_; }

 private:
  std::vector<Tone> tones_;
};

// Gives the draws a test lists, in order, then the low end of each range.
class FixedRandom : public RandomSource {
 public:
  int Draw(int low, int high) override {
    if (draws_.empty()) return low;
    const int value = draws_.front();
    draws_.pop_front();
    return value < low ? low : value > high ? high : value;
  }
  void Queue(std::initializer_list<int> values) { draws_.insert(draws_.end(), values); }

 private:
  std::deque<int> draws_;
};

// An input wait that passes the time it was given at once; before returning it runs the
// test's hook, which may make a key arrive or drop the line.
class FakeWaiter : public InputWaiter {
 public:
  explicit FakeWaiter(FakeClock& clock) : clock_(clock) {}
  WaitResult Wait(int timeout_milliseconds) override {
    ++waits_;
    clock_.Advance(timeout_milliseconds);
    if (on_wait_) on_wait_();
    return WaitResult::kWoken;
  }
  void OnWait(std::function<void()> hook) { on_wait_ = std::move(hook); }
  int waits() const { return waits_; }

 private:
  FakeClock& clock_;
  std::function<void()> on_wait_;
  int waits_ = 0;
};

// Keys a test types, read in order.
class ScriptedKeyboard : public Keyboard {
 public:
  void Type(uint8_t code) { keys_.push_back(code); }
  void TypeText(const char* text) {
    while (*text) Type(static_cast<uint8_t>(*text++));
  }
  void TypeExtended(uint8_t scan_code) {
    Type(0);
    Type(scan_code);
  }
  bool KeyWaiting() override { return !keys_.empty(); }
  uint8_t ReadKey() override {
    if (keys_.empty()) return 0;
    const uint8_t code = keys_.front();
    keys_.pop_front();
    return code;
  }
  bool empty() const { return keys_.empty(); }

 private:
  std::deque<uint8_t> keys_;
};

}  // namespace zandrel
