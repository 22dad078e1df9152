#include "platform/terminal_keyboard.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace zandrel {

namespace {
// How long the rest of an escape sequence may take before ESC counts as a key of its own.
constexpr int kEscapeTimeoutMs = 40;

termios saved_settings;
int saved_fd = -1;

void RestoreAfterCrash(int signal_number) {
  if (saved_fd >= 0) tcsetattr(saved_fd, TCSANOW, &saved_settings);
  signal(signal_number, SIG_DFL);
  raise(signal_number);
}
}  // namespace

TerminalKeyboard::TerminalKeyboard(int fd) : fd_(fd) {
  if (!isatty(fd) || tcgetattr(fd, &saved_settings) != 0) return;
  termios raw = saved_settings;
  raw.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | IXON | ISTRIP);
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ECHONL | IEXTEN);
  raw.c_cc[VMIN] = 0;
  raw.c_cc[VTIME] = 0;
  saved_fd = fd;
  for (int s : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) signal(s, RestoreAfterCrash);
  tcsetattr(fd, TCSANOW, &raw);
  active_ = true;
}

TerminalKeyboard::~TerminalKeyboard() {
  if (!active_) return;
  tcsetattr(fd_, TCSANOW, &saved_settings);
  saved_fd = -1;
}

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
  if (!active_ || gone_) return decoder_.Ready();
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
