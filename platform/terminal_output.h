#pragma once

#include <string>
#include <string_view>

namespace zandrel {

// Where the sysop's screen bytes go. Bytes are code page 437 with ANSI control sequences.
// The sysop's screen is a mirror of the caller's: it never holds up the visit, so a terminal
// that does not keep up misses bytes instead.
class TerminalOutput {
 public:
  virtual ~TerminalOutput() = default;
  // False when the terminal did not take all of the bytes: the rest is lost.
  virtual bool Put(std::string_view cp437) = 0;
  // Whether the terminal would take some bytes now.
  virtual bool HasRoom() { return true; }
};

// What a write does when the terminal's buffer is full.
enum class WhenFull {
  kWait,  // a program the sysop works at (Rulkcfg): every byte counts
  kDrop,  // the door's mirror of the caller's screen: the visit must go on
};

// Writes to a file descriptor, showing code page 437 as UTF-8 and clearing the display the way
// an ANSI console does (the cursor goes home). To drop, it writes through a descriptor of its
// own that never blocks, opened on the same terminal or pipe, so that the descriptor shared
// with the parent keeps its flags. A failed write other than a full terminal is an I/O error
// of the console (FileError).
class Utf8TerminalOutput : public TerminalOutput {
 public:
  explicit Utf8TerminalOutput(int fd, WhenFull when_full = WhenFull::kWait);
  ~Utf8TerminalOutput() override;
  Utf8TerminalOutput(const Utf8TerminalOutput&) = delete;
  Utf8TerminalOutput& operator=(const Utf8TerminalOutput&) = delete;

  bool Put(std::string_view cp437) override;
  bool HasRoom() override;

 private:
  int fd_;
  WhenFull when_full_;
  bool own_fd_;
  bool socket_;            // a socket takes MSG_DONTWAIT instead of a descriptor of its own
  int shared_flags_ = -1;  // the shared descriptor's flags to put back, when it had to be used
};

// The screen of a console nobody sits at: what is meant for the sysop goes nowhere, and
// never to a caller on standard output.
class NoOutput : public TerminalOutput {
 public:
  bool Put(std::string_view) override { return true; }
};

// Keeps everything written; the test double of the sysop's terminal.
class CapturedOutput : public TerminalOutput {
 public:
  bool Put(std::string_view cp437) override {
    bytes_.append(cp437);
    return true;
  }
  const std::string& bytes() const { return bytes_; }
  void Clear() { bytes_.clear(); }

 private:
  std::string bytes_;
};

}  // namespace zandrel
