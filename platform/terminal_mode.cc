#include "platform/terminal_mode.h"

#include <unistd.h>

#include <csignal>
#include <initializer_list>

namespace zandrel {

namespace {
// The sysop's keyboard and the caller's terminal may both be changed at once.
struct FoundSettings {
  int fd = -1;
  termios settings;
};
FoundSettings found[2];

void RestoreAfterCrash(int signal_number) {
  for (const FoundSettings& terminal : found) {
    if (terminal.fd >= 0) tcsetattr(terminal.fd, TCSANOW, &terminal.settings);
  }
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

TerminalMode::TerminalMode(int fd, void (*change)(termios&)) : fd_(fd) {
  int slot = 0;
  while (slot < 2 && found[slot].fd >= 0) ++slot;
  if (slot == 2 || !isatty(fd) || tcgetattr(fd, &found[slot].settings) != 0) return;
  termios changed = found[slot].settings;
  change(changed);
  found[slot].fd = fd;
  for (int s : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) signal(s, RestoreAfterCrash);
  if (tcsetattr(fd, TCSANOW, &changed) != 0) {
    found[slot].fd = -1;
    return;
  }
  slot_ = slot;
}

TerminalMode::~TerminalMode() {
  if (slot_ < 0) return;
  // Not TCSADRAIN: a host that stopped reading would hold the door here for ever. What was
  // written is already past the translation on a pseudo-terminal.
  tcsetattr(fd_, TCSANOW, &found[slot_].settings);
  found[slot_].fd = -1;
}

}  // namespace zandrel
