#pragma once

#include <cstddef>
#include <cstdint>

namespace zandrel {

// A caller the BBS hands over already connected: an inherited TCP socket, or the pair of
// standard input and output. Nothing here blocks; the line above does its own waiting.
class CallerStream {
 public:
  virtual ~CallerStream() = default;
  // What has arrived, at most size bytes; 0 when nothing waits or the caller is gone.
  virtual size_t Read(uint8_t* buffer, size_t size) = 0;
  // Throws away what has arrived, at most `most` bytes, without handing it over (a flood);
  // how many. 0 when nothing waits or the caller is gone.
  virtual size_t Discard(size_t most) = 0;
  // How many of the bytes the connection took; 0 when it is full or the caller is gone.
  virtual size_t Write(const uint8_t* bytes, size_t size) = 0;
  // True once the caller is gone: end of input, a failed read or write (ECONNRESET, EPIPE,
  // EIO), POLLHUP or POLLERR, or SIGHUP.
  virtual bool HungUp() = 0;
  // The descriptor to poll for arriving bytes; -1 once the caller is gone (it would wake
  // every wait at once).
  virtual int fd() const = 0;
};

}  // namespace zandrel
