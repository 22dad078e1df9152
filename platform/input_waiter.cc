/*
 * Waits with poll() on the current input descriptors plus the signal wake pipe. It reports whether
 * an orderly end was asked, checking both before and after the wait.
 */
#include "platform/input_waiter.h"

#include <poll.h>

#include <algorithm>
#include <vector>

#include "platform/signals.h"

namespace zandrel {

InputWaiter::WaitResult PollWaiter::Wait(int timeout_milliseconds) {
  if (TerminationRequested()) return WaitResult::kStopRequested;
  std::vector<pollfd> set;
  // The sources are asked anew at each wait, and a negative descriptor is skipped.
  for (int fd : sources_()) {
    if (fd >= 0) set.push_back(pollfd{fd, POLLIN, 0});
  }
  if (SignalWakeFd() >= 0) set.push_back(pollfd{SignalWakeFd(), POLLIN, 0});
  // A negative timeout becomes 0, a check without waiting, rather than poll's endless wait. The
  // poll result is not looked at, so input, a timeout and an error all give kWoken.
  poll(set.data(), set.size(), std::max(timeout_milliseconds, 0));
  ClearSignalWake();
  return TerminationRequested() ? WaitResult::kStopRequested : WaitResult::kWoken;
}

}  // namespace zandrel
