#include "door/line/serial_driver.h"

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <utility>

#include "door/line/line_wait.h"
#include "platform/signals.h"

namespace zandrel {

namespace {
constexpr const char* kPortDevices[] = {"/dev/ttyS0", "/dev/ttyS1", "/dev/ttyS2", "/dev/ttyS3"};

// Line control values by parity code: none (8 bits), even, odd, space, mark (7 bits).
constexpr uint8_t kFormatByParity[] = {0x03, 0x1A, 0x0A, 0x3A, 0x2A};
constexpr uint8_t kTwoStopBits = 0x04;
constexpr uint8_t kOpeningFormat = 0x03;

constexpr uint32_t kUartClock = 115200;
constexpr int kTransmitAhead = 16;
constexpr size_t kReadChunk = 256;
// Enough for everything a tty buffers; a flood beyond it waits for the next look.
constexpr int kReadsPerLook = 16;
}  // namespace

uint32_t DivisorFor(uint32_t bits_per_second) {
  // Faster than the UART's clock is as fast as it goes.
  return std::max<uint32_t>(kUartClock / std::max<uint32_t>(bits_per_second, 2), 1);
}

unsigned LineRateFor(uint32_t bits_per_second) { return kUartClock / DivisorFor(bits_per_second); }

SerialDriver::SerialDriver(SerialDevice& device, Clock& clock, std::string device_override)
    : device_(device), clock_(clock), device_override_(std::move(device_override)) {}

SerialDriver::~SerialDriver() { Close(); }

SerialOpenResult SerialDriver::Open(uint16_t port_number) {
  if (open_) return SerialOpenResult::kAlreadyOpen;
  if (port_number < 1 || port_number > 4) return SerialOpenResult::kBadPortNumber;
  const std::string path =
      device_override_.empty() ? kPortDevices[port_number - 1] : device_override_;
  errno = 0;
  if (!device_.Open(path)) {
    open_failure_ = {path, errno != 0 ? errno : ENODEV};
    return SerialOpenResult::kNoUart;
  }
  open_ = true;
  call_lost_ = false;
  ClearTxBuffer();
  ClearRxBuffer();
  // The rate stays as the BBS left it until SetSpeed.
  device_.SetLineControl(kOpeningFormat);
  return SerialOpenResult::kOpened;
}

void SerialDriver::Close() {
  if (!open_) return;
  FinishOutput();
  open_ = false;
  device_.Close();
}

void SerialDriver::SetSpeed(uint32_t bits_per_second) {
  if (open_) device_.SetRate(LineRateFor(bits_per_second));
}

void SerialDriver::SetFormat(int parity_code, int stop_bits) {
  if (!open_ || parity_code < 0 || parity_code >= static_cast<int>(std::size(kFormatByParity))) {
    return;
  }
  device_.SetLineControl(kFormatByParity[parity_code] | (stop_bits == 2 ? kTwoStopBits : 0));
}

bool SerialDriver::CarrierDetected() {
  if (!open_) return false;
  TakeArrivedBytes();
  return !call_lost_ && device_.CarrierPresent();
}

bool SerialDriver::RxBufferEmpty() {
  if (!open_) return true;
  TakeArrivedBytes();
  return rx_ring_.empty();
}

uint8_t SerialDriver::ReadByte() {
  if (!open_) return 0;
  TakeArrivedBytes();
  return rx_ring_.Take();
}

bool SerialDriver::TxBufferHasRoom() {
  return !open_ || call_lost_ || device_.OutputQueued() < kTransmitAhead;
}

void SerialDriver::SendText(std::string_view text) {
  Transmit(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

void SerialDriver::ClearRxBuffer() {
  // Bytes the device holds arrived before this moment too.
  if (open_) TakeArrivedBytes();
  rx_ring_.Clear();
}

void SerialDriver::ClearTxBuffer() {
  if (open_) device_.DiscardOutput();
}

int SerialDriver::PollFd() const { return open_ ? device_.fd() : -1; }

void SerialDriver::TakeArrivedBytes() {
  uint8_t chunk[kReadChunk];
  for (int reads = 0; reads < kReadsPerLook; ++reads) {
    const size_t n = device_.Read(chunk, sizeof chunk);
    for (size_t i = 0; i < n; ++i) rx_ring_.Put(chunk[i]);
    if (n < sizeof chunk) return;
  }
}

void SerialDriver::Transmit(const uint8_t* bytes, size_t size) {
  if (!open_) return;
  LineWait wait(clock_);
  while (size > 0 && !call_lost_) {
    const int room = kTransmitAhead - device_.OutputQueued();
    const size_t taken =
        room > 0 ? device_.Write(bytes, std::min(size, static_cast<size_t>(room))) : 0;
    if (taken > 0) {
      bytes += taken;
      size -= taken;
      wait.Restart();
      continue;
    }
    // With nobody on the line, or the program asked to stop, the rest is dropped; the door
    // notices at its next carrier test or key wait.
    if (!device_.CarrierPresent() || TerminationRequested()) return;
    if (!wait.Pause()) GiveUpCall();
  }
}

void SerialDriver::FinishOutput() {
  LineWait wait(clock_);
  int queued = device_.OutputQueued();
  while (queued > 0 && !call_lost_ && device_.CarrierPresent() && !TerminationRequested()) {
    if (!wait.Pause()) break;
    const int still_queued = device_.OutputQueued();
    if (still_queued < queued) wait.Restart();
    queued = still_queued;
  }
  if (queued > 0) device_.DiscardOutput();
}

void SerialDriver::GiveUpCall() {
  call_lost_ = true;
  device_.DiscardOutput();
}

}  // namespace zandrel
