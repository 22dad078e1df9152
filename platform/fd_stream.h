#pragma once

#include <sys/types.h>

#include <vector>

#include "platform/caller_stream.h"

namespace zandrel {

// A caller on descriptors the door was given: one connected socket (both directions), or
// standard input and output. A socket is read and written without blocking per call and
// without SIGPIPE; any other descriptor is made non-blocking for the visit and its flags
// are put back when the stream is destroyed, as the host may use it again after the door.
// The descriptors stay open: the host owns them.
class FdStream : public CallerStream {
 public:
  FdStream(int read_fd, int write_fd);
  ~FdStream() override;
  FdStream(const FdStream&) = delete;
  FdStream& operator=(const FdStream&) = delete;

  size_t Read(uint8_t* buffer, size_t size) override;
  size_t Discard(size_t most) override;
  size_t Write(const uint8_t* bytes, size_t size) override;
  bool HungUp() override;
  int fd() const override { return hung_up_ ? -1 : read_fd_; }

 private:
  struct Flags {
    int fd = -1;
    int found = -1;
  };
  Flags MakeNonBlocking(int fd);
  // One read into `buffer`; a socket's bytes are thrown away by the kernel when `discard`.
  ssize_t ReadOnce(uint8_t* buffer, size_t size, bool discard);

  int read_fd_;
  int write_fd_;
  bool socket_;
  bool hung_up_ = false;
  Flags read_flags_;
  Flags write_flags_;
  std::vector<uint8_t> scrap_;  // where discarded bytes land when the kernel cannot drop them
};

// Why a descriptor cannot be read or written at all ("" when it can): it must be open. Checked
// before the door opens anything, which could otherwise take a closed descriptor's number.
const char* OpenDescriptorProblem(int fd);

// Why a descriptor cannot carry a caller ("" when it can): it must be open and be a socket
// or a terminal.
const char* CallerDescriptorProblem(int fd);

}  // namespace zandrel
