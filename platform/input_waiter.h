#pragma once

#include <functional>
#include <vector>

namespace zandrel {

// Blocks until input may be there (a key, a line byte, a hang-up) or the time runs out, so
// that a key wait never spins.
class InputWaiter {
 public:
  virtual ~InputWaiter() = default;
  virtual void Wait(int timeout_milliseconds) = 0;
};

// poll() on the descriptors the sources name at each wait (a line may open or drop later)
// and on the signal wake pipe. A signal asking for an end ends the program from here
// (EndForSignal).
class PollWaiter : public InputWaiter {
 public:
  explicit PollWaiter(std::function<std::vector<int>()> sources) : sources_(std::move(sources)) {}
  void Wait(int timeout_milliseconds) override;

 private:
  std::function<std::vector<int>()> sources_;
};

}  // namespace zandrel
