/*
 * Sets and reads a tty's rates through the kernel's termios2 ioctls, which carry each direction's
 * rate as a plain number next to the rate code in c_cflag. A rate with a standard code is stored
 * under that code; any other gets BOTHER, so the kernel takes the numbers instead.
 * SavedTtySettings holds a whole termios2 behind a pointer, so its header needs only the forward
 * declaration.
 */
#include "platform/termios2_speed.h"

#include <asm/termbits.h>
#include <sys/ioctl.h>

#include <utility>

namespace zandrel {

namespace {
struct StandardRate {
  unsigned bits_per_second;
  unsigned code;
};

// Rates the kernel has a code for; a device reports these the way every tool expects.
constexpr StandardRate kStandardRates[] = {
    {50, B50},       {75, B75},         {110, B110},       {134, B134},       {150, B150},
    {200, B200},     {300, B300},       {600, B600},       {1200, B1200},     {1800, B1800},
    {2400, B2400},   {4800, B4800},     {9600, B9600},     {19200, B19200},   {38400, B38400},
    {57600, B57600}, {115200, B115200}, {230400, B230400}, {460800, B460800},
};

// A linear search of the table: 9600 gives B9600, while 14400 or 7200 has no entry and gives
// BOTHER.
unsigned CodeFor(unsigned bits_per_second) {
  for (const StandardRate& rate : kStandardRates) {
    if (rate.bits_per_second == bits_per_second) return rate.code;
  }
  return BOTHER;
}
}  // namespace

bool SetTtyRate(int fd, unsigned bits_per_second) {
  termios2 settings{};
  if (ioctl(fd, TCGETS2, &settings) != 0) return false;
  // Input rate code 0 in CIBAUD means "same as output".
  settings.c_cflag &= ~(CBAUD | (CBAUD << IBSHIFT));
  // The numbers are set whatever the code is, so a standard rate and a BOTHER rate both read back
  // the same way through c_ospeed.
  settings.c_cflag |= CodeFor(bits_per_second);
  settings.c_ispeed = bits_per_second;
  settings.c_ospeed = bits_per_second;
  return ioctl(fd, TCSETS2, &settings) == 0;
}

unsigned TtyRate(int fd) {
  termios2 settings{};
  if (ioctl(fd, TCGETS2, &settings) != 0) return 0;
  return settings.c_ospeed;
}

// Defaulted here, where termios2 is complete, because the unique_ptr's destructor needs the full
// type.
SavedTtySettings::SavedTtySettings() = default;
SavedTtySettings::~SavedTtySettings() = default;

bool SavedTtySettings::Save(int fd) {
  // The settings are read into a new object and only then swapped in, so a failed Save keeps
  // whatever an earlier Save took.
  auto settings = std::make_unique<termios2>();
  if (ioctl(fd, TCGETS2, settings.get()) != 0) return false;
  settings_ = std::move(settings);
  return true;
}

// Leaves the saved settings in place, so a caller can try again on another descriptor after a
// refusal.
bool SavedTtySettings::Restore(int fd) const {
  if (!settings_) return false;
  termios2 settings = *settings_;
  return ioctl(fd, TCSETS2, &settings) == 0;
}

}  // namespace zandrel
