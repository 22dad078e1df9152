#include "platform/signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace zandrel {

namespace {
std::atomic<bool> hangup{false};
std::atomic<int> ending_signal{0};  // the first signal that asked for an end
int wake_pipe[2] = {-1, -1};

// What signal(7) ends a process with ("Term" or "Core") and a program may catch, apart from
// the faults that only a faulty program raises itself (SIGSEGV, SIGBUS, SIGFPE, SIGILL,
// SIGABRT, SIGTRAP, SIGSYS: the terminal mode's crash handler puts the terminals back there)
// and the two ignored below. The real-time signals are added at run time.
constexpr int kEndingSignals[] = {SIGHUP,    SIGINT,  SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2,  SIGALRM,
                                  SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGXCPU, SIGSTKFLT};

void Note(int signal_number) {
  if (signal_number == SIGHUP) {
    hangup = true;
  } else {
    int none = 0;
    ending_signal.compare_exchange_strong(none, signal_number);
  }
  if (wake_pipe[1] >= 0) {
    const int saved_errno = errno;
    const char byte = 1;
    [[maybe_unused]] ssize_t ignored = write(wake_pipe[1], &byte, 1);
    errno = saved_errno;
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
  for (int s : kEndingSignals) sigaction(s, &action, nullptr);
  for (int s = SIGRTMIN; s <= SIGRTMAX; ++s) sigaction(s, &action, nullptr);
  signal(SIGPIPE, SIG_IGN);
  signal(SIGXFSZ, SIG_IGN);
}

int SignalWakeFd() { return wake_pipe[0]; }
bool TerminationRequested() { return ending_signal != 0; }
bool HangupSeen() { return hangup; }

void ClearSignalWake() {
  char buffer[64];
  while (wake_pipe[0] >= 0 && read(wake_pipe[0], buffer, sizeof buffer) > 0) {
  }
}

int EndingSignal() {
  if (ending_signal != 0) return ending_signal;
  return hangup ? SIGHUP : 0;
}

std::string SignalName(int signal_number) {
  if (signal_number == SIGRTMIN) return "SIGRTMIN";
  if (signal_number > SIGRTMIN && signal_number <= SIGRTMAX) {
    return "SIGRTMIN+" + std::to_string(signal_number - SIGRTMIN);
  }
  if (const char* abbreviation = sigabbrev_np(signal_number)) {
    return std::string("SIG") + abbreviation;
  }
  return "signal " + std::to_string(signal_number);
}

}  // namespace zandrel
