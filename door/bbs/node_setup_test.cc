#include "door/bbs/node_setup.h"

#include <gtest/gtest.h>

#include "door/testing/door_fixture.h"
#include "platform/program_exit.h"

namespace zandrel {
namespace {

// A row of the sysop's screen without its trailing blanks.
std::string Row(const ScreenModel& s, int row) {
  std::string text = s.Text(row, 1, ScreenModel::kColumns);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string Config(const std::string& port, const std::string& rate, const std::string& userfile) {
  return port + "\r\n" + rate + "\r\n2\r\n" + userfile + "\r\nHiRulk.ans\r\nHiRulk.asc\r\nN\r\n";
}

TEST(NodeSetupTest, AMissingConfigurationNamesTheFileAsTyped) {
  FakeDoor f;
  const auto problem = LoadNodeSetup(f.door().session, "03");
  ASSERT_TRUE(problem);
  EXPECT_EQ(*problem,
            "Error #1...\"Zandrel03.cfg\" bad or missing! Please check for Zandrel03.cfg in "
            "the current path and/or run \"Rulkcfg.exe\" first.");
  const ScreenModel& s = f.console.screen();
  EXPECT_EQ(Row(s, 1), "Error #1...\"Zandrel03.cfg\" bad or missing! Please check");
  EXPECT_EQ(Row(s, 2), "for Zandrel03.cfg in the current path and/or run \"Rulkcfg.exe\" first.");
  EXPECT_EQ(s.At(1, 1).attribute, (TextAttribute{15, 0}));
  EXPECT_EQ(f.speaker.tones(), (std::vector<Tone>{{1800, 75}, {1400, 75}}));
  EXPECT_EQ(f.line.sent(), "");
}

TEST(NodeSetupTest, AMissingDropFileGivesErrorTwo) {
  FakeDoor f;
  f.WriteFile("zandrel1.cfg", Config("COM1", "NO", "1 bbs/dorinfo1.def"));
  EXPECT_TRUE(LoadNodeSetup(f.door().session, "1"));
  const ScreenModel& s = f.console.screen();
  EXPECT_EQ(Row(s, 1), "Error #2 - bbs/dorinfo1.def invalid or missing.");
  EXPECT_EQ(Row(s, 2), "Please check path given in Rulkcfg.exe");
  EXPECT_EQ(f.speaker.tones().size(), 2u);
  EXPECT_FALSE(f.line.is_open());
}

TEST(NodeSetupTest, TheDropFileIsFoundWithoutRegardToCase) {
  FakeDoor f;
  std::filesystem::create_directory(f.directory / "bbs");
  f.WriteFile("zandrel1.cfg", Config("COM1", "NO", "1 bbs/dorinfo1.def"));
  f.WriteFile("bbs/DORINFO1.DEF",
              "\r\n\r\n\r\n\r\n2400 BAUD\r\n\r\nJOHN\r\nSMITH\r\n\r\n1\r\n\r\n30\r\n");
  EXPECT_FALSE(LoadNodeSetup(f.door().session, "1"));
  EXPECT_EQ(f.door().session.caller.FullName(), "JOHN SMITH");
  EXPECT_EQ(f.door().session.node.games_per_day, 2);
}

struct LineCase {
  const char* name;
  std::string port;
  std::string rate;
  std::string baud;
  std::vector<std::string> calls;
};

TEST(NodeSetupTest, OpenCallerLineInItsOrder) {
  const std::vector<std::string> no_speed = {"SetFormat 0 1", "ClearRxBuffer", "ClearTxBuffer"};
  const LineCase cases[] = {
      {"caller's speed",
       "COM2",
       "NO",
       "2400",
       {"Open 2", "SetFormat 0 1", "SetSpeed 2400", "ClearRxBuffer", "ClearTxBuffer"}},
      {"19200 from four characters",
       "COM1",
       "NO",
       "1920",
       {"Open 1", "SetFormat 0 1", "SetSpeed 19200", "ClearRxBuffer", "ClearTxBuffer"}},
      {"38400",
       "COM4",
       "NO",
       "3840",
       {"Open 4", "SetFormat 0 1", "SetSpeed 38400", "ClearRxBuffer", "ClearTxBuffer"}},
      {"57600 from four characters",
       "COM1",
       "NO",
       "5760",
       {"Open 1", "SetFormat 0 1", "SetSpeed 57600", "ClearRxBuffer", "ClearTxBuffer"}},
      {"115200 from four characters",
       "COM1",
       "NO",
       "1152",
       {"Open 1", "SetFormat 0 1", "SetSpeed 115200", "ClearRxBuffer", "ClearTxBuffer"}},
      {"300 from a dorinfo \"300 BAUD\" line",
       "COM1",
       "NO",
       "300 ",
       {"Open 1", "SetFormat 0 1", "SetSpeed 300", "ClearRxBuffer", "ClearTxBuffer"}},
      {"a number with more than a blank after it",
       "COM1",
       "NO",
       "30x ",
       {"Open 1", "SetFormat 0 1", "SetSpeed 0", "ClearRxBuffer", "ClearTxBuffer"}},
      {"300 with a leading space",
       "COM1",
       "NO",
       " 300",
       {"Open 1", "SetFormat 0 1", "SetSpeed 300", "ClearRxBuffer", "ClearTxBuffer"}},
      {"unknown speed gives 0",
       "COM1",
       "NO",
       "",
       {"Open 1", "SetFormat 0 1", "SetSpeed 0", "ClearRxBuffer", "ClearTxBuffer"}},
      {"locked rate",
       "COM3",
       "19200",
       "2400",
       {"Open 3", "SetFormat 0 1", "SetSpeed 19200", "ClearRxBuffer", "ClearTxBuffer"}},
      {"locked rate with a trailing space sets none",
       "COM1",
       "2400 ",
       "2400",
       {"Open 1", "SetFormat 0 1", "ClearRxBuffer", "ClearTxBuffer"}},
      {"14400 is not a locked rate",
       "COM1",
       "14400",
       "2400",
       {"Open 1", "SetFormat 0 1", "ClearRxBuffer", "ClearTxBuffer"}},
      {"COMC opens nothing",
       "COMC",
       "NO",
       "2400",
       {"SetFormat 0 1", "SetSpeed 2400", "ClearRxBuffer", "ClearTxBuffer"}},
      {"COM5 opens nothing",
       "COM5",
       "NO",
       "2400",
       {"SetFormat 0 1", "SetSpeed 2400", "ClearRxBuffer", "ClearTxBuffer"}},
      {"local opens nothing",
       "COM1",
       "19200",
       "0 BA",
       {"SetFormat 0 1", "SetSpeed 19200", "ClearRxBuffer", "ClearTxBuffer"}},
  };
  for (const LineCase& c : cases) {
    FakeDoor f;
    f.door().session.node.com_port_text = c.port;
    f.door().session.node.locked_rate = c.rate;
    f.door().session.caller.baud_text = c.baud;
    OpenCallerLine(f.door().session);
    EXPECT_EQ(f.line.calls(), c.calls) << c.name;
  }
}

TEST(NodeSetupTest, AnUnknownBbsTypeReadsNoDropFileAndCountsAsRemote) {
  FakeDoor f;
  f.WriteFile("zandrel1.cfg", Config("COM1", "NO", "C:/BBS/"));
  f.door().session.caller = CallerInfo{};
  LoadNodeSetup(f.door().session, "1");
  EXPECT_EQ(f.door().session.node.userfile_type, "C");
  EXPECT_FALSE(f.door().session.local());
  EXPECT_TRUE(f.line.is_open());
}

}  // namespace
}  // namespace zandrel
