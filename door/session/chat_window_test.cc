/*
 * Drives ChatWindow over bytes queued on the fake line and keyboard: caption and closing, each
 * side's colors, wrapping and clearing at the window's edges, backspace at the left edge, caret
 * notation for the caller's control bytes, a hang-up mid-chat, and the chat opened from GetKey by
 * Alt-C.
 */
#include "door/session/chat_window.h"

#include <gtest/gtest.h>

#include "door/session/key_input.h"
#include "door/session/session_clock.h"
#include "door/session/terminal.h"
#include "door/testing/door_fixture.h"
#include "door/visit/end_call.h"
#include "platform/program_exit.h"

namespace zandrel {
namespace {

constexpr uint8_t kAltC = 46, kAltX = 45;

// The chat runs until the sysop's Alt-X; these tests type everything first, so the window's
// state is read from the sysop's screen just before Alt-X, through a hook on the waiter.
class ChatWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f.OpenLine();
    // Alt-C is already the extended key, as GetKey leaves it when it opens the chat, and the
    // cursor is parked at row 22, column 12 so that the restore can be checked.
    door().session.ext_key = kAltC;
    SendText(door().session, "\x1b[22;12H");
  }
  Door& door() { return f.door(); }
  const ScreenModel& screen() { return f.console.screen(); }
  // Runs the chat over what is typed, stopping before the window closes.
  CursorPosition CursorBeforeClosing() {
    CursorPosition at;
    // The chat only waits once every queued byte is echoed, so the first wait is the moment to
    // snapshot the screen and press Alt-X.
    f.waiter.OnWait([&] {
      at = f.console.Cursor();
      window = f.console.screen();
      f.keyboard.TypeExtended(kAltX);
    });
    ChatWindow(door().session);
    return at;
  }

  FakeDoor f;
  ScreenModel window;  // the sysop's screen just before Alt-X
};

TEST_F(ChatWindowTest, OpensWithCaptionAndClosesRestoringFrameAndCursor) {
  f.keyboard.TypeExtended(kAltX);
  ChatWindow(door().session);
  const std::string& sent = f.line.sent();
  // The caption goes out in its own rendition at row 12, column 45; closing puts 13 frame bytes
  // back there in white on grey.
  EXPECT_NE(sent.find("\x1b[1;32;47m\x1b[12;45H Chat Window "), std::string::npos);
  EXPECT_EQ(screen().Text(12, 45, 13), std::string(13, '\xC4'));
  EXPECT_EQ(screen().At(12, 45).attribute, (TextAttribute{15, 7}));
  EXPECT_EQ(f.console.Cursor(), (CursorPosition{22, 12}));
  // The last bytes sent restore the rendition and position saved on entry.
  EXPECT_TRUE(sent.ends_with("\x1b[0;30;43m\x1b[22;12H"));
  EXPECT_EQ(door().session.ext_key, kAltX);
  EXPECT_EQ(sent, f.local_bytes()) << "both screens get the same window";
}

TEST_F(ChatWindowTest, BothSidesTypeInTheirColors) {
  f.line.Type("hi");
  f.keyboard.TypeText("Yo");
  CursorBeforeClosing();
  // Polled in turn: caller, sysop, caller, sysop.
  EXPECT_EQ(window.Text(13, 26, 4), "hYio");
  EXPECT_EQ(window.At(13, 26).attribute, (TextAttribute{0, 7}));
  EXPECT_EQ(window.At(13, 27).attribute, (TextAttribute{14, 7}));
  EXPECT_EQ(screen().Text(13, 26, 4), "    ") << "closing clears the window";
}

TEST_F(ChatWindowTest, TheFiftyFirstCharacterWrapsToTheNextRow) {
  f.line.Type(std::string(51, 'a'));
  // The window spans columns 26 to 76; the 51st character leaves the cursor at column 77, which
  // counts as full, so the next row begins.
  EXPECT_EQ(CursorBeforeClosing(), (CursorPosition{14, 26}));
}

TEST_F(ChatWindowTest, AFullLastRowClearsTheWindow) {
  // Eight full rows fill rows 13 to 20; filling row 21, the bottom row, clears the window and
  // returns to its top left.
  f.line.Type(std::string(51 * 8, 'a') + std::string(51, 'b'));
  const CursorPosition at = CursorBeforeClosing();
  EXPECT_EQ(at, (CursorPosition{13, 26}));
}

