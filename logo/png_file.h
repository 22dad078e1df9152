#pragma once

#include <string>

#include "logo/logo_view.h"

namespace zandrel::logo {

// Writes the screen to a PNG file (8-bit RGB, the mode's resolution) instead of showing it;
// returns at once. A file that cannot be written throws FileError.
class PngFile : public Display {
 public:
  explicit PngFile(std::string path) : path_(std::move(path)) {}
  void Show(const ScreenImage& screen) override;

 private:
  std::string path_;
};

}  // namespace zandrel::logo
