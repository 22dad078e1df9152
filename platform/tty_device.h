#pragma once

#include <termios.h>

#include <string>

#include "platform/serial_device.h"
#include "platform/termios2_speed.h"

namespace zandrel {

// Turns settings into raw transfer in the format an 8250 line control value names, with
// hardware flow control and DTR kept up at close.
void ApplyLineControl(uint8_t value, termios& settings);

// A Linux tty: a serial port (carrier from the modem lines) or a pseudo-terminal (no modem
// lines; carrier is the other side still being open). Opened without becoming the
// controlling terminal and without waiting for a carrier.
class TtyDevice : public SerialDevice {
 public:
  TtyDevice() = default;
  ~TtyDevice() override;
  TtyDevice(const TtyDevice&) = delete;
  TtyDevice& operator=(const TtyDevice&) = delete;

  bool Open(const std::string& path) override;
  void Close() override;
  void SetLineControl(uint8_t value) override;
  void SetRate(unsigned bits_per_second) override;
  bool CarrierPresent() override;
  size_t Read(uint8_t* buffer, size_t size) override;
  size_t Write(const uint8_t* bytes, size_t size) override;
  int OutputQueued() override;
  void DiscardOutput() override;
  int fd() const override { return hung_up_ ? -1 : fd_; }

 private:
  bool OtherSideGone();

  int fd_ = -1;
  std::string path_;
  bool hung_up_ = false;
  SavedTtySettings found_;
};

}  // namespace zandrel
