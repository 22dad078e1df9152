#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zandrel {

// The Unicode character that code page 437 shows for a byte. Bytes below 32 and 127 map to
// themselves (they are controls on a terminal).
char32_t Cp437ToUnicode(uint8_t byte);

// Bytes as UTF-8, controls passed unchanged.
std::string Cp437ToUtf8(std::string_view cp437);

// The code page 437 byte that shows a Unicode character, -1 when none does.
int UnicodeToCp437(char32_t character);

// Shown for a character that code page 437 lacks.
inline constexpr char kCp437StandIn = '?';

// Text that is valid UTF-8 as the code page 437 bytes of the same characters, kCp437StandIn
// for each character code page 437 lacks; nothing when the text is not valid UTF-8 (overlong
// forms, surrogates and cut sequences included), which is how text already in code page 437
// with letters beyond ASCII shows itself.
std::optional<std::string> Utf8ToCp437(std::string_view utf8);

}  // namespace zandrel
