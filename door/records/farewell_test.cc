/*
 * Checks the farewell screen against a fake door: what reaches the caller's line, the delays asked
 * of the clock, and the bulletin and winners files it leaves on disk.
 */
#include "door/records/farewell.h"

#include <gtest/gtest.h>

#include "door/records/testing/player_records.h"
#include "door/session/screen_set.h"
#include "door/testing/door_fixture.h"
#include "platform/program_exit.h"

namespace zandrel {
namespace {

class FarewellTest : public ::testing::Test {
 protected:
  FarewellTest() {
    fake_.OpenLine();
    // Both bulletins are expected under these names, each listing the third of the three players
    // put on disk.
    fake_.door().session.node.ansi_bulletin_path = "HiRulk.ans";
    fake_.door().session.node.ascii_bulletin_path = "HiRulk.asc";
    PutPlayersOnDisk(fake_, NumberedPlayers(3));
  }
  FakeDoor fake_;
};

TEST_F(FarewellTest, ThanksTheCallerWritesTheBulletinsAndClears) {
  ShowFarewell(fake_.door().session);
  std::string expected = AllPieces(FarewellArt());
  // The bulletins go to files, so after the art the line carries only the closing clear.
  expected += "\x1b[0;37;40m\x1b[2J";
  EXPECT_EQ(fake_.line.sent(), expected);
  EXPECT_EQ(fake_.clock.delays(), (std::vector<int>{1500, 500}));
  EXPECT_NE(fake_.ReadFile("HiRulk.ans").find("PLAYER 3"), std::string::npos);
  EXPECT_NE(fake_.ReadFile("HiRulk.asc").find("PLAYER 3"), std::string::npos);
  // The winners file was missing: made again on the way.
  EXPECT_EQ(fake_.ReadFile("rulkwin.dat"), "The Champion\r\n5,000\r\n");
}

TEST_F(FarewellTest, ABulletinThatCannotBeWrittenEndsItAtOnce) {
  fake_.door().session.node.ascii_bulletin_path = "no-such-dir/HiRulk.asc";
  EXPECT_THROW(ShowFarewell(fake_.door().session), FileError);
  // The throw comes before either delay, so none is recorded and the screen is not cleared.
  EXPECT_TRUE(fake_.clock.delays().empty());
  EXPECT_FALSE(fake_.line.sent().ends_with("\x1b[2J"));
}

}  // namespace
}  // namespace zandrel
