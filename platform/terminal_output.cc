#include "platform/terminal_output.h"

#include <unistd.h>

#include <cerrno>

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

void Utf8TerminalOutput::Put(std::string_view cp437) {
  const std::string utf8 = Cp437ToUtf8(WithHomeAfterClear(cp437));
  size_t done = 0;
  while (done < utf8.size()) {
    const ssize_t n = write(fd_, utf8.data() + done, utf8.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN) {
        usleep(1000);
        continue;
      }
      throw FileError("standard output", errno);
    }
    done += static_cast<size_t>(n);
  }
}

}  // namespace zandrel
