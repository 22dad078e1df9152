/*
 * Writes text lines to standard output, flushing after each one, and clears the screen only when
 * that output is a terminal.
 */
#include "logo/terminal_text_screen.h"

#include <unistd.h>

#include <cstdio>

namespace zandrel::logo {

TerminalTextScreen::TerminalTextScreen() : is_terminal_(::isatty(STDOUT_FILENO) == 1) {}

void TerminalTextScreen::Clear() {
  if (!is_terminal_) return;
  // Resets attributes, erases the screen and moves the cursor home.
  std::fputs("\x1b[0m\x1b[2J\x1b[H", stdout);
  std::fflush(stdout);
}

void TerminalTextScreen::WriteLine(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

}  // namespace zandrel::logo
