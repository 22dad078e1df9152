#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zandrel {

// Results of CallerLine::Open.
enum class SerialOpenResult : int {
  kOpened = 0,
  kBadPortNumber = 1,
  kNoUart = 2,
  kAlreadyOpen = 3,
};

// Why the last Open found no device: the device tried and the system's error.
struct SerialOpenFailure {
  std::string device;
  int error = 0;
};

// The door's serial line driver: one port at a time, a 128-byte receive ring, a 16-byte
// transmit ring under CTS flow control, carrier detect. Every operation is harmless while no
// port is open, so callers never test whether the session is local first.
class CallerLine {
 public:
  virtual ~CallerLine() = default;
  virtual SerialOpenResult Open(uint16_t port_number) = 0;
  virtual void Close() = 0;
  virtual void SetSpeed(uint32_t bits_per_second) = 0;
  // Parity code 0-4 (none, even, odd, space, mark), stop bits 1 or 2.
  virtual void SetFormat(int parity_code, int stop_bits) = 0;
  virtual bool CarrierDetected() = 0;
  virtual bool RxBufferEmpty() = 0;
  // The oldest received byte, 0 when none waits.
  virtual uint8_t ReadByte() = 0;
  virtual bool TxBufferHasRoom() = 0;
  virtual void SendByte(uint8_t byte) = 0;
  virtual void SendText(std::string_view text) {
    for (char c : text) SendByte(static_cast<uint8_t>(c));
  }
  virtual void ClearRxBuffer() = 0;
  virtual void ClearTxBuffer() = 0;
  // The descriptor a key wait should watch, -1 when there is none.
  virtual int PollFd() const { return -1; }
  // A connection the host handed over already made (a socket, standard I/O): the caller is
  // there whatever the drop file says of the port or the session.
  virtual bool HandedOver() const { return false; }
  // After Open answered kNoUart: which device would not open, and why.
  virtual SerialOpenFailure LastOpenFailure() const { return {}; }
};

}  // namespace zandrel
