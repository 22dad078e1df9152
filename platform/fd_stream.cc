/*
 * Every read or write whose result shows the far end gone sets a sticky hung-up flag. HungUp can
 * also set that flag, from a zero-wait poll or from HangupSeen. Once the flag is set, reads and
 * writes return 0 at once and fd() gives -1. Sockets keep their flags and are made non-blocking
 * per call. Other descriptors get O_NONBLOCK, and the destructor puts their saved flags back.
 */
#include "platform/fd_stream.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <initializer_list>

#include "platform/signals.h"

namespace zandrel {

namespace {
bool IsSocket(int fd) {
  struct stat info {};
  return fstat(fd, &info) == 0 && S_ISSOCK(info.st_mode);
}

// A result that is neither data nor "try again" means the caller is gone.
bool CallerGone(ssize_t result) {
  // Zero is end of file; any error other than "would block" or "interrupted", such as EPIPE,
  // counts as gone.
  return result == 0 || (result < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
}
}  // namespace

FdStream::FdStream(int read_fd, int write_fd)
    : read_fd_(read_fd), write_fd_(write_fd), socket_(IsSocket(read_fd)) {
  if (socket_) return;
  read_flags_ = MakeNonBlocking(read_fd_);
  // When both ends are one descriptor, its flags are saved only once, so the destructor restores
  // them once.
  if (write_fd_ != read_fd_) write_flags_ = MakeNonBlocking(write_fd_);
}

FdStream::~FdStream() {
  for (const Flags& flags : {read_flags_, write_flags_}) {
    if (flags.fd >= 0 && flags.found >= 0) fcntl(flags.fd, F_SETFL, flags.found);
  }
}

FdStream::Flags FdStream::MakeNonBlocking(int fd) {
  const int found = fcntl(fd, F_GETFL);
  if (found >= 0) fcntl(fd, F_SETFL, found | O_NONBLOCK);
  return Flags{fd, found};
}

ssize_t FdStream::ReadOnce(uint8_t* buffer, size_t size, bool discard) {
  // TCP drops the bytes without copying them; other sockets copy them all the same.
  const int flags = MSG_DONTWAIT | (discard ? MSG_TRUNC : 0);
  const ssize_t result =
      socket_ ? recv(read_fd_, buffer, size, flags) : read(read_fd_, buffer, size);
  if (CallerGone(result)) hung_up_ = true;
  return result;
}

size_t FdStream::Read(uint8_t* buffer, size_t size) {
  if (hung_up_ || size == 0) return 0;
  const ssize_t result = ReadOnce(buffer, size, false);
  // Returns 0 both for "nothing yet" and for "gone"; HungUp tells them apart.
  return result > 0 ? static_cast<size_t>(result) : 0;
}

size_t FdStream::Discard(size_t most) {
  constexpr size_t kScrapBytes = 65536;
  if (scrap_.empty()) scrap_.resize(kScrapBytes);
  size_t discarded = 0;
  while (!hung_up_ && discarded < most) {
    const ssize_t result = ReadOnce(scrap_.data(), std::min(kScrapBytes, most - discarded), true);
    if (result <= 0) break;
    discarded += static_cast<size_t>(result);
  }
  return discarded;
}

size_t FdStream::Write(const uint8_t* bytes, size_t size) {
  if (hung_up_ || size == 0) return 0;
  const ssize_t result = socket_ ? send(write_fd_, bytes, size, MSG_DONTWAIT | MSG_NOSIGNAL)
                                 : write(write_fd_, bytes, size);
  // A full socket or terminal (EAGAIN) gives 0 without marking a hang-up; a count below `size`
  // means only part was taken.
  if (result > 0) return static_cast<size_t>(result);
  if (result < 0 && CallerGone(result)) hung_up_ = true;
  return 0;
}

bool FdStream::HungUp() {
  if (hung_up_ || HangupSeen()) return true;
  // The write end asks for no events: POLLHUP, POLLERR and POLLNVAL are reported whether asked for
  // or not.
  pollfd ends[2] = {{read_fd_, POLLIN, 0}, {write_fd_, 0, 0}};
  const int count = write_fd_ == read_fd_ ? 1 : 2;
  if (poll(ends, static_cast<nfds_t>(count), 0) > 0) {
    for (int i = 0; i < count; ++i) {
      if (ends[i].revents & (POLLHUP | POLLERR | POLLNVAL)) hung_up_ = true;
    }
  }
  return hung_up_;
}

const char* OpenDescriptorProblem(int fd) {
  if (fd < 0 || fcntl(fd, F_GETFD) < 0) return "is not an open descriptor";
  return "";
}

const char* CallerDescriptorProblem(int fd) {
  if (const char* problem = OpenDescriptorProblem(fd); *problem != '\0') return problem;
  if (!IsSocket(fd) && !isatty(fd)) return "is neither a socket nor a terminal";
  return "";
}

}  // namespace zandrel
