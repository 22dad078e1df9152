/*
 * Tests the start-up path, from the files on disk to the session and the serial line. Each test
 * builds a FakeDoor with its own directory and writes configuration and drop files there. It then
 * runs ReadNodeFiles and LoadNodeSetup through Load, or runs OpenSerialLine on a FakeSerialDevice.
 * Finally it checks the sysop's screen, the speaker's tones, the error log, the devices opened and
 * the rates set.
 */
#include "door/bbs/node_setup.h"

#include <gtest/gtest.h>

#include "door/line/serial_driver.h"
#include "door/testing/door_fixture.h"
#include "platform/program_exit.h"
#include "platform/testing/fake_serial_device.h"

namespace zandrel {
namespace {

// A row of the sysop's screen without its trailing blanks.
std::string Row(const ScreenModel& s, int row) {
  std::string text = s.Text(row, 1, ScreenModel::kColumns);
  // An all-blank row gives npos, and npos + 1 wraps to 0, so that row becomes empty.
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

// The node's files as the door reads them at start, for node `node_text`.
std::optional<std::string> Load(FakeDoor& f, const std::string& node_text) {
  // The node text is set on the session too, because LoadNodeSetup builds the missing
  // configuration's name from it.
  f.door().session.node_text = node_text;
  // An empty drop-file argument and local false leave the configuration to choose the drop file
  // and its type.
  return LoadNodeSetup(f.door().session, ReadNodeFiles(f.directory, node_text, "", false));
}

std::string Config(const std::string& port, const std::string& rate, const std::string& userfile) {
  // The fourth line holds the type and the drop file's path. "1 bbs/dorinfo1.def" names a drop
  // file, while "C:/BBS/" gives the type "C", which names none.
  return port + "\r\n" + rate + "\r\n2\r\n" + userfile + "\r\nHiRulk.ans\r\nHiRulk.asc\r\nN\r\n";
}

TEST(NodeSetupTest, AMissingConfigurationNamesTheFileAsTyped) {
  FakeDoor f;
  // The fresh directory holds no configuration, so the first check in LoadNodeSetup fails.
  const auto problem = Load(f, "03");
  ASSERT_TRUE(problem);
  EXPECT_EQ(*problem,
            "Error #1...\"Zandrel03.cfg\" bad or missing! Please check for Zandrel03.cfg in "
            "the current path and/or run \"Rulkcfg.exe\" first.");
  const ScreenModel& s = f.console.screen();
  EXPECT_EQ(Row(s, 1), "Error #1...\"Zandrel03.cfg\" bad or missing! Please check");
  EXPECT_EQ(Row(s, 2), "for Zandrel03.cfg in the current path and/or run \"Rulkcfg.exe\" first.");
  // The message is drawn with attribute {15, 0} and two tones sound, while nothing is sent down
  // the line.
  EXPECT_EQ(s.At(1, 1).attribute, (TextAttribute{15, 0}));
  EXPECT_EQ(f.speaker.tones(), (std::vector<Tone>{{1800, 75}, {1400, 75}}));
  EXPECT_EQ(f.line.sent(), "");
}

TEST(NodeSetupTest, AMissingDropFileGivesErrorTwo) {
  FakeDoor f;
  f.WriteFile("zandrel1.cfg", Config("COM1", "NO", "1 bbs/dorinfo1.def"));
  // The configuration parses, so the failure moves on to the drop file, which was never written.
  EXPECT_TRUE(Load(f, "1"));
  const ScreenModel& s = f.console.screen();
  EXPECT_EQ(Row(s, 1), "Error #2 - bbs/dorinfo1.def invalid or missing.");
  EXPECT_EQ(Row(s, 2), "Please check path given in Rulkcfg.exe");
  EXPECT_EQ(f.speaker.tones().size(), 2u);
}

TEST(NodeSetupTest, TheDropFileIsFoundWithoutRegardToCase) {
  FakeDoor f;
  std::filesystem::create_directory(f.directory / "bbs");
  f.WriteFile("zandrel1.cfg", Config("COM1", "NO", "1 bbs/dorinfo1.def"));
  // The file is written in capitals but the configuration names it in lower case, so it loads only
  // through the case-blind lookup.
  f.WriteFile("bbs/DORINFO1.DEF",
              "\r\n\r\n\r\n\r\n2400 BAUD\r\n\r\nJOHN\r\nSMITH\r\n\r\n1\r\n\r\n30\r\n");
  EXPECT_FALSE(Load(f, "1"));
  EXPECT_EQ(f.door().session.caller.FullName(), "JOHN SMITH");
  // The node's fields come from the configuration, read in the same Load call as the caller.
  EXPECT_EQ(f.door().session.node.games_per_day, 2);
}

struct LineCase {
  const char* name;
  std::string port;
  std::string rate;
  std::string baud;
  std::vector<std::string> opened;  // the device opened, if any
  std::vector<unsigned> rates;      // the rates set on it
};

TEST(NodeSetupTest, OpenSerialLineOpensThePortAndSetsItsSpeed) {
  // COMn opens /dev/ttyS(n-1). An empty rates list expects no recorded speed, even for the local
  // case, whose locked 19200 does set one on a device that was never opened. "30x " has an 'x'
  // after its digits, so it is read whole, and the case expects the rate for 0.
  const LineCase cases[] = {
      {"caller's speed", "COM2", "NO", "2400", {"/dev/ttyS1"}, {2400}},
      {"19200 from four characters", "COM1", "NO", "1920", {"/dev/ttyS0"}, {19200}},
      {"38400", "COM4", "NO", "3840", {"/dev/ttyS3"}, {38400}},
      {"57600 from four characters", "COM1", "NO", "5760", {"/dev/ttyS0"}, {57600}},
      {"115200 from four characters", "COM1", "NO", "1152", {"/dev/ttyS0"}, {115200}},
      {"300 from a dorinfo \"300 BAUD\" line", "COM1", "NO", "300 ", {"/dev/ttyS0"}, {300}},
      {"a number with more than a blank after it",
       "COM1",
       "NO",
       "30x ",
       {"/dev/ttyS0"},
       {LineRateFor(0)}},
      {"300 with a leading space", "COM1", "NO", " 300", {"/dev/ttyS0"}, {300}},
      {"unknown speed gives 0", "COM1", "NO", "", {"/dev/ttyS0"}, {LineRateFor(0)}},
      {"locked rate", "COM3", "19200", "2400", {"/dev/ttyS2"}, {19200}},
      {"locked rate with a trailing space sets none", "COM1", "2400 ", "2400", {"/dev/ttyS0"}, {}},
      {"14400 is not a locked rate", "COM1", "14400", "2400", {"/dev/ttyS0"}, {}},
      {"COMC opens nothing", "COMC", "NO", "2400", {}, {}},
      {"COM5 opens nothing", "COM5", "NO", "2400", {}, {}},
      {"local opens nothing", "COM1", "19200", "0 BA", {}, {}},
  };
  for (const LineCase& c : cases) {
    // Every case gets a fresh door and device, so the paths and rates from one case never carry
    // into the next.
    FakeDoor f;
    f.door().session.node.com_port_text = c.port;
    f.door().session.node.locked_rate = c.rate;
    f.door().session.caller.baud_text = c.baud;
    FakeSerialDevice device;
    SerialDriver driver(device, f.clock);
    OpenSerialLine(f.door().session, driver);
    EXPECT_EQ(device.opened_paths(), c.opened) << c.name;
    EXPECT_EQ(device.rates(), c.rates) << c.name;
    if (!c.opened.empty()) {
      // The format is checked only where a device was opened.
      EXPECT_EQ(device.settings().line_control, 0x03) << c.name << ": 8N1";
    }
  }
}

TEST(NodeSetupTest, APortThatWillNotOpenIsLoggedAndThrown) {
  FakeDoor f;
  f.door().session.node.com_port_text = "COM2";
  f.door().session.caller.baud_text = "2400";
  FakeSerialDevice device;
  // With no tty devices left in the fake, opening COM2 fails, which takes the logged and thrown
  // branch.
  device.ttys().clear();
  SerialDriver driver(device, f.clock);
  EXPECT_THROW(OpenSerialLine(f.door().session, driver), FileError);
  // The log block is written before the throw, so it can be read back after the exception is
  // caught.
  EXPECT_NE(f.ReadFile("zandrel.log").find("Serial port will not open!"), std::string::npos);
}

TEST(NodeSetupTest, LocalOnTheCommandLineMakesTheCallerLocal) {
  // Both passes read the same files. Only the flag differs, and it changes local() without
  // touching the parsed name.
  for (const bool local : {false, true}) {
    FakeDoor f;
    f.WriteFile("zandrel1.cfg", Config("COM1", "NO", "1 dorinfo1.def"));
    f.WriteFile("dorinfo1.def",
                "\r\n\r\n\r\n\r\n2400 BAUD\r\n\r\nJOHN\r\nSMITH\r\n\r\n1\r\n\r\n30\r\n");
    const NodeFiles files = ReadNodeFiles(f.directory, "1", "", local);
    ASSERT_TRUE(files.caller);
    EXPECT_EQ(files.caller->local(), local);
    EXPECT_EQ(files.caller->FullName(), "JOHN SMITH");
  }
}

TEST(NodeSetupTest, AnUnknownBbsTypeReadsNoDropFileAndCountsAsRemote) {
  FakeDoor f;
  f.WriteFile("zandrel1.cfg", Config("COM1", "NO", "C:/BBS/"));
  // A default caller stands in for a drop file that is never read, so local() reports that caller,
  // and the port is still opened.
  f.door().session.caller = CallerInfo{};
  EXPECT_FALSE(Load(f, "1"));
  EXPECT_EQ(f.door().session.node.userfile_type, "C");
  EXPECT_FALSE(f.door().session.local());
  FakeSerialDevice device;
  SerialDriver driver(device, f.clock);
  OpenSerialLine(f.door().session, driver);
  EXPECT_TRUE(device.is_open());
}

}  // namespace
}  // namespace zandrel
