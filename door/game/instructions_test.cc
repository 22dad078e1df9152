/*
 * Checks ShowInstructions, WaitForEnter and GetKey by driving a TranscriptDoor. Keys are queued on
 * its keyboard or line, and callbacks on its waiter run each time the door waits. The results are
 * then read from the screen model, the transcript, the log file or the session's counters. The
 * page test captures each page from inside the wait callback, and the carrier test also runs
 * EndCall, which ends by throwing ProgramExit.
 */
#include "door/game/instructions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "door/session/key_input.h"
#include "door/session/terminal.h"
#include "door/testing/transcript_door.h"
#include "door/visit/end_call.h"
#include "platform/program_exit.h"

namespace zandrel {
namespace {

class InstructionsTest : public ::testing::Test {
 protected:
  Door& door() { return td.door(); }
  const ScreenModel& screen() { return td.fake.console.screen(); }
  std::string Text(int row, int column, int length) { return screen().Text(row, column, length); }

  // The title box as it stands, rows 13-21 from column 26.
  std::vector<std::string> Box() {
    std::vector<std::string> rows;
    // Nine rows of 51 columns, so index 0 of a captured page is row 13 and index 8 is row 21.
    for (int row = 13; row <= 21; ++row) rows.push_back(Text(row, 26, 51));
    return rows;
  }

  TranscriptDoor td;
};

TEST_F(InstructionsTest, ThreePagesEachClosedWithEnterThenThePracticePanel) {
  std::vector<std::vector<std::string>> pages;
  std::vector<std::string> prompts;
  // Whenever the door waits, the caller looks at the page, presses a wrong key and then Enter.
  td.fake.waiter.OnWait([&] {
    // The callback fires on every wait while typed keys are still pending. Acting only once the
    // queue is empty records each page once.
    if (!td.fake.keyboard.empty()) return;
    pages.push_back(Box());
    prompts.push_back(Text(22, 45, 15));
    // The prompt is drawn in foreground 1, unlike the page text checked below in foreground 0.
    EXPECT_EQ(screen().At(22, 45).attribute, (TextAttribute{1, 7}));
    // The space and the "a" are wrong keys that the wait must pass over. Only the Enter closes the
    // page, so exactly three pages are captured.
    td.fake.keyboard.TypeText(" a\r");
  });
  ShowInstructions(door().session);

  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[0][0], "Welcome to Zandrel ver1.5 - I wrote this program to");
  EXPECT_EQ(pages[0][8], "place the ball where you want the roll to start.   ");
  EXPECT_EQ(pages[1][1], "the SPACEBAR to start the \"Curve Bar\". A \"\xB2\" bar   ");
  EXPECT_EQ(pages[1][8], "mark it will roll straight with no curve at all.   ");
  EXPECT_EQ(pages[2][7], "and let`s try some practice throws. Don`t forget...");
  EXPECT_EQ(pages[2][8], "SpaceBar to Start AND Stop the CurveBar. Have Fun! ");
  EXPECT_EQ(prompts, std::vector<std::string>(3, " Press [Enter] "));
  EXPECT_EQ(screen().At(13, 26).attribute, (TextAttribute{0, 7}));

