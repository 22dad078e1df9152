#pragma once

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace zandrel {

// A pseudo-terminal for tests of the tty code: the test plays the caller on the master side
// and hands the slave's path to the code under test.
class PseudoTerminal {
 public:
  PseudoTerminal() {
    char name[256] = {};
    if (openpty(&master_, &slave_, name, nullptr, nullptr) == 0) {
      path_ = name;
      fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    }
  }
  ~PseudoTerminal() {
    HangUp();
    if (slave_ >= 0) close(slave_);
  }
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  bool ok() const { return !path_.empty(); }
  const std::string& path() const { return path_; }
  // A descriptor of the slave side kept by the test, to look at the tty's settings.
  int slave() const { return slave_; }

  void Type(const std::string& bytes) const {
    [[maybe_unused]] ssize_t n = write(master_, bytes.data(), bytes.size());
  }
  // What has reached the caller so far, waiting up to the given time for the first byte.
  std::string Received(int wait_milliseconds = 0, size_t at_most = SIZE_MAX) const {
    std::string got;
    pollfd ready{master_, POLLIN, 0};
    if (master_ < 0 || poll(&ready, 1, wait_milliseconds) != 1) return got;
    char buffer[4096];
    while (got.size() < at_most) {
      const ssize_t n = read(master_, buffer, std::min(sizeof buffer, at_most - got.size()));
      if (n <= 0) break;
      got.append(buffer, static_cast<size_t>(n));
    }
    return got;
  }
  // The caller's side closes: the line hangs up.
  void HangUp() {
    if (master_ >= 0) close(master_);
    master_ = -1;
  }

 private:
  int master_ = -1;
  int slave_ = -1;
  std::string path_;
};

}  // namespace zandrel
