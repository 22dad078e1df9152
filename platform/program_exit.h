#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace zandrel {

// Thrown to end the program: unwinding runs every restorer (terminal, serial port) in reverse
// order of set-up, and main turns it into the exit code. Tests catch it.
// `message` is what the sysop's screen said last, for main to pass on as one line on standard
// error, where a BBS host logs it.
struct ProgramExit {
  int code = 0;
  std::string message;
};

[[noreturn]] inline void EndProgram(int code, std::string message = {}) {
  throw ProgramExit{code, std::move(message)};
}

// A file the program cannot do without failed; main prints it as one line and exits with 2.
class FileError : public std::runtime_error {
 public:
  FileError(const std::string& path, int error_number);
  // A file that opens but whose content the program cannot use.
  FileError(const std::string& path, const char* problem);
  const std::string& path() const { return path_; }
  // What went wrong, without the path.
  const std::string& problem() const { return problem_; }

 private:
  std::string path_;
  std::string problem_;
};

}  // namespace zandrel
