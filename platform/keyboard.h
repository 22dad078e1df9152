#pragma once

#include <cstdint>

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

}  // namespace zandrel
