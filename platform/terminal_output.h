#pragma once

#include <string>
#include <string_view>

namespace zandrel {

// Where the sysop's screen bytes go. Bytes are code page 437 with ANSI control sequences.
class TerminalOutput {
 public:
  virtual ~TerminalOutput() = default;
  virtual void Put(std::string_view cp437) = 0;
};

// Writes to a file descriptor, showing code page 437 as UTF-8 and clearing the display the way
// an ANSI console does (the cursor goes home). A failed write is an I/O error of the console
// (FileError).
class Utf8TerminalOutput : public TerminalOutput {
 public:
  explicit Utf8TerminalOutput(int fd) : fd_(fd) {}
  void Put(std::string_view cp437) override;

 private:
  int fd_;
};

// The screen of a console nobody sits at: what is meant for the sysop goes nowhere, and
// never to a caller on standard output.
class NoOutput : public TerminalOutput {
 public:
  void Put(std::string_view) override {}
};

// Keeps everything written; the test double of the sysop's terminal.
class CapturedOutput : public TerminalOutput {
 public:
  void Put(std::string_view cp437) override { bytes_.append(cp437); }
  const std::string& bytes() const { return bytes_; }
  void Clear() { bytes_.clear(); }

 private:
  std::string bytes_;
};

}  // namespace zandrel
