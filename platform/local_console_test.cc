/*
 * Drives LocalConsole against captured or deliberately stalling terminal outputs and checks both
 * the bytes sent and the screen model behind them; one test writes through a UTF-8 terminal output
 * into a pipe and reads back what it produced.
 */
#include "platform/local_console.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>

namespace zandrel {
namespace {

TEST(LocalConsoleTest, ClearingTheDisplayHomesTheCursorOnTheSysopsTerminal) {
  int pipe_fds[2];
  ASSERT_EQ(pipe(pipe_fds), 0);
  Utf8TerminalOutput terminal(pipe_fds[1]);
  // Each clear gets a cursor home appended, and the code page 437 byte 0xC4 comes out as U+2500 in
  // UTF-8, as the expected string shows.
  terminal.Put("\x1b[5;5Hab\x1b[0;37;40m\x1b[2Jcd\xC4\x1b[2J");
  close(pipe_fds[1]);
  char buffer[128];
  const ssize_t n = read(pipe_fds[0], buffer, sizeof buffer);
  close(pipe_fds[0]);
  EXPECT_EQ(std::string(buffer, n > 0 ? n : 0),
            "\x1b[5;5Hab\x1b[0;37;40m\x1b[2J\x1b[Hcd\u2500\x1b[2J\x1b[H");
}

TEST(LocalConsoleTest, LeftTidyBelowAScreenStillShownAndAloneWhenCleared) {
  CapturedOutput terminal;
  LocalConsole console(terminal);
  // Yellow text on blue at row 10 leaves cells that are not blank, so LeaveTidy has a picture to
  // step below.
  console.Write("\x1b[1;33;44m\x1b[10;10Hlane");
  terminal.Clear();
  console.LeaveTidy();
  EXPECT_EQ(terminal.bytes(), "\x1b[0m\x1b[26;1H");
  // A clear in the default colors blanks every cell, and LeaveTidy then sends nothing.
  console.Write("\x1b[0;37;40m\x1b[2J");
  terminal.Clear();
  console.LeaveTidy();
  EXPECT_EQ(terminal.bytes(), "");
}

TEST(LocalConsoleTest, DirectWritesMoveTheCursorButKeepTheConsolesColors) {
  CapturedOutput terminal;
  LocalConsole console(terminal);
  console.Write("\x1b[1;33;44m");
  console.DirectGoTo(25, 42);
  // Three characters from column 42 move the cursor to column 45; those cells take colors 14 on 7
  // while the console's attribute stays 14 on 1.
  console.DirectWrite(14, 7, "58 ");
  EXPECT_EQ(console.Cursor(), (CursorPosition{25, 45}));
  EXPECT_EQ(console.screen().At(25, 42).attribute, (TextAttribute{14, 7}));
  EXPECT_EQ(console.screen().attribute(), (TextAttribute{14, 1}));
  console.Write("x");
  EXPECT_EQ(console.screen().At(25, 45).attribute, (TextAttribute{14, 1}));
}

// A sysop's terminal that takes what fits in its buffer and then nothing until it is read.
class StallingOutput : public TerminalOutput {
 public:
  explicit StallingOutput(size_t room) : room_(room) {}
  bool Put(std::string_view cp437) override {
    ++puts_;
    const size_t taken = std::min(room_, cp437.size());
    bytes_.append(cp437.substr(0, taken));
    room_ -= taken;
    return taken == cp437.size();
  }
  bool HasRoom() override { return room_ > 0; }
  // Stands for the terminal draining its buffer: the room becomes large enough for the whole
  // repaint.
  void Read() { room_ = 1 << 20; }
  const std::string& bytes() const { return bytes_; }
  int puts() const { return puts_; }

 private:
  size_t room_;
  std::string bytes_;
  int puts_ = 0;
};

TEST(LocalConsoleTest, ATerminalThatFallsBehindMissesBytesThenGetsTheWholeScreenAgain) {
  StallingOutput terminal(25);
  LocalConsole console(terminal);
  // The 25 bytes of room run out inside this first write: the two renditions and the clear take
  // 24, and the 25th is the ESC of the cursor move, which the CAN later closes off.
  console.Write("\x1b[0;37;40m\x1b[2J\x1b[1;33;44m\x1b[3;7Hfirst line of the lane");
  const int puts_when_full = terminal.puts();
  for (int row = 4; row <= 20; ++row) {
    console.Write("\x1b[" + std::to_string(row) + ";2H\x1b[0;32;41mrow " + std::to_string(row));
  }
  console.DirectWrite(14, 7, "status");
  // Nothing more was offered to the full terminal, and the door's own screen is whole.
  EXPECT_EQ(terminal.puts(), puts_when_full);
  EXPECT_EQ(console.screen().Text(20, 2, 6), "row 20");

  terminal.Read();
  // With room again, this write is not sent on its own: the CAN and a repaint of the model, which
  // already holds "after", go instead.
  console.Write("\x1b[22;1Hafter");
  // What the terminal shows, read by a screen of its own, is the door's screen.
  ScreenModel shown;
  shown.Feed(terminal.bytes());
  for (int row = 1; row <= ScreenModel::kRows; ++row) {
    EXPECT_EQ(shown.Text(row, 1, 80), console.screen().Text(row, 1, 80)) << row;
    for (int column = 1; column < ScreenModel::kColumns; ++column) {
      EXPECT_EQ(shown.At(row, column).attribute, console.screen().At(row, column).attribute)
          << row << "," << column;
    }
  }
  EXPECT_EQ(shown.cursor(), console.Cursor());
  EXPECT_EQ(shown.attribute(), console.screen().attribute());

  // Caught up: the next bytes go as they are.
  const size_t before = terminal.bytes().size();
  console.Write("x");
  EXPECT_EQ(terminal.bytes().substr(before), "x");
}

}  // namespace
}  // namespace zandrel
