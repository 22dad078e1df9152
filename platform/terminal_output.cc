#include "platform/terminal_output.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/cp437.h"
#include "platform/program_exit.h"

namespace zandrel {

namespace {
// An ANSI console homes the cursor when it clears the display; an xterm-like terminal leaves
// it where it was, so the clear is followed by a move home.
std::string WithHomeAfterClear(std::string_view bytes) {
  constexpr std::string_view kClear = "\x1b[2J";
  std::string out;
  size_t from = 0;
  for (size_t at = bytes.find(kClear); at != std::string_view::npos;
       at = bytes.find(kClear, from)) {
    out.append(bytes.substr(from, at + kClear.size() - from));
    out.append("\x1b[H");
    from = at + kClear.size();
  }
  out.append(bytes.substr(from));
  return out;
}
}  // namespace

Utf8TerminalOutput::Utf8TerminalOutput(int fd, WhenFull when_full)
    : fd_(fd), when_full_(when_full), own_fd_(false), socket_(false) {
  struct stat status {};
  if (when_full == WhenFull::kWait || fstat(fd, &status) != 0) return;
  socket_ = S_ISSOCK(status.st_mode);
  // Regular files never make a writer wait; terminals and pipes are opened afresh.
  if (!S_ISCHR(status.st_mode) && !S_ISFIFO(status.st_mode)) return;
  const std::string path = "/proc/self/fd/" + std::to_string(fd);
  const int own = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (own < 0) {
    // Without /proc the shared descriptor is made non-blocking for the door's lifetime.
    shared_flags_ = fcntl(fd, F_GETFL);
    if (shared_flags_ >= 0) fcntl(fd, F_SETFL, shared_flags_ | O_NONBLOCK);
    return;
  }
  fd_ = own;
  own_fd_ = true;
}

Utf8TerminalOutput::~Utf8TerminalOutput() {
  if (own_fd_) close(fd_);
  if (shared_flags_ >= 0) fcntl(fd_, F_SETFL, shared_flags_);
}

bool Utf8TerminalOutput::Put(std::string_view cp437) {
  const std::string utf8 = Cp437ToUtf8(WithHomeAfterClear(cp437));
  size_t done = 0;
  while (done < utf8.size()) {
    const ssize_t n =
        socket_ ? send(fd_, utf8.data() + done, utf8.size() - done, MSG_DONTWAIT | MSG_NOSIGNAL)
                : write(fd_, utf8.data() + done, utf8.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) {
        if (when_full_ == WhenFull::kDrop) return false;
        pollfd out{fd_, POLLOUT, 0};
        poll(&out, 1, -1);
        continue;
      }
      throw FileError("standard output", errno);
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

bool Utf8TerminalOutput::HasRoom() {
  pollfd out{fd_, POLLOUT, 0};
  return poll(&out, 1, 0) > 0 && (out.revents & POLLOUT) != 0;
}

}  // namespace zandrel
