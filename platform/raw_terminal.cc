#include "platform/raw_terminal.h"

#include <unistd.h>

#include <csignal>
#include <initializer_list>

namespace zandrel {

namespace {
termios found_settings;
int found_fd = -1;

void RestoreAfterCrash(int signal_number) {
  if (found_fd >= 0) tcsetattr(found_fd, TCSANOW, &found_settings);
  signal(signal_number, SIG_DFL);
  raise(signal_number);
}
}  // namespace

void MakeRaw(termios& settings) {
  settings.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR |
                                             ICRNL | IXON | IXOFF | IUCLC | IMAXBEL);
  settings.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  settings.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  settings.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
  settings.c_cflag |= CS8;
  settings.c_cc[VMIN] = 1;
  settings.c_cc[VTIME] = 0;
}

RawTerminal::RawTerminal(int fd) : fd_(fd) {
  if (!isatty(fd) || tcgetattr(fd, &found_settings) != 0) return;
  termios raw = found_settings;
  MakeRaw(raw);
  found_fd = fd;
  for (int s : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) signal(s, RestoreAfterCrash);
  active_ = tcsetattr(fd, TCSANOW, &raw) == 0;
}

RawTerminal::~RawTerminal() {
  if (!active_) return;
  // Not TCSADRAIN: a host that stopped reading would hold the door here for ever. What was
  // written is already past the translation on a pseudo-terminal.
  tcsetattr(fd_, TCSANOW, &found_settings);
  found_fd = -1;
}

}  // namespace zandrel
