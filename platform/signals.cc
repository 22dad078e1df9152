#include "platform/signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

namespace zandrel {

namespace {
std::atomic<bool> termination{false};
std::atomic<bool> hangup{false};
int wake_pipe[2] = {-1, -1};

void Note(int signal_number) {
  if (signal_number == SIGHUP) {
    hangup = true;
  } else {
    termination = true;
  }
  if (wake_pipe[1] >= 0) {
    const char byte = 1;
    [[maybe_unused]] ssize_t ignored = write(wake_pipe[1], &byte, 1);
  }
}
}  // namespace

void InstallSignalHandlers() {
  if (wake_pipe[0] < 0 && pipe(wake_pipe) == 0) {
    for (int fd : wake_pipe) {
      fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
      fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
  }
  struct sigaction action {};
  action.sa_handler = Note;
  sigemptyset(&action.sa_mask);
  for (int s : {SIGTERM, SIGINT, SIGHUP}) sigaction(s, &action, nullptr);
  signal(SIGPIPE, SIG_IGN);
}

int SignalWakeFd() { return wake_pipe[0]; }
bool TerminationRequested() { return termination; }
bool HangupSeen() { return hangup; }

void ClearSignalWake() {
  char buffer[64];
  while (wake_pipe[0] >= 0 && read(wake_pipe[0], buffer, sizeof buffer) > 0) {
  }
}

}  // namespace zandrel
