#pragma once

#include <string>

#include "logo/logo_view.h"

namespace zandrel::logo {

// Shows the screen in a window at the mode's resolution, scaled up by a whole factor, until a
// key is pressed in it or it is closed. Without a display to open it on (also when SDL would
// fall back on a driver that draws nowhere), throws std::runtime_error.
class SdlWindow : public Display {
 public:
  explicit SdlWindow(std::string title) : title_(std::move(title)) {}
  void Show(const ScreenImage& screen) override;

 private:
  std::string title_;
};

}  // namespace zandrel::logo
