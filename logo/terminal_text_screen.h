#pragma once

#include "logo/logo_view.h"

namespace zandrel::logo {

// The terminal the viewer was started from (standard output). Clearing it only means
// something on a terminal, so elsewhere (a pipe, a file) only the lines are written.
class TerminalTextScreen : public TextScreen {
 public:
  TerminalTextScreen();
  void Clear() override;
  void WriteLine(std::string_view text) override;

 private:
  bool is_terminal_;
};

}  // namespace zandrel::logo
