#pragma once

#include <vector>

namespace zandrel {

// Blocks until input may be there (a key, a line byte, a hang-up) or the time runs out, so
// that a key wait never spins.
class InputWaiter {
 public:
  virtual ~InputWaiter() = default;
  virtual void Wait(int timeout_milliseconds) = 0;
};

// poll() on the watched descriptors and the signal wake pipe. An orderly-end signal ends the
// program from here (ProgramExit).
class PollWaiter : public InputWaiter {
 public:
  void Watch(int fd);
  void Unwatch(int fd);
  void Wait(int timeout_milliseconds) override;

 private:
  std::vector<int> fds_;
};

}  // namespace zandrel
