#pragma once

#include <cstdint>
#include <string_view>

namespace zandrel {

// The caller's line as the door uses it once the visit is under way, whatever carries it (a
// serial port, a socket, standard I/O): keys in, text out, whether the caller is still there.
// Every operation is harmless while there is no caller on it, so callers never test whether
// the session is local first.
class CallerLine {
 public:
  virtual ~CallerLine() = default;
  virtual bool CarrierDetected() = 0;
  virtual bool RxBufferEmpty() = 0;
  // The oldest received byte, 0 when none waits.
  virtual uint8_t ReadByte() = 0;
  virtual void SendText(std::string_view text) = 0;
  // Forgets what the caller typed ahead.
  virtual void ClearRxBuffer() = 0;
  // The descriptor a key wait should watch, -1 when there is none.
  virtual int PollFd() const = 0;
  // A connection the host handed over already made (a socket, standard I/O): the caller is
  // there whatever the drop file says of the port or the session.
  virtual bool HandedOver() const = 0;
};

}  // namespace zandrel