  // The practice panel: a red title, the counter at 4, the box's border whole again.
  const std::string blank(51, ' ');
  for (int row : {13, 14, 15, 16, 19, 20, 21}) EXPECT_EQ(Text(row, 26, 51), blank) << row;
  // The quoted title is 17 characters with 17 spaces before it, so it starts at column 26 + 17 =
  // 43, where its red attribute is checked.
  EXPECT_EQ(Text(17, 26, 51), "                 \"Practice Throws\"                 ");
  EXPECT_EQ(screen().At(17, 43).attribute, (TextAttribute{4, 7}));
  // The 4 is centred: 25 spaces from column 26 put it at column 51, the cell checked next.
  EXPECT_EQ(Text(18, 26, 51), std::string(25, ' ') + "4" + std::string(25, ' '));
  EXPECT_EQ(screen().At(18, 51).attribute, (TextAttribute{15, 7}));
  // The prompt's cells on row 22 are redrawn as border characters in black on grey.
  EXPECT_EQ(Text(22, 45, 16), std::string(16, '\xC4'));
  EXPECT_EQ(screen().At(22, 60).attribute, (TextAttribute{0, 7}));
}

TEST_F(InstructionsTest, TheMenuBoxIsEmptiedFirst) {
  td.fake.keyboard.TypeText("\r\r\r");
  ShowInstructions(door().session);
  const std::string& sent = td.transcript();
  const std::string blank(29, ' ');
  // rfind(..., 0) == 0 checks that the transcript starts with rows 8-10 blanked from column 48, 29
  // spaces each, before the first page's text at row 13, column 26.
  EXPECT_EQ(sent.rfind(ColorAt(15, 7, 8, 48) + blank + ColorAt(15, 7, 9, 48) + blank +
                           ColorAt(15, 7, 10, 48) + blank + ColorAt(0, 7, 13, 26) + "Welcome",
                       0),
            0u);
}

TEST_F(InstructionsTest, KeysAreUpperCasedAndTheLocalKeyWins) {
  td.OpenLine();
  td.fake.line.Type("q");
  // The line's "q" comes back upper-cased.
  EXPECT_EQ(GetKey(door().session, KeyWatch::kCallerOnly).key, "Q");
  td.fake.line.Type("x");
  td.fake.keyboard.Type('y');
  // With a key waiting on both sides the local "y" is returned, and the line's "x" is expected to
  // be gone from the receive buffer as well.
  EXPECT_EQ(GetKey(door().session, KeyWatch::kCallerOnly).key, "Y");
  EXPECT_TRUE(td.fake.line.RxBufferEmpty());
}

TEST_F(InstructionsTest, APageLeftOpenIsNeverTimedOut) {
  td.OpenLine();
  // A session end far in the past and 3600 waits before Enter must still produce no output and
  // leave inactivity_count at 0.
  door().session.session_end = 1;  // long past
  int waits = 0;
  td.fake.waiter.OnWait([&] {
    if (++waits == 3600) td.fake.line.Type("\r");
  });
  WaitForEnter(door().session);
  EXPECT_TRUE(td.fake.line.RxBufferEmpty());
  EXPECT_EQ(waits, 3600);
  EXPECT_EQ(td.transcript(), "");
  EXPECT_EQ(door().session.inactivity_count, 0);
}

TEST_F(InstructionsTest, ALostCarrierEndsTheWaitAndTheVisitLogsIt) {
  td.OpenLine();
  td.fake.waiter.OnWait([&] {
    // The carrier drops on the second wait, and WaitForEnter must return kCallerGone after exactly
    // two waits.
    if (td.fake.waiter.waits() == 2) td.fake.line.DropCarrier();
  });
  const Ending ending = WaitForEnter(door().session);
  EXPECT_EQ(ending, Ending::kCallerGone);
  EXPECT_EQ(td.fake.waiter.waits(), 2);
  try {
    EndCall(door(), ending);
    FAIL() << "the visit went on without a caller";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.code, 0);
  }
  EXPECT_NE(td.fake.ReadFile("zandrel.log").find("carrier dropped!!"), std::string::npos);

  TranscriptDoor gone;
  gone.OpenLine();
  gone.fake.line.DropCarrier();
  gone.fake.line.Type("\r");
  // The carrier is already down while an Enter waits in the buffer, and GetKey reports kCallerGone
  // rather than the key.
  EXPECT_EQ(GetKey(gone.door().session, KeyWatch::kCallerOnly).ending, Ending::kCallerGone);
}

TEST_F(InstructionsTest, ALocalSessionReadsTheKeyboardWithoutTheLine) {
  // The line is not open here, so this Enter is never read. The key comes from the keyboard after
  // one wait.
  td.fake.line.Type("\r");  // the line is not open in a local session
  td.fake.waiter.OnWait([&] { td.fake.keyboard.Type('\r'); });
  EXPECT_EQ(GetKey(door().session, KeyWatch::kCallerOnly).key, "\r");
  EXPECT_EQ(td.fake.waiter.waits(), 1);
}

}  // namespace
}  // namespace zandrel
