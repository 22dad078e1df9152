/*
 * Converts between code page 437 bytes and Unicode: bytes below 0x80 stand for themselves, and the
 * upper 128 are looked up in one table, forward by index and backward by a linear search. Text
 * going to code page 437 is decoded from UTF-8 one sequence at a time. Text coming back is encoded
 * as UTF-8 of one to three bytes per character.
 */
#include "platform/cp437.h"

#include <optional>

namespace zandrel {

namespace {
// Indexed by byte minus 0x80; both directions read this one table, so a change here changes both.
constexpr char16_t kHighHalf[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

// Three bytes are enough because every value the table holds is below 0x10000; e.g. 0x2500 gives
// 0xE2, 0x94, 0x80.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}
}  // namespace

char32_t Cp437ToUnicode(uint8_t byte) { return byte < 0x80 ? byte : kHighHalf[byte - 0x80]; }

int UnicodeToCp437(char32_t character) {
  if (character < 0x80) return static_cast<int>(character);
  for (int i = 0; i < 128; ++i) {
    if (kHighHalf[i] == character) return 0x80 + i;
  }
  return -1;
}

namespace {
// One whole UTF-8 sequence at the front of `text`, nothing when none stands there.
struct Decoded {
  char32_t character;
  size_t length;
};
// Expects non-empty `text`, which Utf8ToCp437 guarantees; lead bytes 0x80-0xC1 and 0xF5-0xFF match
// no form and give nothing.
std::optional<Decoded> DecodeOne(std::string_view text) {
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  const uint8_t lead = byte(0);
  if (lead < 0x80) return Decoded{lead, 1};
  // The lead byte gives the length, its payload and the least value that length may hold.
  struct Form {
    uint8_t first, last;
    size_t length;
    char32_t least;
  };
  static constexpr Form kForms[] = {
      {0xC2, 0xDF, 2, 0x80}, {0xE0, 0xEF, 3, 0x800}, {0xF0, 0xF4, 4, 0x10000}};
  for (const Form& form : kForms) {
    if (lead < form.first || lead > form.last) continue;
    if (text.size() < form.length) return std::nullopt;
    // Keeps only the payload bits of the lead byte: mask 0x1F, 0x0F or 0x07 for lengths 2, 3 and
    // 4.
    char32_t character = lead & (0x7F >> form.length);
    for (size_t i = 1; i < form.length; ++i) {
      if ((byte(i) & 0xC0) != 0x80) return std::nullopt;
      character = (character << 6) | (byte(i) & 0x3F);
    }
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    // Catches overlong forms the lead range lets through: e.g. E0 80 AF builds 0x2F, which is
    // below 0x800.
    if (character < form.least || character > 0x10FFFF || surrogate) return std::nullopt;
    return Decoded{character, form.length};
  }
  return std::nullopt;
}
}  // namespace

// One bad sequence anywhere rejects the whole text rather than giving a part; empty text gives an
// empty string.
std::optional<std::string> Utf8ToCp437(std::string_view utf8) {
  std::string cp437;
  while (!utf8.empty()) {
    const std::optional<Decoded> decoded = DecodeOne(utf8);
    if (!decoded) return std::nullopt;
    const int shown = UnicodeToCp437(decoded->character);
    cp437.push_back(shown >= 0 ? static_cast<char>(shown) : kCp437StandIn);
    utf8.remove_prefix(decoded->length);
  }
  return cp437;
}

std::string Cp437ToUtf8(std::string_view cp437) {
  std::string out;
  // Only a guess at the size: three-byte characters can outgrow it, and the string then grows on
  // its own.
  out.reserve(cp437.size() * 2);
  for (char c : cp437) AppendUtf8(out, Cp437ToUnicode(static_cast<uint8_t>(c)));
  return out;
}

}  // namespace zandrel
