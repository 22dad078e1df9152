/*
 * Tests the session clock on a FakeDoor, whose clock starts at 21:05 and moves only when a test
 * sets or advances it, or when the door waits. StartSessionClock fixes the end minute from the
 * drop file's minutes. Each ClockTick recomputes the minutes left and acts only when that number
 * changes. An ending the tick returns goes to EndCall, which under test leaves by throwing
 * ProgramExit. The status line and the line-speed pauses are also checked, on fresh doors of their
 * own.
 */
#include "door/session/session_clock.h"

#include <gtest/gtest.h>

#include "door/session/key_input.h"
#include "door/session/terminal.h"
#include "door/testing/door_fixture.h"
#include "door/visit/end_call.h"
#include "platform/program_exit.h"

namespace zandrel {
namespace {

// Reads as many cells as `expected` has, so a call needs no separate length; it returns the
// screen's text, which the caller then compares with `expected`.
std::string TextAt(const ScreenModel& s, int row, int column, std::string_view expected) {
  return s.Text(row, column, static_cast<int>(expected.size()));
}

class SessionClockTest : public ::testing::Test {
 protected:
  // A remote caller on an open line, allowed `minutes` from 21:05.
  void Start(const char* minutes) {
    f.OpenLine();
    door().session.caller.drop_minutes_text = minutes;
    StartSessionClock(door().session);
  }
  Door& door() { return f.door(); }
  const ScreenModel& screen() { return f.console.screen(); }

