#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "door/line/caller_line.h"
#include "door/line/line_wait.h"
#include "door/line/receive_ring.h"
#include "platform/clock.h"
#include "platform/serial_device.h"

namespace zandrel {

// The UART's divisor for a speed in bits per second (speeds below 2 count as 2), and the rate
// that divisor gives on the wire: 14400 stays 14400, 50000 becomes 57600.
uint32_t DivisorFor(uint32_t bits_per_second);
unsigned LineRateFor(uint32_t bits_per_second);

// Results of SerialDriver::Open.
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

// The door's serial line over a device of the platform. There is no interrupt handler to move
// bytes behind the door's back, so every operation first takes what has arrived into the
// 128-byte receive ring, and output is handed to the device before SendText returns, the
// device never holding more than 16 bytes that are not yet on the wire: the device's output
// queue is the 16-byte transmit ring, drained at the line's pace under CTS flow control.
//
// Ports 1-4 are /dev/ttyS0-3; a device named on the command line takes the place of whichever
// port is opened. Opening, the speed and the format are the serial line's own set-up, done
// where the driver is made; the rest of the door sees a CallerLine. Destroying the driver closes
// the port, which puts the device's settings back as they were found.
class SerialDriver : public CallerLine {
 public:
  SerialDriver(SerialDevice& device, Clock& clock, std::string device_override = {});
  ~SerialDriver() override;
  SerialDriver(const SerialDriver&) = delete;
  SerialDriver& operator=(const SerialDriver&) = delete;

  SerialOpenResult Open(uint16_t port_number);
  void Close();
  void SetSpeed(uint32_t bits_per_second);
  // Parity code 0-4 (none, even, odd, space, mark), stop bits 1 or 2.
  void SetFormat(int parity_code, int stop_bits);
  bool TxBufferHasRoom();
  void ClearTxBuffer();
  // After Open answered kNoUart: which device would not open, and why.
  SerialOpenFailure LastOpenFailure() const { return open_failure_; }

  bool CarrierDetected() override;
  bool RxBufferEmpty() override;
  uint8_t ReadByte() override;
  void SendText(std::string_view text) override;
  void ClearRxBuffer() override;
  int PollFd() const override;
  bool HandedOver() const override { return false; }

  // A wait for the line that gets nowhere for this long means the caller is gone.
  static constexpr int kStallLimitMilliseconds = LineWait::kStallLimitMilliseconds;

 private:
  void TakeArrivedBytes();
  void Transmit(const uint8_t* bytes, size_t size);
  // Lets the bytes handed over reach the wire before the device's settings change back.
  void FinishOutput();
  void GiveUpCall();

  SerialDevice& device_;
  Clock& clock_;
  std::string device_override_;
  bool open_ = false;
  bool call_lost_ = false;
  ReceiveRing rx_ring_;
  SerialOpenFailure open_failure_;
};

}  // namespace zandrel
