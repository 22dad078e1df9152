#pragma once

#include <termios.h>

namespace zandrel {

// The caller's terminal when the caller is on standard input and output: the host leaves its
// pseudo-terminal cooked (echo, whole lines, Ctrl-C as SIGINT, CR made LF, LF sent as CR LF),
// and the door needs every byte as it was typed and sent as it was written. Raw for the life
// of this object, and put back by its destructor or, after a crash signal, by the handler.
// Nothing happens when the descriptor is not a terminal.
class RawTerminal {
 public:
  explicit RawTerminal(int fd);
  ~RawTerminal();
  RawTerminal(const RawTerminal&) = delete;
  RawTerminal& operator=(const RawTerminal&) = delete;

  bool active() const { return active_; }

 private:
  int fd_;
  bool active_ = false;
};

// Raw transfer in both directions: no echo, no canonical input, no signals from keys, no
// input or output translation.
void MakeRaw(termios& settings);

}  // namespace zandrel
