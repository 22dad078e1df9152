#pragma once

#include <functional>
#include <vector>

namespace zandrel {

// Blocks until input may be there (a key, a line byte, a hang-up) or the time runs out, so
// that a key wait never spins.
class InputWaiter {
 public:
  // kStopRequested: the program was asked to end in order (SIGTERM, SIGINT); the door's key
  // wait hands that up to the visit, which ends the program.
  enum class WaitResult { kWoken, kStopRequested };

  virtual ~InputWaiter() = default;
  [[nodiscard]] virtual WaitResult Wait(int timeout_milliseconds) = 0;
};

// poll() on the descriptors the sources name at each wait (a line may open or drop later)
// and on the signal wake pipe.
class PollWaiter : public InputWaiter {
 public:
  explicit PollWaiter(std::function<std::vector<int>()> sources) : sources_(std::move(sources)) {}
  WaitResult Wait(int timeout_milliseconds) override;

 private:
  std::function<std::vector<int>()> sources_;
};

}  // namespace zandrel