  FakeDoor f;
};

TEST_F(SessionClockTest, KeepsBackTwoMinutesAndShowsThemOnTheStatusLine) {
  // "10" from the drop file becomes 8 left, since two minutes are kept back (21:05 plus 8 gives an
  // end at 21:13).
  Start("10");
  ClockTick(door().session, ClockScreen::kNoGame);
  EXPECT_EQ(door().session.minutes_left, 8);
  // The status line holds the minutes at row 25, column 42, yellow on grey (14/7), padded so "8 "
  // overwrites any longer number.
  EXPECT_EQ(screen().Text(25, 42, 2), "8 ");
  EXPECT_EQ(screen().At(25, 42).attribute, (TextAttribute{14, 7}));
  // Only the sysop sees the status line.
  EXPECT_EQ(f.line.sent(), "");
  // The first tick changes minutes_left from none to 8, and that change counts one minute of
  // inactivity.
  EXPECT_EQ(door().session.inactivity_count, 1);
}

TEST_F(SessionClockTest, AMinuteThatDoesNotChangeDoesNothing) {
  Start("10");
  ClockTick(door().session, ClockScreen::kNoGame);
  f.ClearOutput();
  // Thirty seconds on, the whole minute is unchanged, so the tick writes nothing and leaves the
  // inactivity count alone.
  f.clock.Advance(30000);
  ClockTick(door().session, ClockScreen::kNoGame);
  EXPECT_EQ(f.local_bytes(), "");
  EXPECT_EQ(door().session.inactivity_count, 1);
}

TEST_F(SessionClockTest, DuringAGameThePanelTimeIsUpdatedAndTheCursorPutBack) {
  Start("10");
  // Moves the cursor first so the test can see the tick put it back at 22;12 with black on brown
  // after drawing the panel.
  SendText(door().session, "\x1b[22;12H");
  ClockTick(door().session, ClockScreen::kGame);
  // The panel shows the number black on grey at 17;70, then " min " in yellow on grey, then
  // restores the cursor.
  EXPECT_EQ(f.line.sent(),
            "\x1b[22;12H\x1b[0;30;47m\x1b[17;70H8\x1b[1;33;47m min \x1b[0;30;43m\x1b[22;12H");
  EXPECT_EQ(f.console.Cursor(), (CursorPosition{22, 12}));
}

// One scripted run: the minutes-left values the ticks see in order, the warnings expected among
// the caller's bytes, and the number of bell characters sent to the caller.
struct WarningCase {
  const char* name;
  std::vector<int> minutes_left_seen;
  std::vector<const char*> texts_shown;
  int bells;
};

TEST_F(SessionClockTest, WarningsAtThreeTwoAndOneEachOnce) {
  // Bells: the three- and two-minute warnings ring once each and the one-minute warning twice, so
  // all three give 4; jumping from 4 to 2 skips the three-minute warning and gives 1 + 2 = 3.
  const WarningCase cases[] = {
      {"every minute",
       {4, 3, 2, 1},
       {"Three Minutes Remaining!", "Two Minutes Remaining!", "Only One Minute Left!!!"},
       4},
      {"jump from 4 to 2", {4, 2, 1}, {"Two Minutes Remaining!", "Only One Minute Left!!!"}, 3},
      {"no warning above 3", {6, 5, 4}, {}, 0},
  };
  for (const WarningCase& c : cases) {
    FakeDoor g;
    g.OpenLine();
    Door& d = g.door();
    d.session.caller.drop_minutes_text = "30";
    StartSessionClock(d.session);
    // "30" from the drop file minus the two kept back.
    const long start_left = 28;
    for (int left : c.minutes_left_seen) {
      // The time that gives `left` minutes: for left 3, minute 5 + 28 - 3 = 30, so 21:30 against
      // an end at 21:33.
      g.clock.Set(LocalTime{1996, 3, 7, 21, static_cast<int>(5 + start_left - left), 0, 0});
      ClockTick(d.session, ClockScreen::kGame);
    }
    std::string shown = g.line.sent();
    int bells = 0;
    for (char ch : shown) bells += ch == '\a';
    EXPECT_EQ(bells, c.bells) << c.name;
    // Bells go only to the caller; the sysop's copy of the screen must hold none.
    EXPECT_EQ(g.local_bytes().find('\a'), std::string::npos) << c.name << ": the sysop's bell rang";
    for (const char* text :
         {"Three Minutes Remaining!", "Two Minutes Remaining!", "Only One Minute Left!!!"}) {
      const bool expected = std::find_if(c.texts_shown.begin(), c.texts_shown.end(),
                                         [&](const char* t) { return std::string(t) == text; }) !=
                            c.texts_shown.end();
      // A warning counts as shown only with its prefix, red on grey at row 9, column 50, so
      // another text that happens to contain it does not pass.
      EXPECT_EQ(shown.find(std::string("\x1b[0;31;47m\x1b[9;50H") + text) != std::string::npos,
                expected)
          << c.name << ": " << text;
    }
  }
}

TEST_F(SessionClockTest, TheOneMinuteWarningRingsTwiceAndIsBlankedAfterTwoSeconds) {
  Start("30");
  // "30" ends at 21:33, so 21:32 leaves exactly one minute.
  f.clock.Set(LocalTime{1996, 3, 7, 21, 32, 0, 0});  // one minute left
  ClockTick(door().session, ClockScreen::kGame);
  // The two bells follow the text, then 23 spaces in black on grey blank the 23-character warning.
  EXPECT_NE(f.line.sent().find("Only One Minute Left!!!\a\a\x1b[0;30;47m\x1b[9;50H" +
                               std::string(23, ' ')),
            std::string::npos);
  // A 100 ms pause, then the 2000 ms the warning stays up before it is blanked.
  EXPECT_EQ(f.clock.delays(), (std::vector<int>{100, 2000}));
}

TEST_F(SessionClockTest, TimeUpEndsTheCallOnlyWhileAGameIsOnScreen) {
  Start("5");
  // "5" keeps 3, so the end is 21:08; at 21:20 that gives 8 - 20 = -12.
  f.clock.Set(LocalTime{1996, 3, 7, 21, 20, 0, 0});  // long past the end
  ClockTick(door().session, ClockScreen::kNoGame);   // the menu: nothing happens
  EXPECT_EQ(door().session.minutes_left, -12);
  ClockTick(door().session, ClockScreen::kGame);  // no change of the minute: still nothing
  f.clock.Set(LocalTime{1996, 3, 7, 21, 21, 0, 0});
  // 21:21 makes the count -13, a change, and with a game on screen the tick reports time up.
  const Ending ending = ClockTick(door().session, ClockScreen::kGame);
  EXPECT_EQ(ending, Ending::kTimeUp);
  try {
    EndCall(door(), ending);
    FAIL() << "time up did not end the call";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.code, 0);
  }
  const std::string& sent = f.line.sent();
  EXPECT_NE(sent.find("\x1b[0;31;47m\x1b[8;50HSorry - Your time is up!"), std::string::npos);
  EXPECT_NE(sent.find("\x1b[1;37;47m\x1b[9;50HBut... I will not count "), std::string::npos);
  EXPECT_NE(sent.find("\x1b[1;37;47m\x1b[10;50Hthis game against you! "), std::string::npos);
  // ShowTimeUp leaves its notice for 3000 ms, the last delay of the call.
  EXPECT_EQ(f.clock.delays().back(), 3000);
}

TEST_F(SessionClockTest, ACallThatCrossesMidnightKeepsItsMinutes) {
  // Starts at 23:50 with 28 minutes usable, so the end falls at 00:18 of the next day.
  f.clock.Set(LocalTime{1996, 3, 7, 23, 50, 0, 0});
  Start("30");
  f.clock.Set(LocalTime{1996, 3, 8, 0, 10, 0, 0});
  // At 00:10 the count is 8, not negative, because minutes run on past midnight.
  ClockTick(door().session, ClockScreen::kNoGame);
  EXPECT_EQ(door().session.minutes_left, 8);
}

TEST_F(SessionClockTest, LostCarrierIsNoticedAtTheEndOfATick) {
  Start("30");
  // The carrier is gone before the tick; the tick's own writes find it and report kCallerGone.
  f.line.DropCarrier();
  const Ending ending = ClockTick(door().session, ClockScreen::kNoGame);
  EXPECT_EQ(ending, Ending::kCallerGone);
  EXPECT_THROW(EndCall(door(), ending), ProgramExit);
  // EndCall writes the lost call to the door's log before exiting.
  EXPECT_NE(f.ReadFile("zandrel.log").find("carrier dropped"), std::string::npos);
}

TEST(StatusLineTest, DrawsRowsTwentyFourAndTwentyFiveForTheSysopOnly) {
  // The drop file's baud field is four characters; "1920", "3840" and "1440" stand for longer
  // speeds and are widened, "0 BA" shows as Local, and anything else shows as given.
  struct {
    const char* baud;
    const char* shown;
  } cases[] = {{"1920", "19200"}, {"3840", "3840"},  {"1440", "14400"},
               {"2400", "2400"},  {"0 BA", "Local"}, {" 300", " 300"}};
  for (const auto& c : cases) {
    FakeDoor f;
    f.OpenLine();
    Door& d = f.door();
    d.session.caller.baud_text = c.baud;
    d.session.caller.first_name = "JOHN";
    d.session.caller.last_name = "SMITH";  // 10 characters: centred from column 6
    d.session.minutes_left = 28;
    DrawStatusLine(d.session);
    const ScreenModel& s = f.console.screen();
    EXPECT_EQ(f.line.sent(), "");
    EXPECT_EQ(TextAt(s, 24, 4, "Current Player"), "Current Player");
    EXPECT_EQ(s.At(24, 4).attribute, (TextAttribute{15, 7}));
    const char* title =
        "\xB3  \xC4\xC4\xC4\xCD\xCD\xCD\xCD ZANDREL ver 1.5 \xCD\xCD\xCD\xCD\xC4\xC4\xC4  ";
    EXPECT_EQ(TextAt(s, 24, 23, title), title);
    EXPECT_EQ(s.At(24, 23).attribute, (TextAttribute{0, 7}));
    EXPECT_EQ(s.At(24, 26).attribute, (TextAttribute{14, 7}));
    EXPECT_EQ(TextAt(s, 24, 60, "\xB3 [Alt-C] Chat"), "\xB3 [Alt-C] Chat");
    EXPECT_EQ(s.Text(25, 6, 10), "JOHN SMITH");
    EXPECT_EQ(s.At(25, 6).attribute, (TextAttribute{14, 7}));
    EXPECT_EQ(TextAt(s, 25, 23, "\xB3  Time Remaining: 28  "), "\xB3  Time Remaining: 28  ");
    EXPECT_EQ(s.At(25, 42).attribute, (TextAttribute{14, 7}));
    const std::string baud = std::string("Baud: ") + c.shown;
    EXPECT_EQ(TextAt(s, 25, 48, baud), baud);
    EXPECT_EQ(TextAt(s, 25, 60, "\xB3 [Alt-X] Exit Chat"), "\xB3 [Alt-X] Exit Chat");
    // Column 80 keeps the default grey on black, so the status line covers only 79 columns.
    EXPECT_EQ(s.At(25, 80).character, ' ');
    EXPECT_EQ(s.At(25, 79).attribute, (TextAttribute{15, 7}));
    EXPECT_EQ(s.At(25, 80).attribute, (TextAttribute{7, 0})) << "79 columns, not 80";
  }
}

TEST(LineDelaysTest, PausesFollowTheLineSpeed) {
  // Pauses chosen by the baud text; "4800" and "" match no case and leave both pauses at 0.
  struct {
    const char* baud;
    int anim, bar;
  } cases[] = {{"1200", 2, 15},  {"2400", 15, 65}, {"9600", 45, 85},
               {"1920", 45, 85}, {"3840", 45, 85}, {"1440", 50, 90},
               {"0 BA", 50, 80}, {"4800", 0, 0},   {"", 0, 0}};
  for (const auto& c : cases) {
    FakeDoor f;
    f.door().session.caller.baud_text = c.baud;
    SetLineDelays(f.door().session);
    EXPECT_EQ(f.door().session.anim_delay, c.anim) << c.baud;
    EXPECT_EQ(f.door().session.bar_delay, c.bar) << c.baud;
  }
}

}  // namespace
}  // namespace zandrel
