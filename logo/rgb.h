#pragma once

#include <cstdint>

namespace zandrel::logo {

// One color, red, green and blue. In a PCX file the components run 0-255; in the PC's color
// registers 0-63.
struct Rgb {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

}  // namespace zandrel::logo
