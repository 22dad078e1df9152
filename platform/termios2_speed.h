#pragma once

#include <memory>

// The kernel's terminal settings with the rates as numbers. Its header clashes with the C
// library's <termios.h>, so only termios2_speed.cc sees it.
struct termios2;

namespace zandrel {

// Sets both directions of a tty to a rate in bits per second. A rate outside the standard
// set (14400, or whatever a UART divisor gives) is passed as a number; false when the
// device refuses.
bool SetTtyRate(int fd, unsigned bits_per_second);

// The tty's output rate in bits per second, 0 when it cannot be read.
unsigned TtyRate(int fd);

// A tty's settings taken whole, rates included, so that a device left at a rate outside the
// standard set gets exactly that rate back.
class SavedTtySettings {
 public:
  SavedTtySettings();
  ~SavedTtySettings();
  SavedTtySettings(const SavedTtySettings&) = delete;
  SavedTtySettings& operator=(const SavedTtySettings&) = delete;

  bool Save(int fd);
  // Puts the saved settings back at once; false when nothing was saved or the device refuses.
  bool Restore(int fd) const;

 private:
  std::unique_ptr<termios2> settings_;
};

}  // namespace zandrel
