/*
 * Checks how ParseNodeConfig reads well-formed, odd, short and overlong files, and how node text
 * becomes a file name.
 */
#include "nodecfg/node_config.h"

#include <gtest/gtest.h>

namespace zandrel {
namespace {

TEST(NodeConfigTest, ReadsTheSevenLines) {
  const NodeConfig c = ParseNodeConfig(
      "COM2\r\nNO\r\n3\r\n1 C:\\RA\\dorinfo1.def\r\nHiRulk.ans\r\nHiRulk.asc\r\nYes\r\n");
  EXPECT_EQ(c.com_port_text, "COM2");
  EXPECT_EQ(c.locked_rate, "NO");
  EXPECT_EQ(c.games_per_day_text, "3");
  EXPECT_EQ(c.games_per_day, 3);
  EXPECT_EQ(c.userfile_type, "1");
  EXPECT_EQ(c.drop_file_path, "C:\\RA\\dorinfo1.def");
  EXPECT_EQ(c.ansi_bulletin_path, "HiRulk.ans");
  EXPECT_EQ(c.ascii_bulletin_path, "HiRulk.asc");
  EXPECT_TRUE(c.straight_roll_allowed);
}

TEST(NodeConfigTest, OddContentIsTakenAsItComes) {
  const NodeConfig c = ParseNodeConfig("COMCOM1\n2400 \n12\nC:\\BBS\\\n");
  EXPECT_EQ(c.com_port_text, "COMC");
  EXPECT_EQ(c.locked_rate, "2400 ");
  EXPECT_EQ(c.games_per_day, 1);
  EXPECT_EQ(c.userfile_type, "C");
  EXPECT_EQ(c.ansi_bulletin_path, "");
  EXPECT_FALSE(c.straight_roll_allowed);
  EXPECT_EQ(ParseNodeConfig("\n\nx\n").games_per_day, 0);
  EXPECT_EQ(ParseNodeConfig("").games_per_day, 0);
}

TEST(NodeConfigTest, LongPathsAreCutAtFifty) {
  const std::string path(60, 'p');
  const NodeConfig c = ParseNodeConfig("COM1\nNO\n1\n6 " + path + "\n" + path + "\n");
  EXPECT_EQ(c.drop_file_path, path.substr(0, 50));
  EXPECT_EQ(c.ansi_bulletin_path, path.substr(0, 50));
}

TEST(NodeConfigTest, StraightRollOnlyForAnAnswerStartingWithY) {
  for (const char* yes : {"Y", "y", "yes"}) {
    EXPECT_TRUE(ParseNodeConfig(std::string("\n\n\n\n\n\n") + yes).straight_roll_allowed) << yes;
  }
  // " Y" is refused because its first character is a blank.
  for (const char* no : {"N", "", " Y", "n"}) {
    EXPECT_FALSE(ParseNodeConfig(std::string("\n\n\n\n\n\n") + no).straight_roll_allowed) << no;
  }
}

TEST(NodeConfigTest, FileNameKeepsTheNodeTextAsTyped) {
  EXPECT_EQ(NodeConfigFileName("03"), "zandrel03.cfg");
  EXPECT_EQ(NodeConfigFileName("1"), "zandrel1.cfg");
}

}  // namespace
}  // namespace zandrel
