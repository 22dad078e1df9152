#include "platform/terminal_keyboard.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace zandrel {

namespace {
// How long the rest of an escape sequence may take before ESC counts as a key of its own.
constexpr int kEscapeTimeoutMs = 40;

// Keys as they are typed, without echo; Ctrl-C still ends the door and output is translated
// as the sysop's terminal expects.
void MakeKeyboardRaw(termios& settings) {
  settings.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | IXON | ISTRIP);
  settings.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ECHONL | IEXTEN);
  settings.c_cc[VMIN] = 0;
  settings.c_cc[VTIME] = 0;
}
}  // namespace

TerminalKeyboard::TerminalKeyboard(int fd) : fd_(fd), mode_(fd, MakeKeyboardRaw) {}

void TerminalKeyboard::ReadAvailable(int wait_milliseconds) {
  pollfd p{fd_, POLLIN, 0};
  while (!gone_ && poll(&p, 1, wait_milliseconds) > 0) {
    if (!(p.revents & POLLIN)) {
      gone_ = (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
      break;
    }
    unsigned char buffer[64];
    const ssize_t n = read(fd_, buffer, sizeof buffer);
    if (n <= 0) {
      gone_ = n == 0 || (errno != EAGAIN && errno != EINTR);
      break;
    }
    for (ssize_t i = 0; i < n; ++i) decoder_.Feed(buffer[i]);
    wait_milliseconds = 0;
  }
}

bool TerminalKeyboard::KeyWaiting() {
  if (!mode_.active() || gone_) return decoder_.Ready();
  if (!decoder_.Ready()) ReadAvailable(0);
  if (!decoder_.Ready() && decoder_.Holding()) {
    ReadAvailable(kEscapeTimeoutMs);
    if (!decoder_.Ready()) decoder_.Flush();
  }
  return decoder_.Ready();
}

uint8_t TerminalKeyboard::ReadKey() {
  KeyWaiting();
  return decoder_.Next();
}

}  // namespace zandrel
