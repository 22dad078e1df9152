/*
 * Decodes terminal bytes into PC key codes. Feed adds each byte to pending_ and runs TryComplete
 * until it needs more bytes or nothing is held; finished keys go to the keys_ queue, which Ready
 * and Next drain. TryComplete matches ESC sequences against kSequences and gathers UTF-8
 * characters, EmitChar turns a decoded character into a CP437 byte or an Alt code, and Flush gives
 * out whatever is held as typed bytes.
 */
#include "platform/key_decoder.h"

#include <cctype>
#include <cstring>

#include "platform/cp437.h"

namespace zandrel {

namespace {
struct SequenceKey {
  const char* sequence;  // after ESC
  uint8_t scan;
};

// The common xterm and VT220 forms of the PC's extended keys.
constexpr SequenceKey kSequences[] = {
    {"[A", 72},   {"[B", 80},   {"[C", 77},   {"[D", 75},   {"OA", 72},   {"OB", 80},
    {"OC", 77},   {"OD", 75},   {"[H", 71},   {"[F", 79},   {"OH", 71},   {"OF", 79},
    {"[1~", 71},  {"[2~", 82},  {"[3~", 83},  {"[4~", 79},  {"[5~", 73},  {"[6~", 81},
    {"OP", 59},   {"OQ", 60},   {"OR", 61},   {"OS", 62},   {"[11~", 59}, {"[12~", 60},
    {"[13~", 61}, {"[14~", 62}, {"[15~", 63}, {"[17~", 64}, {"[18~", 65}, {"[19~", 66},
    {"[20~", 67}, {"[21~", 68},
};

// True when s is the start of any entry, since strncmp compares only s's length, so a partial
// sequence is held.
bool IsPrefixOfSequence(const std::string& s) {
  for (const auto& k : kSequences) {
    if (std::strncmp(k.sequence, s.c_str(), s.size()) == 0) return true;
  }
  return false;
}
}  // namespace

uint8_t AltScanCode(uint8_t key) {
  // Zeros pad the rows so that index plus 16 is the scan code: 'q' gives 16, and 'c' at index 30
  // gives 46. The zero check keeps the padding from matching key 0.
  static constexpr char kRows[] = "qwertyuiop\0\0\0\0asdfghjkl\0\0\0\0\0zxcvbnm";
  const int lower = std::tolower(key);
  for (int i = 0; i < static_cast<int>(sizeof kRows) - 1; ++i) {
    if (kRows[i] != 0 && kRows[i] == lower) return static_cast<uint8_t>(16 + i);
  }
  // '1' gives 120 through '9' giving 128, and '0' gives 129.
  if (key >= '1' && key <= '9') return static_cast<uint8_t>(120 + key - '1');
  if (key == '0') return 129;
  return 0;
}

uint8_t KeyDecoder::Next() {
  // An empty queue returns 0, the same as the extended prefix, so callers check Ready first.
  if (keys_.empty()) return 0;
  const uint8_t code = keys_.front();
  keys_.pop_front();
  return code;
}

void KeyDecoder::EmitChar(char32_t c) {
  if (c >= 0xA0 && c <= 0xFF) {
    // Meta sent as UTF-8: U+00E3 is 0xE3, "c" with the top bit set.
    if (const uint8_t scan = AltScanCode(static_cast<uint8_t>(c - 0x80))) {
      EmitExtended(scan);
      return;
    }
  }
  if (c < 0x80) {
    Emit(c == 127 ? 8 : static_cast<uint8_t>(c));
    return;
  }
  // Searches the upper half of CP437 one byte at a time; a character with no CP437 form gives no
  // key.
  for (int b = 0x80; b <= 0xFF; ++b) {
    if (Cp437ToUnicode(static_cast<uint8_t>(b)) == c) {
      Emit(static_cast<uint8_t>(b));
      return;
    }
  }
}

bool KeyDecoder::TryComplete() {
  const auto first = static_cast<uint8_t>(pending_[0]);
  if (first == 27) {
    // A lone ESC waits: it may start a sequence or an Alt key.
    if (pending_.size() == 1) return false;
    const std::string rest = pending_.substr(1);
    for (const auto& k : kSequences) {
      if (rest == k.sequence) {
        EmitExtended(k.scan);
        pending_.clear();
        return true;
      }
    }
    // "[1", for example, starts both "[1~" and "[11~", so it is held for more bytes.
    if (IsPrefixOfSequence(rest)) return false;
    if (rest.size() == 1) {
      if (const uint8_t scan = AltScanCode(static_cast<uint8_t>(rest[0]))) {
        EmitExtended(scan);
        pending_.clear();
        return true;
      }
    }
    // Anything else after ESC is given as typed: "\x1b[Z" becomes 27, '[', 'Z'.
    Flush();
    return true;
  }
  // UTF-8 lead bytes: wait for the whole character.
  size_t need = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC2 ? 2 : 1;
  if (pending_.size() < need) {
    for (size_t i = 1; i < pending_.size(); ++i) {
      // A byte that is not of the form 10xxxxxx means no UTF-8 character is forming, and the lead
      // byte is taken alone.
      if ((static_cast<uint8_t>(pending_[i]) & 0xC0) != 0x80) need = 1;
    }
    // 0xF8 alone gives a need of 4, so it is held; Flush later turns it into Alt+x.
    if (need > 1 && pending_.size() < need) return false;
  }
  if (need == 1) {
    const char32_t c = first;
    pending_.erase(0, 1);
    // A lone byte with the top bit set is Meta sent as an 8-bit byte.
    if (c >= 0x80) {
      if (const uint8_t scan = AltScanCode(static_cast<uint8_t>(c - 0x80))) {
        EmitExtended(scan);
      } else {
        Emit(static_cast<uint8_t>(c));
      }
    } else {
      EmitChar(c);
    }
    return true;
  }
  char32_t c = first & (need == 2 ? 0x1F : need == 3 ? 0x0F : 0x07);
  // "\xE2\x94\x80": 0xE2 & 0x0F is 2, shifted in with 0x14 and then 0x00, gives U+2500, which
  // EmitChar maps to CP437 196.
  for (size_t i = 1; i < need; ++i) c = (c << 6) | (static_cast<uint8_t>(pending_[i]) & 0x3F);
  pending_.erase(0, need);
  EmitChar(c);
  return true;
}

void KeyDecoder::Feed(uint8_t byte) {
  // A new ESC ends whatever is held, so "\x1b\x1b" gives two Escape keys.
  if (byte == 27 && !pending_.empty()) Flush();
  pending_.push_back(static_cast<char>(byte));
  while (!pending_.empty() && TryComplete()) {
  }
}

void KeyDecoder::Flush() {
  std::string held;
  held.swap(pending_);
  // A held "ESC key" becomes Alt+key; "\x1bO" held because 'O' may start a sequence gives Alt+O
  // when flushed.
  if (held.size() == 2 && held[0] == 27) {
    if (const uint8_t scan = AltScanCode(static_cast<uint8_t>(held[1]))) {
      EmitExtended(scan);
      return;
    }
  }
  for (char c : held) {
    const auto b = static_cast<uint8_t>(c);
    if (b >= 0x80) {
      if (const uint8_t scan = AltScanCode(static_cast<uint8_t>(b - 0x80))) {
        EmitExtended(scan);
        continue;
      }
    }
    Emit(b == 127 ? 8 : b);
  }
}

}  // namespace zandrel
