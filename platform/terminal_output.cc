#include "platform/terminal_output.h"

#include <unistd.h>

#include <cerrno>

#include "platform/cp437.h"
#include "platform/program_exit.h"

namespace zandrel {

void Utf8TerminalOutput::Put(std::string_view cp437) {
  const std::string utf8 = Cp437ToUtf8(cp437);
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
