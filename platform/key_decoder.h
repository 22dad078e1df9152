#pragma once

#include <cstdint>
#include <deque>
#include <string>

namespace zandrel {

// Turns the bytes a terminal sends into PC keyboard codes: characters as they are (DEL as
// Backspace), extended keys as 0 followed by the scan code. Alt+key arrives as "ESC key", as
// the key's byte with the top bit set, or as that byte's UTF-8 form; all three are accepted.
// A sequence that stops half way is held until Flush, which gives its bytes as typed (a lone
// ESC is the Escape key).
class KeyDecoder {
 public:
  void Feed(uint8_t byte);
  // Gives what is held as plain keys; call when no more bytes came within the escape timeout.
  void Flush();
  bool Holding() const { return !pending_.empty(); }
  bool Ready() const { return !keys_.empty(); }
  uint8_t Next();

 private:
  bool TryComplete();
  void Emit(uint8_t code) { keys_.push_back(code); }
  void EmitExtended(uint8_t scan) {
    keys_.push_back(0);
    keys_.push_back(scan);
  }
  void EmitChar(char32_t c);

  std::string pending_;
  std::deque<uint8_t> keys_;
};

// Scan code of Alt + letter or digit, 0 when the key has no Alt code.
uint8_t AltScanCode(uint8_t key);

}  // namespace zandrel
