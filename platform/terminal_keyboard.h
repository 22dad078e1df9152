#pragma once

#include "platform/key_decoder.h"
#include "platform/keyboard.h"
#include "platform/terminal_mode.h"

namespace zandrel {

// Standard input in raw mode, decoded into PC keys. The terminal's settings are put back by
// the destructor and, after a crash signal, by the signal handler itself. When standard input
// is not a terminal, no key ever waits.
class TerminalKeyboard : public Keyboard {
 public:
  explicit TerminalKeyboard(int fd);
  TerminalKeyboard(const TerminalKeyboard&) = delete;
  TerminalKeyboard& operator=(const TerminalKeyboard&) = delete;

  bool KeyWaiting() override;
  uint8_t ReadKey() override;
  // The descriptor to poll, or -1 when there is no terminal.
  int fd() const { return mode_.active() && !gone_ ? fd_ : -1; }

 private:
  void ReadAvailable(int wait_milliseconds);

  int fd_;
  TerminalMode mode_;
  bool gone_ = false;  // the terminal hung up: no more keys, nothing to wait on
  KeyDecoder decoder_;
};

}  // namespace zandrel
