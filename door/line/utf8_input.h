#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zandrel {

// What a caller on a UTF-8 terminal types, read back as the code page 437 bytes the door works
// in: a character that code page 437 has becomes its byte, one it lacks becomes '?'. ASCII
// passes as it is, and so does a byte that starts no valid sequence (a terminal that sends
// Alt keys as 8-bit bytes). A sequence split between two reads is carried over.
class Utf8Input {
 public:
  void Decode(std::string_view arrived, std::string& cp437);

 private:
  void Flush(std::string& cp437);

  std::string pending_;  // the bytes of a sequence still incomplete
  size_t needed_ = 0;    // its whole length
  char32_t character_ = 0;
};

}  // namespace zandrel