TEST_F(ChatWindowTest, EnterStartsTheNextRowAndOnRowTwentyOneClears) {
  f.line.Type("one\r");
  EXPECT_EQ(CursorBeforeClosing(), (CursorPosition{14, 26}));

  // After eight Enters the cursor stands on row 21, and an Enter there clears the window instead
  // of moving to row 22.
  FakeDoor g;
  g.OpenLine();
  g.door().session.ext_key = kAltC;
  g.line.Type("\r\r\r\r\r\r\r\rlast\r");
  CursorPosition at;
  ScreenModel last;
  g.waiter.OnWait([&] {
    at = g.console.Cursor();
    last = g.console.screen();
    g.keyboard.TypeExtended(kAltX);
  });
  ChatWindow(g.door().session);
  EXPECT_EQ(at, (CursorPosition{13, 26}));
  EXPECT_EQ(last.Text(21, 26, 4), "    ") << "the window was cleared";
}

TEST_F(ChatWindowTest, BackspaceAtTheLeftEdgeStaysThere) {
  SendText(door().session, "\x1b[13;25H|");  // a frame edge left of the window
  f.line.Type("ab\b\b\b");
  // The third backspace moves the cursor to column 25; the window answers with a space at column
  // 26 and a step back, so the frame at 25 is untouched.
  EXPECT_EQ(CursorBeforeClosing(), (CursorPosition{13, 26}));
  EXPECT_EQ(window.Text(13, 25, 3), "|  ");
}

TEST_F(ChatWindowTest, CallerKeysNeverCloseItAndOtherExtendedKeysAreEchoed) {
  f.line.Type(
      "\x1b"
      "x");  // what a terminal sends for Alt-X is nothing special on the line
  f.keyboard.TypeExtended(kAltC);
  CursorBeforeClosing();
  // The sysop's Alt-C arrives as a zero byte, echoed in the sysop's rendition.
  EXPECT_NE(f.line.sent().find(std::string("\x1b[0;1;33;47m") + '\0'), std::string::npos);
}

TEST_F(ChatWindowTest, CallerControlBytesAreShownNotObeyed) {
  std::string every_byte;
  for (int b = 0; b < 256; ++b) {
    // Carriage return and backspace are the only control bytes the chat acts on, so they are left
    // out.
    if (b != 13 && b != 8) every_byte.push_back(static_cast<char>(b));
  }
  f.line.Type(every_byte);
  CursorBeforeClosing();
  // No escape from the caller reaches either screen: every ESC sent is one of the door's own.
  const std::string& sent = f.local_bytes();
  for (size_t at = sent.find('\x1b'); at != std::string::npos; at = sent.find('\x1b', at + 1)) {
    EXPECT_EQ(sent[at + 1], '[');
  }
  // ESC, byte 27, is shown as "^" followed by the character 27 + 64.
  EXPECT_NE(sent.find("^["), std::string::npos);
  EXPECT_EQ(sent.find('\a'), std::string::npos);
  EXPECT_EQ(sent.find('\n'), std::string::npos);
}

TEST_F(ChatWindowTest, ACallerWhoHangsUpEndsTheChatAndTheVisit) {
  f.line.Type("bye");
  int waits = 0;
  f.waiter.OnWait([&] {
    // Dropping the carrier on the first wait lets the next loop pass find it gone.
    if (++waits == 1) f.line.DropCarrier();
  });
  const Ending ending = ChatWindow(door().session);
  EXPECT_EQ(ending, Ending::kCallerGone);
  try {
    EndCall(door(), ending);
    ADD_FAILURE() << "the visit went on without the caller";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.code, 0);
  }
  EXPECT_EQ(waits, 1) << "no wait for the sysop's Alt-X";
  // The cursor was on row 13 after "bye", so the notice goes to row 14 and only to the sysop's
  // console.
  EXPECT_EQ(screen().Text(14, 26, 37), "The caller has hung up: carrier lost.");
  EXPECT_EQ(screen().At(14, 26).attribute, (TextAttribute{4, 7}));
  EXPECT_EQ(f.line.sent().find("hung up"), std::string::npos);
  EXPECT_NE(f.ReadFile("zandrel.log").find("carrier dropped!!"), std::string::npos);
}

TEST(ChatFromGetKeyTest, AltCOpensTheChatAndThePanelIsRedrawnAfterAltX) {
  FakeDoor f;
  f.OpenLine();
  f.door().session.caller.drop_minutes_text = "60";
  StartSessionClock(f.door().session);
  f.keyboard.TypeExtended(kAltC);
  f.keyboard.TypeText("hello");
  f.keyboard.TypeExtended(kAltX);
  // GetKey returns the zero byte that opened the chat and redraws the panel once Alt-X closes it.
  EXPECT_EQ(GetKey(f.door().session).key, std::string(1, '\0'));
  EXPECT_EQ(f.door().session.ext_key, kAltX);
  EXPECT_NE(f.line.sent().find("Player Information"), std::string::npos);
  EXPECT_EQ(f.waiter.waits(), 0) << "no clock ran during the chat";
}

}  // namespace
}  // namespace zandrel
