/*
 * Tests GetKey and PollKey against a FakeDoor whose line, keyboard, waiter and clock are scripted,
 * so each case can say what was typed, when, and what the door sent back. The fixture gives the
 * caller 60 drop minutes and starts the session clock before any key is read. The tests expect
 * each wait for a key to count toward inactivity. Cases cover upper-casing, which side's key wins,
 * extended local keys, the kPractice watch, carrier loss and local sessions. A final table checks
 * that a key typed ahead never lets a game go on once the caller's time is up.
 */
#include "door/session/key_input.h"

#include <gtest/gtest.h>

#include "door/session/session_clock.h"
#include "door/testing/door_fixture.h"
#include "door/visit/end_call.h"
#include "platform/program_exit.h"

namespace zandrel {
namespace {

class GetKeyTest : public ::testing::Test {
 protected:
  // StartSessionClock reads drop_minutes_text once, to fix session_end, so the minutes must be set
  // before it runs; 60 keeps time-up out of these cases.
  void SetUp() override {
    f.OpenLine();
    door().session.caller.drop_minutes_text = "60";
    StartSessionClock(door().session);
  }
  Door& door() { return f.door(); }

  FakeDoor f;
};

TEST_F(GetKeyTest, CallerKeysAreUpperCasedOnlyForLetters) {
  struct {
    std::string typed;
    std::string key;
  } cases[] = {{"s", "S"}, {"Q", "Q"}, {"\x82", "\x82"}, {"\r", "\r"}, {"5", "5"}, {"{", "{"}};
  for (const auto& c : cases) {
    f.line.Type(c.typed);
    EXPECT_EQ(GetKey(door().session).key, c.key);
  }
}

TEST_F(GetKeyTest, WhenBothSidesTypeTheLocalKeyWinsAndTheCallersIsLost) {
  // Both keys are typed before the call: the local 'y' is returned upper-cased, and the caller's
  // 'n' is taken off the line and dropped, leaving the receive buffer empty.
  f.line.Type("n");
  f.keyboard.Type('y');
  EXPECT_EQ(GetKey(door().session).key, "Y");
  EXPECT_TRUE(f.line.RxBufferEmpty());
}

TEST_F(GetKeyTest, ExtendedLocalKeysGiveCodeZeroAndTheirScanCode) {
  f.keyboard.TypeExtended(72);  // up arrow
  // An extended key comes back as a single NUL, and its scan code is stored in ext_key for the
  // caller to read.
  EXPECT_EQ(GetKey(door().session).key, std::string(1, '\0'));
  EXPECT_EQ(door().session.ext_key, 72);
}

TEST_F(GetKeyTest, AZeroByteFromTheLineNeverWaitsForTheLocalKeyboard) {
  // ext_key is preset so the test can show that a NUL from the line leaves it alone. The hook
  // would type 'x' only if GetKey waited, so zero waits and no key left waiting prove that no wait
  // happened.
  door().session.ext_key = 45;
  f.line.Type(std::string(1, '\0'));
  f.waiter.OnWait([&] { f.keyboard.Type('x'); });
  EXPECT_EQ(GetKey(door().session).key, std::string(1, '\0'));
  EXPECT_EQ(door().session.ext_key, 45);
  EXPECT_EQ(f.waiter.waits(), 0);
  EXPECT_FALSE(f.keyboard.KeyWaiting());
}

TEST_F(GetKeyTest, WaitsBlockUntilTheNextMinuteInsteadOfSpinning) {
  f.waiter.OnWait([&] {
    // The key arrives only on the third wait: each wait is one minute change, so inactivity_count
    // rises to 3.
    if (f.waiter.waits() == 3) f.line.Type("q");
  });
  EXPECT_EQ(GetKey(door().session).key, "Q");
  EXPECT_EQ(f.waiter.waits(), 3);
  EXPECT_EQ(door().session.inactivity_count, 3);
}

TEST_F(GetKeyTest, FiveMinuteChangesWithoutAKeyDisconnect) {
  // Nothing is ever typed, so the wait runs until the inactivity count ends it.
  const Ending ending = GetKey(door().session).ending;
  EXPECT_EQ(ending, Ending::kInactive);
  try {
    EndCall(door(), ending);
    FAIL() << "an idle caller was kept";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.code, 0);
  }
  const std::string& sent = f.line.sent();
  const size_t message = sent.find("\x1b[0;31;47m\x1b[8;46HDisconnected due to Inactivity");
  ASSERT_NE(message, std::string::npos);
  // The last 14 bytes reset the colors and clear the screen.
  EXPECT_EQ(sent.substr(sent.size() - 14), "\x1b[0;37;40m\x1b[2J");
  EXPECT_EQ(f.clock.delays(), std::vector<int>{3000});
  EXPECT_EQ(f.waiter.waits(), 4) << "four minutes passed, the fifth change came with the tick";
  EXPECT_EQ(f.ReadFile("zandrel.log"), "") << "inactivity writes no log";
}

TEST_F(GetKeyTest, PracticeWaitsForEverWithoutClockOrInactivity) {
  // Thirty waits pass without a key and without an inactivity ending, and minutes_left stays
  // empty, so no clock tick ran.
  f.waiter.OnWait([&] {
    if (f.waiter.waits() == 30) f.line.Type(" ");
  });
  EXPECT_EQ(GetKey(door().session, KeyWatch::kPractice).key, " ");
  EXPECT_FALSE(door().session.minutes_left.has_value());
}

TEST_F(GetKeyTest, ACallerWhoHangsUpWhileWaitingIsLoggedOnce) {
  f.waiter.OnWait([&] { f.line.DropCarrier(); });
  const Ending ending = GetKey(door().session).ending;
  EXPECT_EQ(ending, Ending::kCallerGone);
  EXPECT_THROW(EndCall(door(), ending), ProgramExit);
  const std::string log = f.ReadFile("zandrel.log");
  // Equal positions from find and rfind mean the message appears at most once; the next line
  // checks that it appears at all.
  EXPECT_EQ(log.find("carrier dropped!!"), log.rfind("carrier dropped!!"));
  EXPECT_NE(log.find("carrier dropped!!"), std::string::npos);
}

TEST_F(GetKeyTest, LocalSessionsReadOnlyTheKeyboardAndNeverTestTheCarrier) {
  // A separate local door rather than the fixture's, so that no line is opened.
  FakeDoor local;
  local.MakeLocal();
  local.door().session.caller.drop_minutes_text = "60";
  StartSessionClock(local.door().session);
  local.keyboard.Type('h');
  EXPECT_EQ(GetKey(local.door().session).key, "H");
  EXPECT_EQ(local.line.carrier_tests(), 0);
}

// Keys typed ahead are taken without a wait; the end of the caller's time must not wait for one.
TEST(KeysTypedAheadTest, EndTheCallWhenTheTimeIsUpDuringAGame) {
  using Take = KeyEvent (*)(Session&, KeyWatch);
  // A captureless lambda converts to the plain function pointer Take, so GetKey and PollKey can
  // share one table column.
  const Take get_key = [](Session& session, KeyWatch watch) { return GetKey(session, watch); };
  struct {
    const char* name;
    const char* drop_minutes;  // two of them kept back
    KeyWatch watch;
    Take take;
    bool time_up;
  } cases[] = {
      {"no minutes at all", "0", KeyWatch::kGame, get_key, true},
      {"long past the end", "-30", KeyWatch::kGame, get_key, true},
      {"the two kept back", "2", KeyWatch::kGame, get_key, true},
      {"the curve bar's key", "0", KeyWatch::kGame, PollKey, true},
      {"one minute left", "3", KeyWatch::kGame, get_key, false},
      {"no minutes, at the menu", "0", KeyWatch::kSession, get_key, false},
      {"no minutes, practising", "0", KeyWatch::kPractice, PollKey, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeDoor f;
    f.OpenLine();
    f.door().session.caller.drop_minutes_text = c.drop_minutes;
    StartSessionClock(f.door().session);
    // The tick records minutes_left first, so the call under test sees no change of minute and
    // still has to report the end. With "2", session_end is the start minute plus 2; the two kept
    // back leave 0, so time is up. With "3", 1 minute is left.
    ClockTick(f.door().session, ClockScreen::kNoGame);  // start-up's tick, before the game
    f.ClearOutput();
    f.line.Type("  ");
    const KeyEvent event = c.take(f.door().session, c.watch);
    if (!c.time_up) {
      EXPECT_EQ(event.key, " ");
      // A caller with time left gets the space and nothing else.
      EXPECT_EQ(f.line.sent(), "") << "a caller with time left sees nothing new";
      EXPECT_EQ(f.local_bytes(), "");
      continue;
    }
    EXPECT_EQ(event.ending, Ending::kTimeUp) << "the key was taken after the time was up";
    try {
      EndCall(f.door(), event.ending);
      ADD_FAILURE() << "the call went on after the time was up";
    } catch (const ProgramExit& exit) {
      EXPECT_EQ(exit.code, 0);
    }
    EXPECT_NE(f.line.sent().find("\x1b[8;50HSorry - Your time is up!"), std::string::npos);
    // The ending comes from the key already typed, with no wait.
    EXPECT_EQ(f.waiter.waits(), 0);
  }
}

}  // namespace
}  // namespace zandrel
