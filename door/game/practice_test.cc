#include "door/game/practice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "door/session/screen_set.h"
#include "door/session/terminal.h"
#include "door/testing/transcript_door.h"

namespace zandrel {
namespace {

class PracticeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    door().session.anim_delay = 15;
    door().session.bar_delay = 65;
  }
  Door& door() { return td.door(); }
  const std::string& sent() { return td.transcript(); }

  std::vector<size_t> Positions(const std::string& text) {
    std::vector<size_t> at;
    for (size_t i = sent().find(text); i != std::string::npos; i = sent().find(text, i + 1)) {
      at.push_back(i);
    }
    return at;
  }

  TranscriptDoor td;
};

TEST_F(PracticeTest, FourThrowsCountedDownThenTheMenuPanelBack) {
  // Three pages, then four throws; "Q" and "R" do nothing while practising.
  td.fake.keyboard.TypeText("\r\r\rq  r  Q  R  ");
  door().game.rack.down[3] = 1;  // left over from before: cleared for the first throw
  door().game.ball_no = 2;
  RunInstructionsAndPractice(door().session, door().game);

  const std::vector<size_t> counters = {
      sent().find(ColorAt(15, 7, 18, 51) + "4"), sent().find(ColorAt(15, 7, 18, 51) + "3"),
      sent().find(ColorAt(15, 7, 18, 51) + "2"), sent().find(ColorAt(15, 7, 18, 51) + "1")};
  const std::vector<size_t> throws = Positions("\x1b[22;11H\x1b[1;0;30;43mO");
  const std::vector<size_t> pauses = Positions("<1500>");
  ASSERT_EQ(throws.size(), 4u);
  ASSERT_EQ(pauses.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    ASSERT_NE(counters[i], std::string::npos) << i;
    EXPECT_LT(counters[i], throws[i]) << i;
    EXPECT_LT(throws[i], pauses[i]) << i;
    if (i > 0) {
      EXPECT_LT(pauses[i - 1], counters[i]) << i;
    }
  }
  EXPECT_EQ(sent().find("Are you Sure"), std::string::npos);

  // Every throw is followed by the whole rack and the lane marks, the last by the menu panel.
  const std::string panel = AllPieces(MainMenuPanelArt());
  ASSERT_NE(sent().rfind(panel), std::string::npos);
  EXPECT_EQ(sent().rfind(panel) + panel.size(), sent().size());
  EXPECT_EQ(Positions(ColorAt(15, 6, 2, 5) + "o   o   o   o").size(), 4u);
  EXPECT_FALSE(door().game.practising);
  EXPECT_EQ(door().game.ball_no, 1);
  EXPECT_EQ(door().game.rack.down[3], 0);
  // The last throw went into the gutter again.
  EXPECT_NE(sent().find("\x1b[1;0;37;40m\x1b[2;2HO", throws[3]), std::string::npos);
}

}  // namespace
}  // namespace zandrel
