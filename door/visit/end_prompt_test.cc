/*
 * Tests RunEndPrompt against a FakeDoor with an open line, three players and a winners file on
 * disk, and both bulletin paths set. Run types one key at each wait of the fake waiter and keeps
 * the screen as it stood at the first wait. It catches the ProgramExit that ends every run and
 * expects code 0. The tests check the box's text and colours, that the high-score frame comes
 * before the farewell, and that keys outside the prompt's set send nothing.
 */
#include "door/visit/end_prompt.h"

#include <gtest/gtest.h>

#include "door/records/testing/player_records.h"
#include "door/session/screen_set.h"
#include "door/testing/door_fixture.h"
#include "platform/program_exit.h"
#include "platform/screen_model.h"

namespace zandrel {
namespace {

class EndPromptTest : public ::testing::Test {
 protected:
  EndPromptTest() {
    fake_.OpenLine();
    fake_.door().session.node.ansi_bulletin_path = "HiRulk.ans";
    fake_.door().session.node.ascii_bulletin_path = "HiRulk.asc";
    PutPlayersOnDisk(fake_, NumberedPlayers(3));
    fake_.WriteFile("rulkwin.dat", "ALICE COOPER\r\n1,234\r\n");
  }

  // Runs the prompt with the keys typed one at each wait; returns the caller's screen at the
  // first wait.
  ScreenModel Run(std::vector<std::string> keys) {
    ScreenModel at_prompt;
    size_t next = 0;
    // At the first wait the box has been sent and no key has been typed yet, so the screen fed
    // here is the bare prompt.
    fake_.waiter.OnWait([&] {
      if (next == 0) at_prompt.Feed(fake_.line.sent());
      if (next < keys.size()) fake_.line.Type(keys[next++]);
    });
    try {
      RunEndPrompt(fake_.door());
    } catch (const ProgramExit& exit) {
      EXPECT_EQ(exit.code, 0);
      ended_ = true;
    }
    // Counts the keys used, capped at keys.size(), so a test can see how many waits the prompt
    // made.
    waits_ = next;
    return at_prompt;
  }

  bool Sent(const std::string& text) const {
    return fake_.line.sent().find(text) != std::string::npos;
  }

  FakeDoor fake_;
  bool ended_ = false;
  size_t waits_ = 0;
};

TEST_F(EndPromptTest, AsksAndOnNoSaysFarewellOnly) {
  const ScreenModel screen = Run({"N"});
  EXPECT_EQ(screen.Text(14, 58, 19), std::string(19, ' '));
  EXPECT_EQ(screen.Text(15, 58, 19), "\xDA" + std::string(17, '\xC4') + "\xBF");
  EXPECT_EQ(screen.At(15, 58).attribute, (TextAttribute{15, 7}));
  // Row 15 holds 18 characters from column 58, so its last character lands at column 76, after the
  // Rendition switched in just before it.
  EXPECT_EQ(screen.At(15, 76).attribute, (TextAttribute{0, 7}));
  EXPECT_EQ(screen.Text(16, 60, 16), std::string(16, ' '));
  EXPECT_EQ(screen.Text(17, 60, 16), "See High Scores ");
  EXPECT_EQ(screen.At(17, 60).attribute, (TextAttribute{0, 7}));
  EXPECT_EQ(screen.Text(18, 60, 16), "     [Y/n]      ");
  EXPECT_EQ(screen.At(18, 65).attribute, (TextAttribute{14, 7}));
  EXPECT_EQ(screen.Text(19, 60, 16), std::string(16, ' '));

  EXPECT_TRUE(ended_);
  EXPECT_FALSE(Sent(HighScoreFrameArt().front()));
  EXPECT_TRUE(Sent(FarewellArt().front()));
  // The output ends with the reset that RunEndPrompt sends just before EndCall.
  EXPECT_TRUE(fake_.line.sent().ends_with("\x1b[0;37;40m\x1b[2J\x1b[0m"));
  // A file is found at the ASCII bulletin path set in the constructor once the call has ended.
  EXPECT_EQ(fake_.ReadFile("HiRulk.asc").substr(0, 3), "\xDA\xC4\xC4");
}

TEST_F(EndPromptTest, YesAndEnterShowTheHighScoresFirst) {
  // Lower-case y is expected to answer as Y does, although the prompt's key set lists only
  // capitals.
  for (const char* yes : {"Y", "y", "\r"}) {
    SCOPED_TRACE(yes);
    // Empties what the line has sent, so each pass looks only at its own run.
    fake_.ClearOutput();
    Run({yes, "\r"});
    EXPECT_TRUE(ended_);
    const std::string& sent = fake_.line.sent();
    const size_t scores = sent.find(HighScoreFrameArt().front());
    const size_t farewell = sent.find(FarewellArt().front());
    ASSERT_NE(scores, std::string::npos);
    ASSERT_NE(farewell, std::string::npos);
    EXPECT_LT(scores, farewell);
    EXPECT_TRUE(sent.ends_with("\x1b[0m"));
  }
}

TEST_F(EndPromptTest, OtherKeysAreIgnored) {
  const std::string before_prompt_ends = "     [Y/n]      ";
  // None of x, space, Q or escape is in the prompt's key set, so each one is read and dropped
  // until n, which answers as N; that makes five waits.
  Run({"x", " ", "Q", "\x1b", "n"});
  EXPECT_EQ(waits_, 5u);
  const std::string& sent = fake_.line.sent();
  const size_t prompt = sent.find(before_prompt_ends);
  // The first 16 blanks after the prompt line are row 19, and the farewell must follow them
  // directly.
  const size_t after_blank = sent.find(std::string(16, ' '), prompt) + 16;
  EXPECT_EQ(sent.substr(after_blank, FarewellArt().front().size()), FarewellArt().front())
      << "nothing was sent for the ignored keys";
}

}  // namespace
}  // namespace zandrel
