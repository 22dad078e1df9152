#pragma once

#include <termios.h>

namespace zandrel {

// A terminal in the mode the door needs for the life of this object, put back as it was found
// by the destructor or, after a crash signal, by the handler itself. Nothing happens when the
// descriptor is not a terminal.
class TerminalMode {
 public:
  TerminalMode(int fd, void (*change)(termios&));
  ~TerminalMode();
  TerminalMode(const TerminalMode&) = delete;
  TerminalMode& operator=(const TerminalMode&) = delete;

  bool active() const { return slot_ >= 0; }

 private:
  int fd_;
  int slot_ = -1;  // where the crash handler finds the settings to put back
};

// The caller's terminal when the caller is on standard input and output: the host leaves its
// pseudo-terminal cooked (echo, whole lines, Ctrl-C as SIGINT, CR made LF, LF sent as CR LF),
// and the door needs every byte as it was typed and sent as it was written: no echo, no
// canonical input, no signals from keys, no input or output translation.
void MakeRaw(termios& settings);

}  // namespace zandrel
