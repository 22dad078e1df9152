#include "platform/local_console.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace zandrel {
namespace {

TEST(LocalConsoleTest, ClearingTheDisplayHomesTheCursorOnTheSysopsTerminal) {
  int pipe_fds[2];
  ASSERT_EQ(pipe(pipe_fds), 0);
  Utf8TerminalOutput terminal(pipe_fds[1]);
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
  console.Write("\x1b[1;33;44m\x1b[10;10Hlane");
  terminal.Clear();
  console.LeaveTidy();
  EXPECT_EQ(terminal.bytes(), "\x1b[0m\x1b[26;1H");
  console.Write("\x1b[0;37;40m\x1b[2J");
  terminal.Clear();
  console.LeaveTidy();
  EXPECT_EQ(terminal.bytes(), "");
}

TEST(LocalConsoleTest, DirectWritesMoveTheCursorButKeepTheConsolesColours) {
  CapturedOutput terminal;
  LocalConsole console(terminal);
  console.Write("\x1b[1;33;44m");
  console.DirectGoTo(25, 42);
  console.DirectWrite(14, 7, "58 ");
  EXPECT_EQ(console.Cursor(), (CursorPosition{25, 45}));
  EXPECT_EQ(console.screen().At(25, 42).attribute, (TextAttribute{14, 7}));
  EXPECT_EQ(console.screen().attribute(), (TextAttribute{14, 1}));
  console.Write("x");
  EXPECT_EQ(console.screen().At(25, 45).attribute, (TextAttribute{14, 1}));
}

}  // namespace
}  // namespace zandrel
