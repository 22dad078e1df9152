#pragma once

#include <cstdint>
#include <deque>

namespace zandrel {

// The local keyboard in the PC's form: a character, or 0 followed by a scan code for an
// extended key (Alt-C is 0, 46; Alt-X is 0, 45).
class Keyboard {
 public:
  virtual ~Keyboard() = default;
  virtual bool KeyWaiting() = 0;
  // The next code; 0 when nothing waits.
  virtual uint8_t ReadKey() = 0;
};

// The keyboard of a console nobody sits at (the caller is on standard I/O, or standard
// output is no terminal): no key is ever ready.
class NoKeyboard : public Keyboard {
 public:
  bool KeyWaiting() override { return false; }
  uint8_t ReadKey() override { return 0; }
};

// Keys a test types; a key can be made to arrive only after some time has passed.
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
