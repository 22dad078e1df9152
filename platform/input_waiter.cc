#include "platform/input_waiter.h"

#include <poll.h>

#include <algorithm>
#include <vector>

#include "platform/signals.h"

namespace zandrel {

void PollWaiter::Wait(int timeout_milliseconds) {
  if (TerminationRequested()) EndForSignal();
  std::vector<pollfd> set;
  for (int fd : sources_()) {
    if (fd >= 0) set.push_back(pollfd{fd, POLLIN, 0});
  }
  if (SignalWakeFd() >= 0) set.push_back(pollfd{SignalWakeFd(), POLLIN, 0});
  poll(set.data(), set.size(), std::max(timeout_milliseconds, 0));
  ClearSignalWake();
  if (TerminationRequested()) EndForSignal();
}

}  // namespace zandrel
