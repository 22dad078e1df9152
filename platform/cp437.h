#pragma once

#include <cstdint>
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

}  // namespace zandrel
