#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace zandrel {

// A serial device as the door's line driver sees it: a caller's modem on a real port, or
// the other side of a pseudo-terminal. Reads and writes never block; the driver does its own
// waiting. Flow control on the wire (CTS) is the device's business: bytes handed over while
// the modem holds CTS off wait in the device's output queue.
class SerialDevice {
 public:
  virtual ~SerialDevice() = default;

  // Opens the device and saves its settings; false when the path does not exist, is not a
  // terminal or refuses to open, with errno saying which.
  virtual bool Open(const std::string& path) = 0;
  // Puts the settings found at Open back and closes; harmless when not open.
  virtual void Close() = 0;

  // Raw transfer in the format an 8250 line control value names: bits 0-1 data bits (5-8),
  // bit 2 two stop bits, bit 3 parity on, bit 4 even parity, bit 5 parity bit held fixed.
  virtual void SetLineControl(uint8_t value) = 0;
  virtual void SetRate(unsigned bits_per_second) = 0;

  // False once the caller is gone: carrier dropped on a modem, the other side closed on a
  // pseudo-terminal, or the line hung up.
  virtual bool CarrierPresent() = 0;

  // What has arrived, at most size bytes; 0 when nothing waits.
  virtual size_t Read(uint8_t* buffer, size_t size) = 0;
  // Hands bytes over for sending; returns how many the device took (0 when it is full).
  virtual size_t Write(const uint8_t* bytes, size_t size) = 0;
  // Bytes handed over and not yet on the wire.
  virtual int OutputQueued() = 0;
  // Throws away what has been handed over and not yet sent.
  virtual void DiscardOutput() = 0;

  // The descriptor to poll for arriving bytes and hang-ups; -1 when not open, and once the line
  // is known to have hung up (it would wake every wait at once).
  virtual int fd() const = 0;
};

}  // namespace zandrel
