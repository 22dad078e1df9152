#include "platform/tty_device.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/signals.h"

namespace zandrel {

namespace {
constexpr tcflag_t kDataBits[4] = {CS5, CS6, CS7, CS8};

constexpr uint8_t kTwoStopBits = 0x04;
constexpr uint8_t kParityOn = 0x08;
constexpr uint8_t kEvenParity = 0x10;
constexpr uint8_t kFixedParity = 0x20;

// A failed transfer that is not "try again" means the line is gone (EIO after a hang-up).
bool TransferFailed(ssize_t result) {
  return result == 0 || (result < 0 && errno != EAGAIN && errno != EINTR);
}
}  // namespace

TtyDevice::~TtyDevice() { Close(); }

bool TtyDevice::Open(const std::string& path) {
  Close();
  const int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  if (!isatty(fd) || !found_.Save(fd)) {
    const int error = errno;
    close(fd);
    errno = error;
    return false;
  }
  fd_ = fd;
  path_ = path;
  hung_up_ = false;
  return true;
}

void TtyDevice::Close() {
  if (fd_ < 0) return;
  if (!found_.Restore(fd_)) {
    // A hung-up descriptor refuses everything; a port that is still there takes its settings
    // back through a new one.
    const int fresh = open(path_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fresh >= 0) {
      found_.Restore(fresh);
      close(fresh);
    }
  }
  close(fd_);
  fd_ = -1;
}

void ApplyLineControl(uint8_t value, termios& settings) {
  cfmakeraw(&settings);
  settings.c_iflag &= ~(IXOFF | IXANY);
  settings.c_cflag &= ~(CSIZE | CSTOPB | PARENB | PARODD | CMSPAR | HUPCL);
  // CLOCAL stays as found: a dial-in line without it hangs up when the carrier drops, which
  // wakes a key wait at once.
  settings.c_cflag |= kDataBits[value & 0x03] | CREAD | CRTSCTS;
  if (value & kTwoStopBits) settings.c_cflag |= CSTOPB;
  if (value & kParityOn) {
    settings.c_cflag |= PARENB;
    if (!(value & kEvenParity)) settings.c_cflag |= PARODD;
    if (value & kFixedParity) settings.c_cflag |= CMSPAR;
  }
  settings.c_cc[VMIN] = 1;
  settings.c_cc[VTIME] = 0;
}

void TtyDevice::SetLineControl(uint8_t value) {
  termios settings{};
  if (fd_ < 0 || tcgetattr(fd_, &settings) != 0) return;
  ApplyLineControl(value, settings);
  tcsetattr(fd_, TCSANOW, &settings);
}

void TtyDevice::SetRate(unsigned bits_per_second) {
  if (fd_ >= 0) SetTtyRate(fd_, bits_per_second);
}

bool TtyDevice::CarrierPresent() {
  if (fd_ < 0 || hung_up_ || HangupSeen()) return false;
  int lines = 0;
  if (ioctl(fd_, TIOCMGET, &lines) == 0) return (lines & TIOCM_CD) != 0;
  // A pseudo-terminal has no modem lines: its caller is there while the other side is open.
  if (errno == ENOTTY || errno == EINVAL) return !OtherSideGone();
  hung_up_ = true;
  return false;
}

bool TtyDevice::OtherSideGone() {
  pollfd line{fd_, 0, 0};
  if (poll(&line, 1, 0) == 1 && (line.revents & (POLLHUP | POLLERR))) hung_up_ = true;
  return hung_up_;
}

size_t TtyDevice::Read(uint8_t* buffer, size_t size) {
  if (fd_ < 0 || hung_up_ || size == 0) return 0;
  const ssize_t result = read(fd_, buffer, size);
  if (result > 0) return static_cast<size_t>(result);
  if (TransferFailed(result)) hung_up_ = true;
  return 0;
}

size_t TtyDevice::Write(const uint8_t* bytes, size_t size) {
  if (fd_ < 0 || hung_up_ || size == 0) return 0;
  const ssize_t result = write(fd_, bytes, size);
  if (result > 0) return static_cast<size_t>(result);
  if (result < 0 && TransferFailed(result)) hung_up_ = true;
  return 0;
}

int TtyDevice::OutputQueued() {
  int queued = 0;
  if (fd_ < 0 || ioctl(fd_, TIOCOUTQ, &queued) != 0) return 0;
  return queued;
}

void TtyDevice::DiscardOutput() {
  if (fd_ >= 0) tcflush(fd_, TCOFLUSH);
}

}  // namespace zandrel
