/*
 * Writes configuration files into a fresh temporary directory and reads them back, checking both
 * the exact bytes and what ParseNodeConfig makes of them. A table of round trips covers empty,
 * typical, long and oddly typed answers. Further tests cover every drop-file type, replacing a
 * longer old file, an unwritable directory and node answers that would leave the directory.
 */
#include "nodecfg/node_config_writer.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "nodecfg/node_config.h"
#include "platform/files.h"
#include "platform/program_exit.h"

namespace zandrel {
namespace {

namespace fs = std::filesystem;

class NodeConfigWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "zandrel-cfg-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the buffer in place, so each test gets its own new directory.
    dir_ = mkdtemp(pattern.data());
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string WriteAndRead(const NodeAnswers& answers, const std::string& file_name) {
    WriteNodeConfig(answers, dir_);
    const auto bytes = ReadWholeFile(dir_ / file_name);
    // A missing file becomes readable text, so the failed equality shows which file was absent.
    return bytes ? *bytes : "<" + file_name + " missing>";
  }

  fs::path dir_;
};

// The locked rate and the plain-text bulletin stay empty, so their defaults "NO" and "HiRulk.asc"
// appear in the file.
NodeAnswers TypicalAnswers() {
  NodeAnswers a;
  a.userfile_type = "1";
  a.node = "1";
  a.drop_file_path = "/srv/bbs/node1";
  a.games_per_day = "3";
  a.straight_roll = "Y";
  a.com_port = "1";
  a.ansi_bulletin_path = "/srv/bbs/txt/hirulk.ans";
  return a;
}

// The parsed config a case expects, field by field in file order.
NodeConfig Read(const char* com, const char* rate, const char* games_text, int games,
                const char* type, const std::string& drop, const std::string& ansi,
                const char* ascii, bool straight) {
  NodeConfig c;
  c.com_port_text = com;
  c.locked_rate = rate;
  c.games_per_day_text = games_text;
  c.games_per_day = games;
  c.userfile_type = type;
  c.drop_file_path = drop;
  c.ansi_bulletin_path = ansi;
  c.ascii_bulletin_path = ascii;
  c.straight_roll_allowed = straight;
  return c;
}

void ExpectReadBack(const NodeConfig& want, const NodeConfig& got) {
  EXPECT_EQ(want.com_port_text, got.com_port_text);
  EXPECT_EQ(want.locked_rate, got.locked_rate);
  EXPECT_EQ(want.games_per_day_text, got.games_per_day_text);
  EXPECT_EQ(want.games_per_day, got.games_per_day);
  EXPECT_EQ(want.userfile_type, got.userfile_type);
  EXPECT_EQ(want.drop_file_path, got.drop_file_path);
  EXPECT_EQ(want.ansi_bulletin_path, got.ansi_bulletin_path);
  EXPECT_EQ(want.ascii_bulletin_path, got.ascii_bulletin_path);
  EXPECT_EQ(want.straight_roll_allowed, got.straight_roll_allowed);
}

struct RoundTrip {
  const char* name;
  NodeAnswers answers;
  std::string file_name;
  std::string file;  // byte for byte
  NodeConfig read;   // what the door's reader makes of it
};

std::vector<RoundTrip> RoundTrips() {
  // At 125 characters this is far over the 50 the reader keeps of the drop path.
  const std::string long_dir = "/srv/" + std::string(120, 'd');
  // Under 255, so the line survives TextLines whole, and the reader then keeps 50 characters.
  const std::string long_bulletin = "/srv/" + std::string(245, 'b') + ".ans";  // 254 characters

  NodeAnswers long_answers = TypicalAnswers();
  long_answers.drop_file_path = long_dir;
  long_answers.userfile_type = "6";
  // The reader keeps "38400" of this rate, the "1" of "12" and the "y" of "yes please".
  long_answers.locked_rate = "38400 locked";
  long_answers.games_per_day = "12";
  long_answers.ansi_bulletin_path = long_bulletin;
  long_answers.straight_roll = "yes please";

  NodeAnswers node_ten = TypicalAnswers();
  // Only the file name changes, to zandrel10.cfg; the content is the same.
  node_ten.node = "10";

  NodeAnswers com2 = TypicalAnswers();
  // The writer adds "COM" anyway, giving "COMCOM2", which the reader cuts to "COMC".
  com2.com_port = "COM2";
  com2.locked_rate = "19200";

  NodeAnswers spaced_type = TypicalAnswers();
  // A leading blank means the type is not exactly a digit, so only the path is written; the reader
  // takes "/" as the type and "rv/bbs/node1/" from character 3.
  spaced_type.userfile_type = " 1";

  NodeAnswers type_eight = TypicalAnswers();
  type_eight.userfile_type = "8";
  // This path already ends in "/", so no second slash is added.
  type_eight.drop_file_path = "bbs/node1/";
  type_eight.straight_roll = "N";

  NodeAnswers type_nine = type_eight;
  // An unknown digit writes the path alone; the reader takes "b" as the type and "s/node1/" as the
  // path.
  type_nine.userfile_type = "9";

  // The last three lines for the cases that keep TypicalAnswers' bulletins and its "Y".
  const char* typical_tail = "/srv/bbs/txt/hirulk.ans\r\nHiRulk.asc\r\nY\r\n";
  // With every answer empty, the file is zandrel.cfg and its drop line is "/" alone, which the
  // reader takes as the type.
  return {
      {"EnterAtEveryQuestion", NodeAnswers{}, "zandrel.cfg",
       "COM\r\nNO\r\n\r\n/\r\nHiRulk.ans\r\nHiRulk.asc\r\n\r\n",
       Read("COM", "NO", "", 0, "/", "", "HiRulk.ans", "HiRulk.asc", false)},
      {"TypicalNode", TypicalAnswers(), "zandrel1.cfg",
       std::string("COM1\r\nNO\r\n3\r\n1 /srv/bbs/node1/dorinfo1.def\r\n") + typical_tail,
       Read("COM1", "NO", "3", 3, "1", "/srv/bbs/node1/dorinfo1.def", "/srv/bbs/txt/hirulk.ans",
            "HiRulk.asc", true)},
      {"NodeTenNamesItsOwnFile", node_ten, "zandrel10.cfg",
       std::string("COM1\r\nNO\r\n3\r\n1 /srv/bbs/node1/dorinfo1.def\r\n") + typical_tail,
       Read("COM1", "NO", "3", 3, "1", "/srv/bbs/node1/dorinfo1.def", "/srv/bbs/txt/hirulk.ans",
            "HiRulk.asc", true)},
      {"LongAnswersAreWrittenWhole", long_answers, "zandrel1.cfg",
       "COM1\r\n38400 locked\r\n12\r\n6 " + long_dir + "/door.sys\r\n" + long_bulletin +
           "\r\nHiRulk.asc\r\nyes please\r\n",
       Read("COM1", "38400", "1", 1, "6", long_dir.substr(0, 50), long_bulletin.substr(0, 50),
            "HiRulk.asc", true)},
      {"PortAnsweredWithComPrefix", com2, "zandrel1.cfg",
       std::string("COMCOM2\r\n19200\r\n3\r\n1 /srv/bbs/node1/dorinfo1.def\r\n") + typical_tail,
       Read("COMC", "19200", "3", 3, "1", "/srv/bbs/node1/dorinfo1.def", "/srv/bbs/txt/hirulk.ans",
            "HiRulk.asc", true)},
      {"TypeWithASpaceIsNoType", spaced_type, "zandrel1.cfg",
       std::string("COM1\r\nNO\r\n3\r\n/srv/bbs/node1/\r\n") + typical_tail,
       Read("COM1", "NO", "3", 3, "/", "rv/bbs/node1/", "/srv/bbs/txt/hirulk.ans", "HiRulk.asc",
            true)},
      {"TypeEightNamesDoor32Sys", type_eight, "zandrel1.cfg",
       "COM1\r\nNO\r\n3\r\n8 "
       "bbs/node1/door32.sys\r\n/srv/bbs/txt/hirulk.ans\r\nHiRulk.asc\r\nN\r\n",
       Read("COM1", "NO", "3", 3, "8", "bbs/node1/door32.sys", "/srv/bbs/txt/hirulk.ans",
            "HiRulk.asc", false)},
      {"TypeNineWritesThePathOnly", type_nine, "zandrel1.cfg",
       "COM1\r\nNO\r\n3\r\nbbs/node1/\r\n/srv/bbs/txt/hirulk.ans\r\nHiRulk.asc\r\nN\r\n",
       Read("COM1", "NO", "3", 3, "b", "s/node1/", "/srv/bbs/txt/hirulk.ans", "HiRulk.asc", false)},
  };
}

TEST_F(NodeConfigWriterTest, AnswersRoundTripThroughTheDoorsReader) {
  for (const RoundTrip& c : RoundTrips()) {
    SCOPED_TRACE(c.name);
    const std::string file = WriteAndRead(c.answers, c.file_name);
    EXPECT_EQ(file, c.file);
    ExpectReadBack(c.read, ParseNodeConfig(file));
    // With each file removed, a case whose writer chose the wrong name finds its file missing
    // instead of an earlier case's file.
    fs::remove(dir_ / c.file_name);
  }
}

TEST_F(NodeConfigWriterTest, EachTypeNamesItsDropFile) {
  const struct {
    const char* type;
    const char* drop_file;
  } kTypes[] = {{"1", "dorinfo1.def"}, {"2", "PCBoard.sys"}, {"3", "pcboard.sys"},
                {"4", "Callinfo.bbs"}, {"5", "sfdoors.dat"}, {"6", "door.sys"},
                {"7", "chain.txt"},    {"8", "door32.sys"}};
  for (const auto& t : kTypes) {
    SCOPED_TRACE(t.type);
    NodeAnswers answers = TypicalAnswers();
    answers.userfile_type = t.type;
    // Because this path ends in "/", the expected drop path is just the directory plus the type's
    // file name.
    answers.drop_file_path = "/srv/bbs/";
    const NodeConfig read = ParseNodeConfig(WriteAndRead(answers, "zandrel1.cfg"));
    EXPECT_EQ(read.userfile_type, t.type);
    EXPECT_EQ(read.drop_file_path, std::string("/srv/bbs/") + t.drop_file);
  }
}

TEST_F(NodeConfigWriterTest, ReplacesAnOldFileWhole) {
  NodeAnswers answers = TypicalAnswers();
  // A 200-character bulletin makes the old file longer than the new one, so any leftover bytes
  // would show.
  answers.ansi_bulletin_path = std::string(200, 'a');
  WriteNodeConfig(answers, dir_);
  NodeAnswers only_node;
  only_node.node = "1";
  EXPECT_EQ(WriteAndRead(only_node, "zandrel1.cfg"),
            "COM\r\nNO\r\n\r\n/\r\nHiRulk.ans\r\nHiRulk.asc\r\n\r\n");
  // Only the configuration file remains in the directory after the replacement.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(NodeConfigWriterTest, AFileThatCannotBeWrittenIsAFileErrorNamingIt) {
  try {
    // This directory does not exist, so the write fails with ENOENT.
    WriteNodeConfig(TypicalAnswers(), dir_ / "no-such-directory");
    FAIL() << "no error";
  } catch (const FileError& e) {
    // The error names the full file path, not just the directory, and carries the system's
    // message.
    EXPECT_EQ(e.path(), (dir_ / "no-such-directory" / "zandrel1.cfg").string());
    EXPECT_NE(std::string(e.what()).find(std::strerror(ENOENT)), std::string::npos) << e.what();
  }
}

TEST_F(NodeConfigWriterTest, ANodeAnswerCannotLeadOutOfTheDirectory) {
  // With a folder named "zandrel" beside the files, the node answer "/../../x" would make
  // zandrel/../../x.cfg: a file one level above the directory.
  const fs::path nodes = dir_ / "nodes";
  // The "zandrel" folder is what would let nodes/zandrel/../../x.cfg resolve.
  fs::create_directories(nodes / "zandrel");
  NodeAnswers answers = TypicalAnswers();
  answers.node = "/../../x";
  EXPECT_THROW(WriteNodeConfig(answers, nodes), FileError);
  // dir_ is one level above nodes, which is where the escaping path would have put x.cfg.
  EXPECT_FALSE(fs::exists(dir_ / "x.cfg"));
  // "../x" gives zandrel../x.cfg, which also holds a slash and is refused.
  answers.node = "../x";
  EXPECT_THROW(WriteNodeConfig(answers, nodes), FileError);
}

}  // namespace
}  // namespace zandrel
