/*
 * Checks the bulletin text byte for byte and through a screen model, then checks that
 * WriteBulletins writes the files at their configured paths and reports its errors. The
 * three-player fixture leaves seven placeholder rows. The twelve-player one has more players than
 * are listed.
 */
#include "door/records/bulletins.h"

#include <gtest/gtest.h>

#include "door/records/testing/player_records.h"
#include "door/session/screen_set.h"
#include "door/testing/door_fixture.h"
#include "platform/program_exit.h"
#include "platform/screen_model.h"

namespace zandrel {
namespace {

// Two marked frame pieces let the expected text check that each piece is followed by CR LF ahead
// of the rows.
const ScreenArt kFrame = {"<frame piece 1>", "<frame piece 2>"};

// BEN and CAT share the high game 212, which tests the choice of the highest game on a tie.
std::vector<PlayerRecord> ThreePlayers() {
  return {MakeRecord("ANN OTHER", "03-06-1996", "12345", "95", "7", "XOXXO", "5"),
          MakeRecord("BEN", "03-05-1996", "1234", "212", "150", "X", "12"),
          MakeRecord("CAT", "03-04-1996", "987", "212", "99", "", "1")};
}

// Twelve players: the first with a name too long for its column, the second and fifth
// sharing the best high game of the ten, the eleventh with a better one that is not listed.
std::vector<PlayerRecord> TwelvePlayers() {
  std::vector<PlayerRecord> players = NumberedPlayers(12);
  players[0].Set(PlayerField::kName, "BARTHOLOMEW J MCALLISTERS");
  players[0].Set(PlayerField::kTotalPins, "123456");
  players[1].Set(PlayerField::kHighGame, "250");
  players[4].Set(PlayerField::kHighGame, "250");
  players[9].Set(PlayerField::kHighGame, "95");
  players[9].Set(PlayerField::kAverage, "7");
  players[10].Set(PlayerField::kHighGame, "299");
  players[10].Set(PlayerField::kName, "ELEVENTH");
  players[11].Set(PlayerField::kName, "TWELFTH");
  return players;
}

TEST(AnsiBulletinTest, ThreePlayersAndSevenEmptyRows) {
  const std::string e = "\x1b[";
  std::string expected = "<frame piece 1>\r\n<frame piece 2>\r\n";
  // LineOf's formatting traced: high "95" becomes "095", average "7" becomes "007", days "XOXXO"
  // becomes "03" (three X), games "5" becomes "05", and total "12345" becomes "12,345".
  expected += e + "0;1;31m" + e + "12;2H1" + e + "1;37m" + e + "12;4HANN OTHER" + e + "1;33m" + e +
              "12;25H03-06-1996" + e + "1;32m" + e + "12;42H095/" + e + "0;32m" + e + "12;46H007" +
              e + "1;35m" + e + "12;56H03/" + e + "0;35m" + e + "12;59H05" + e + "1;37m" + e +
              "12;68H12,345\r\n";
  expected += e + "0;1;31m" + e + "13;2H2" + e + "1;37m" + e + "13;4HBEN" + e + "1;33m" + e +
              "13;25H03-05-1996" + e + "1;32m" + e + "13;42H212/" + e + "0;32m" + e + "13;46H150" +
              e + "1;35m" + e + "13;56H01/" + e + "0;35m" + e + "13;59H12" + e + "1;37m" + e +
              "13;68H1,234\r\n";
  expected += e + "0;1;31m" + e + "14;2H3" + e + "1;37m" + e + "14;4HCAT" + e + "1;33m" + e +
              "14;25H03-04-1996" + e + "1;32m" + e + "14;42H212/" + e + "0;32m" + e + "14;46H099" +
              e + "1;35m" + e + "14;56H00/" + e + "0;35m" + e + "14;59H01" + e + "1;37m" + e +
              "14;68H987\r\n";
  // Places 4 to 10 are placeholders on rows 15 to 21.
  for (int row = 15; row <= 21; ++row) {
    const std::string r = std::to_string(row);
    expected += e + "1;30m" + e + r + ";4HZandrel" + e + "1;30m" + e + r + ";25H00-00-0000" + e +
                "1;30m" + e + r + ";42H000/000" + e + "1;30m" + e + r + ";56H00/00" + e + "1;30m" +
                e + r + ";68H0\r\n";
  }
  // BEN is named rather than CAT because BEN's equal 212 comes first in the file.
  expected += e + "0;1;33;47m" + e + "8;36H212" + e + "0;1;33;47m" + e + "8;53HBEN";
  expected += e + "0;1;30;47m" + e + "5;30HALICE COOPER" + e + "0;1;30;47m" + e + "5;57H1,234";
  expected += e + "0;37m" + e + "22;1H";
  EXPECT_EQ(AnsiBulletin(kFrame, ThreePlayers(), {"ALICE COOPER", "1,234"}), expected);
}

TEST(AnsiBulletinTest, TenPlayersAtMost) {
  const std::string text = AnsiBulletin(kFrame, TwelvePlayers(), {"UnKnown", "000"});
  // Place 10 sits at column 1 and uses "1;31" without the leading reset.
  EXPECT_NE(text.find("\x1b[1;31m\x1b[21;1H10\x1b[1;37m\x1b[21;4HPLAYER 10"), std::string::npos);
  EXPECT_EQ(text.find("ELEVENTH"), std::string::npos);
  EXPECT_EQ(text.find("TWELFTH"), std::string::npos);
  // The eleventh player's 299 appears neither in a row nor as the highest game.
  EXPECT_EQ(text.find("299"), std::string::npos);
  // With all ten places filled there is no placeholder row.
  EXPECT_EQ(text.find("Zandrel"), std::string::npos);
  EXPECT_NE(text.find("\x1b[8;36H250\x1b[0;1;33;47m\x1b[8;53HPLAYER 2\x1b"), std::string::npos);
}

// Typed to an ANSI console, the frame and the values land where the high-score screen has
// them.
TEST(AnsiBulletinTest, ShowsTheValuesInTheFrame) {
  ScreenModel screen;
  screen.Feed(AnsiBulletin(HighScoreFrameArt(), ThreePlayers(), {"ALICE COOPER", "1,234"}));
  EXPECT_EQ(screen.Text(3, 30, 19), "Zandrel High Scores");
  EXPECT_EQ(screen.Text(5, 30, 12), "ALICE COOPER");
  // "0;1;30;47" is bright black on white, that is, attribute 8 on 7.
  EXPECT_EQ(screen.At(5, 30).attribute, (TextAttribute{8, 7}));
  EXPECT_EQ(screen.Text(5, 57, 5), "1,234");
  EXPECT_EQ(screen.Text(8, 36, 3), "212");
  EXPECT_EQ(screen.Text(8, 53, 3), "BEN");
  EXPECT_EQ(screen.At(8, 53).attribute, (TextAttribute{14, 7}));
  // The high game and its slash sit at column 42 and the average follows directly at 46, giving
  // "095/007".
  EXPECT_EQ(screen.Text(12, 1, 73),
            " 1 ANN OTHER            03-06-1996       095/007       03/05       12,345");
  EXPECT_EQ(screen.Text(15, 1, 68),
            "   Zandrel              00-00-0000       000/000       00/00       0");
  EXPECT_EQ(screen.At(15, 4).attribute, (TextAttribute{8, 0}));
  EXPECT_EQ(screen.cursor(), (CursorPosition{22, 1}));
}

// The DOS door padded its fields with NULs; a damaged length byte must not carry them out.
TEST(BulletinsTest, DamagedLengthBytesPutNoNulIntoEitherBulletin) {
  std::vector<PlayerRecord> players = ThreePlayers();
  std::string damaged(players[0].bytes());
  // These offsets are each field's length byte, the same list the damaged-file test uses. 0xFF
  // claims more than any field holds.
  for (size_t length_at : {0, 26, 37, 44, 48, 52, 84}) damaged[length_at] = '\xFF';
  players[0] = PlayerRecord(damaged);
  const WinnerRecord winner{"ALICE COOPER", "1,234"};
  for (const std::string& bulletin :
       {AnsiBulletin(kFrame, players, winner), PlainBulletin(players, winner)}) {
    EXPECT_EQ(bulletin.find('\0'), std::string::npos);
  }
  // The damaged record must render exactly like the undamaged one, so each oversized length yields
  // no more than the field's own text.
  EXPECT_EQ(PlainBulletin(players, winner), PlainBulletin(ThreePlayers(), winner));
}

TEST(PlainBulletinTest, MatchesTheHandWrittenFiles) {
  EXPECT_EQ(PlainBulletin(ThreePlayers(), {"ALICE COOPER", "1,234"}),
            ReadTestData("bulletin_3_players.asc"));
  EXPECT_EQ(PlainBulletin(TwelvePlayers(), {"UnKnown", "000"}),
            ReadTestData("bulletin_12_players.asc"));
}

class WriteBulletinsTest : public ::testing::Test {
 protected:
  // The fixture has the node's two bulletin paths, three players on disk, and a winner file of
  // name and points lines ending in CR LF.
  WriteBulletinsTest() {
    fake_.door().session.node.ansi_bulletin_path = "HiRulk.ans";
    fake_.door().session.node.ascii_bulletin_path = "HiRulk.asc";
    PutPlayersOnDisk(fake_, ThreePlayers());
    fake_.WriteFile("rulkwin.dat", "ALICE COOPER\r\n1,234\r\n");
  }
  FakeDoor fake_;
};

TEST_F(WriteBulletinsTest, WritesBothBulletinsAtTheirPaths) {
  // A relative path into a subdirectory must land inside it.
  std::filesystem::create_directory(fake_.directory / "bulletins");
  fake_.door().session.node.ascii_bulletin_path = "bulletins/HiRulk.asc";
  WriteBulletins(fake_.door().session);
  EXPECT_EQ(fake_.ReadFile("bulletins/HiRulk.asc"), ReadTestData("bulletin_3_players.asc"));
  EXPECT_EQ(fake_.ReadFile("HiRulk.ans"),
            AnsiBulletin(HighScoreFrameArt(), ThreePlayers(), {"ALICE COOPER", "1,234"}));
  // Writing the bulletins leaves the player file byte for byte as it was.
  EXPECT_EQ(fake_.ReadFile("Zandrel.dat"), SerializePlayerRecords(ThreePlayers()));
}

// A path whose directory does not exist is a file error naming that path, not a configuration
// fault.
TEST_F(WriteBulletinsTest, AMissingDirectoryEndsTheDoorNamingTheFile) {
  fake_.door().session.node.ansi_bulletin_path = "no-such-dir/HiRulk.ans";
  try {
    WriteBulletins(fake_.door().session);
    FAIL() << "no error";
  } catch (const FileError& error) {
    EXPECT_NE(std::string(error.what()).find("no-such-dir/HiRulk.ans"), std::string::npos);
  }
}

// The ANSI path stays set, so this checks that the plain path's emptiness is reported too.
TEST_F(WriteBulletinsTest, AnEmptyPathIsNamedAsTheConfigurationsFault) {
  fake_.door().session.node.ascii_bulletin_path = "";
  try {
    WriteBulletins(fake_.door().session);
    FAIL() << "no error";
  } catch (const FileError& error) {
    EXPECT_STREQ(error.what(), "zandrel1.cfg: names no plain-text bulletin file");
  }
}

}  // namespace
}  // namespace zandrel
