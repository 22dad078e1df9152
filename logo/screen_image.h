#pragma once

#include <vector>

#include "logo/rgb.h"

namespace zandrel::logo {

// What the monitor shows: the mode's pixels, row by row from the top left, in 8-bit color.
struct ScreenImage {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;

  const Rgb& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

}  // namespace zandrel::logo
