/*
 * Tests the make-up calendar against a transcript door, comparing the screen writes derived from
 * the transcript with lists built by the helpers here. Each expected write reads as row;column,
 * then colours, then text. Keys are typed ahead through the fake keyboard or line before
 * ChooseMakeUpDay runs.
 */
#include "door/records/make_up_calendar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "door/session/terminal.h"
#include "door/testing/screen_writes.h"
#include "door/testing/transcript_door.h"

namespace zandrel {
namespace {

const std::string kLine = "\xC4";
const std::string kField = "\xB1\xB1";
const std::string kEntryColor = "\x1b[0;1;37;47m";

std::string Repeated(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// The writes of a note shown at row 22 and taken away after its 2500 ms.
std::vector<std::string> Note(int column, const std::string& text) {
  // The <2500> after the note text marks where the note's wait falls; the edge then comes back
  // with one byte per note character, and the answer field is redrawn.
  return {"22;" + std::to_string(column) + " 4/7 " + text + "<2500>",
          "22;" + std::to_string(column) + " 0/7 " + Repeated(kLine, text.size()),
          "19;72 15/7 " + kField};
}

// The echo of each key of an entry: the whole entry so far, in the answer field.
std::string Echoes(const std::string& entry) {
  std::string echoes;
  for (size_t typed = 1; typed <= entry.size(); ++typed) {
    // For an entry of 12, the echoes are the field move with 1, then the field move with 12.
    echoes += kEntryColor + "\x1b[19;72H" + entry.substr(0, typed);
  }
  return echoes;
}

// The three prompt lines, at rows 15 to 17, column 60, in black on grey.
const std::vector<std::string> kAskForDate = {
    "15;60 0/7 Please select a ", "16;60 0/7 Date to make up ", "17;60 0/7 and Press Enter."};

class MakeUpCalendarTest : public ::testing::Test {
 protected:
  // The fixture's clock stands on the fifth of the third month.
  MakeUpCalendarTest() { transcript_.fake.clock.Set(LocalTime{1996, 3, 5, 20, 0, 0, 0}); }

  Door& door() { return transcript_.door(); }
  void Type(const char* keys) { transcript_.fake.keyboard.TypeText(keys); }
  void OnThe(int day) { transcript_.fake.clock.Set(LocalTime{1996, 3, day, 20, 0, 0, 0}); }
  std::vector<std::string> Writes() { return ScreenWrites(transcript_.transcript()); }

  // The writes after the heading and the calendar, from the first key on.
  std::vector<std::string> WritesAfterCalendar(int days_shown) {
    std::vector<std::string> writes = Writes();
    // Two writes precede the days: the month heading and the colour set at the answer field.
    writes.erase(writes.begin(), writes.begin() + 2 + days_shown);
    return writes;
  }

  TranscriptDoor transcript_;
};

TEST_F(MakeUpCalendarTest, FifthOfTheMonthWithTwoDaysOpen) {
  door().records.days_text = "XOXOX" + std::string(26, 'O');
  Type("M2\r");
  EXPECT_EQ(ChooseMakeUpDay(door().session, door().records).day, 2);

  // The played days 1, 3 and 5 are expected in attribute 8; the open days 2 and 4 in attribute 15.
  std::vector<std::string> expected = {
      "12;60 0/7 March ", "19;72 15/7 ",  "16;28 8/7 1", "16;31 15/7 2",
      "16;34 8/7 3",      "16;37 15/7 4", "16;40 8/7 5",
  };
  expected.insert(expected.end(), kAskForDate.begin(), kAskForDate.end());
  // The echo of the typed 2 is expected inside the last prompt write.
  expected.back() += Echoes("2");
  EXPECT_EQ(Writes(), expected);
  EXPECT_EQ(door().records.days_text, "XXXOX" + std::string(26, 'O'));
  EXPECT_TRUE(door().records.make_up_mode);
  EXPECT_TRUE(door().records.known_player);
  EXPECT_EQ(door().records.make_up_count, 1);
}

TEST_F(MakeUpCalendarTest, QuitLeavesEverythingAsItWas) {
  door().records.days_text = "XOXOX";
  // The x is neither M nor Q and is passed over; Q then ends the choice with nothing written after
  // the calendar.
  Type("xQ");
  EXPECT_EQ(ChooseMakeUpDay(door().session, door().records).day, std::nullopt);
  EXPECT_EQ(door().records.days_text, "XOXOX");
  EXPECT_FALSE(door().records.make_up_mode);
  EXPECT_EQ(door().records.make_up_count, 0);
  EXPECT_EQ(WritesAfterCalendar(5), std::vector<std::string>{});
}

TEST_F(MakeUpCalendarTest, InvalidDatesAskAgain) {
  // Zero, 32 and 6 (past today, the fifth) fail the number checks; the empty, letter and negative
  // entries are expected to be refused too, each followed by an accepted 4.
  for (const std::string entry : {"0", "32", "6", "AB", "", "-2"}) {
    SCOPED_TRACE(entry);
    transcript_.ClearTranscript();
    // Each entry starts from fresh records and an empty transcript, so the make-up count does not
    // carry over.
    door().records = RecordsState{};
    door().records.days_text = "XOXOX";
    Type("M");
    Type((entry + "\r4\r").c_str());
    EXPECT_EQ(ChooseMakeUpDay(door().session, door().records).day, 4);

    std::vector<std::string> expected = kAskForDate;
    expected.back() += Echoes(entry);
    for (const std::string& w : Note(40, " Invalid Date. Try again. ")) expected.push_back(w);
    expected.insert(expected.end(), kAskForDate.begin(), kAskForDate.end());
    expected.back() += Echoes("4");
    EXPECT_EQ(WritesAfterCalendar(5), expected);
    EXPECT_EQ(door().records.days_text, "XOXXX");
  }
}

TEST_F(MakeUpCalendarTest, PlayedDayIsRefused) {
  door().records.days_text = "XOXOX";
  // Day 3 is flagged X, so its refusal is followed by the accepted day 2.
  Type("M3\r2\r");
  EXPECT_EQ(ChooseMakeUpDay(door().session, door().records).day, 2);
  std::vector<std::string> expected = kAskForDate;
  expected.back() += Echoes("3");
  for (const std::string& w : Note(40, " That day has been played! ")) expected.push_back(w);
  expected.insert(expected.end(), kAskForDate.begin(), kAskForDate.end());
  expected.back() += Echoes("2");
  EXPECT_EQ(WritesAfterCalendar(5), expected);
  EXPECT_EQ(door().records.days_text, "XXXOX");
}

TEST_F(MakeUpCalendarTest, NothingToMakeUp) {
  // Open flags after today do not count: days 1 to 5 are all played.
  door().records.days_text = "XXXXXOOOO";
  Type("M");
  EXPECT_EQ(ChooseMakeUpDay(door().session, door().records).day, std::nullopt);
  EXPECT_EQ(WritesAfterCalendar(5), Note(40, " You have none to make up! "));
  EXPECT_EQ(door().records.make_up_count, 0);
  EXPECT_FALSE(door().records.make_up_mode);
}

TEST_F(MakeUpCalendarTest, FourthDayOfTheVisitIsRefused) {
  door().records.days_text = "XOOOX";
  // A count already at kMakeUpDaysPerVisit refuses at once, with the longer note at column 35.
  door().records.make_up_count = 3;
  Type("M");
  EXPECT_EQ(ChooseMakeUpDay(door().session, door().records).day, std::nullopt);
  EXPECT_EQ(WritesAfterCalendar(5), Note(35, " Sorry only 3 make-up games per day! "));
  EXPECT_EQ(door().records.days_text, "XOOOX");
}

TEST_F(MakeUpCalendarTest, OnTheThirtyFirstTheCalendarStopsAtThirtyButDayThirtyOneCounts) {
  OnThe(31);
  door().records.days_text = std::string(30, 'X');
  Type("M31\r");
  ChooseMakeUpDay(door().session, door().records);
  const std::vector<std::string> writes = Writes();
  ASSERT_GE(writes.size(), 32u);
  // Day 9 ends the first run at column 52 and day 10 sits at 54; days 11 and 21 start rows 18 and
  // 20 at column 27.
  EXPECT_EQ(writes[2 + 8], "16;52 8/7 9");
  EXPECT_EQ(writes[2 + 9], "16;54 8/7 10");
  EXPECT_EQ(writes[2 + 10], "18;27 8/7 11");
  EXPECT_EQ(writes[2 + 19], "18;54 8/7 20");
  EXPECT_EQ(writes[2 + 20], "20;27 8/7 21");
  EXPECT_EQ(writes[2 + 29], "20;54 8/7 30");
  // The prompt follows day 30 directly: no cell is written for day 31.
  EXPECT_EQ(writes[2 + 30], kAskForDate[0]);
  // Flags that stop short of the day are lengthened so that the chosen day is kept.
  EXPECT_EQ(door().records.days_text, std::string(30, 'X') + "X");
}

TEST_F(MakeUpCalendarTest, BackspaceTakesBackTheLastCharacter) {
  door().records.days_text = "XOXOX";
  // The first backspace, with nothing typed, sends nothing; the second takes back the 5 before the
  // 2.
  Type("M\b5\b2\r");
  ChooseMakeUpDay(door().session, door().records);
  const std::string entry_writes = WritesAfterCalendar(5).back();
  EXPECT_EQ(entry_writes, "17;60 0/7 and Press Enter." + kEntryColor + "\x1b[19;72H5" +
                              "\x1b[19;72H\b" + kEntryColor + " \xB1" + kEntryColor +
                              "\x1b[19;72H2");
  EXPECT_EQ(door().records.days_text, "XXXOX");
}

TEST_F(MakeUpCalendarTest, ControlCharactersFromTheCallerAreShownNotObeyed) {
  transcript_.OpenLine();
  door().records.days_text = "XOXOX";
  // Typed on the line are an escape sequence that would clear the screen and a bell.
  transcript_.fake.line.Type("M\x1b[2J\a");
  transcript_.fake.line.Type("\r2\r");
  ChooseMakeUpDay(door().session, door().records);
  const std::string sent = transcript_.transcript();
  // The echo shows both in caret notation, and neither raw sequence appears anywhere in what was
  // sent.
  EXPECT_NE(sent.find("\x1b[19;72H^[[2J^G"), std::string::npos);
  EXPECT_EQ(sent.find("\x1b[2J"), std::string::npos);
  EXPECT_EQ(sent.find('\a'), std::string::npos);
  EXPECT_EQ(door().records.days_text, "XXXOX");
}

}  // namespace
}  // namespace zandrel
