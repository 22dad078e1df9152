/*
 * Tests the terminal layer's bytes and its handling of a lost carrier on FakeDoor instances, and
 * the block format of the error log. A lost carrier is followed from SendText through GetKey's
 * ending into EndCall and the log file.
 */
#include "door/session/terminal.h"

#include <gtest/gtest.h>

#include "door/session/error_log.h"
#include "door/session/key_input.h"
#include "door/testing/door_fixture.h"
#include "door/visit/end_call.h"
#include "platform/program_exit.h"

namespace zandrel {
namespace {

// The PC numbers map to ANSI codes with red and blue swapped (4 gives 31, 1 gives 34), and 8-15
// take "1;" for bold.
TEST(SetColorAtTest, BuildsOneSequenceInPcColorOrder) {
  struct {
    int fg, bg, row, col;
    const char* bytes;
  } cases[] = {
      {15, 7, 8, 49, "\x1b[1;37;47m\x1b[8;49H"},  {0, 6, 12, 5, "\x1b[0;30;43m\x1b[12;5H"},
      {8, 0, 1, 1, "\x1b[1;30;40m\x1b[1;1H"},     {14, 7, 18, 60, "\x1b[1;33;47m\x1b[18;60H"},
      {1, 4, 25, 80, "\x1b[0;34;41m\x1b[25;80H"}, {4, 1, 2, 3, "\x1b[0;31;44m\x1b[2;3H"},
      {3, 5, 1, 1, "\x1b[0;36;45m\x1b[1;1H"},     {9, 2, 1, 1, "\x1b[1;34;42m\x1b[1;1H"},
      {10, 3, 1, 1, "\x1b[1;32;46m\x1b[1;1H"},    {11, 0, 1, 1, "\x1b[1;36;40m\x1b[1;1H"},
      {12, 0, 1, 1, "\x1b[1;31;40m\x1b[1;1H"},    {13, 0, 1, 1, "\x1b[1;35;40m\x1b[1;1H"},
      {2, 0, 1, 1, "\x1b[0;32;40m\x1b[1;1H"},     {5, 0, 1, 1, "\x1b[0;35;40m\x1b[1;1H"},
      {7, 0, 1, 1, "\x1b[0;37;40m\x1b[1;1H"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ColorAt(c.fg, c.bg, c.row, c.col), c.bytes) << c.fg << " on " << c.bg;
  }
  // "\x1b[1;37;47m" is 10 bytes and "\x1b[8;49H" is 7, so one sequence of 17.
  EXPECT_EQ(ColorAt(15, 7, 8, 49).size(), 17u);
}

TEST(SendTextTest, RemoteTextGoesToBothScreensAfterTheCarrierTest) {
  FakeDoor f;
  f.OpenLine();
  SetColorAt(f.door().session, 15, 7, 8, 49);
  SendText(f.door().session, "Hi");
  EXPECT_EQ(f.local_bytes(), "\x1b[1;37;47m\x1b[8;49HHi");
  EXPECT_EQ(f.line.sent(), f.local_bytes());
  // One check for the SetColorAt write and one for "Hi".
  EXPECT_EQ(f.line.carrier_tests(), 2);
}

TEST(SendTextTest, LocalSessionNeverTouchesTheLine) {
  FakeDoor f;
  // The "0 BA" baud text makes the session local, so the line is neither tested nor written.
  f.MakeLocal();
  SendText(f.door().session, "Hi");
  EXPECT_EQ(f.local_bytes(), "Hi");
  EXPECT_EQ(f.line.carrier_tests(), 0);
  EXPECT_EQ(f.line.sent(), "");
}

TEST(SendTextTest, EmptyTextStillTestsTheCarrier) {
  FakeDoor f;
  f.OpenLine();
  SendText(f.door().session, "");
  EXPECT_EQ(f.line.carrier_tests(), 1);
}

// The write that finds the caller gone still reaches the sysop's screen; nothing after it
// does, and the next key wait reports the caller gone, for the visit to log the lost call.
TEST(SendTextTest, LostCarrierShowsTheTextLocallyAndTheVisitLogsAndEnds) {
  FakeDoor f;
  f.OpenLine();
  f.line.DropCarrier();
  // "Bye" reaches the console before the check finds the carrier gone; "more" is dropped entirely.
  SendText(f.door().session, "Bye");
  SendText(f.door().session, "more");
  EXPECT_EQ(f.local_bytes(), "Bye");
  EXPECT_EQ(f.line.sent(), "");
  const Ending ending = GetKey(f.door().session).ending;
  EXPECT_EQ(ending, Ending::kCallerGone);
  try {
    EndCall(f.door(), ending);
    FAIL() << "the door went on without a carrier";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.code, 0);
  }
  // The block takes its date and time from the fake clock and the name from the fixture's default
  // caller.
  EXPECT_EQ(f.ReadFile(kErrorLogName),
            "  Zandrel On-Line Game error checking  \r\n"
            "          carrier dropped!!           \r\n"
            "       On 03-07-1996  At 21:05\r\n"
            "           by JOHN SMITH\r\n"
            "  \xB0\xB0\xB0\xB0\xB1\xB1\xB1\xB1\xB1\xB2\xB2\xB2\xB2\xB2\xDB\xDB\xDB\xDB\xDB\xDB"
            "\xDB\xB2\xB2\xB2\xB2\xB2\xB1\xB1\xB1\xB1\xB1\xB0\xB0\xB0\xB0\r\n");
}

TEST(SendTextTest, APortThatNeverOpenedIsALostCarrier) {
  // A line never connected counts as a dropped carrier on the first remote write.
  FakeDoor f;  // remote, but the line was never opened
  SendText(f.door().session, "x");
  EXPECT_TRUE(f.door().session.caller_gone);
  EXPECT_THROW(EndCall(f.door(), GetKey(f.door().session).ending), ProgramExit);
  EXPECT_NE(f.ReadFile(kErrorLogName).find("carrier dropped!!"), std::string::npos);
}

TEST(ErrorLogTest, BlocksAreAppendedAndTheBarIs37Characters) {
  FakeDoor f;
  AppendErrorLogBlock(f.door().session, "        RulkWin.dat Missing!          ",
                      "    Re-Created with \"The Champion\"");
  AppendErrorLogBlock(f.door().session, "line two", "detail");
  const std::string log = f.ReadFile(kErrorLogName);
  EXPECT_EQ(log.find("  Zandrel On-Line Game error checking  \r\n"), 0u);
  EXPECT_NE(log.find("    Re-Created with \"The Champion\"\r\n"), std::string::npos);
  size_t lines = 0;
  for (char c : log) lines += c == '\n';
  // Each block is five lines ending in CRLF, so two blocks give ten.
  EXPECT_EQ(lines, 10u);
  const size_t bar = log.find("  \xB0");
  // The bar is two spaces and 35 shade characters.
  EXPECT_EQ(log.find("\r\n", bar) - bar, 2u + 35u);
}

}  // namespace
}  // namespace zandrel
