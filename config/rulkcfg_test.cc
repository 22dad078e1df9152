/*
 * Runs the whole of Rulkcfg against a captured console, a scripted keyboard, and a fake clock and
 * waiter, with a fresh temporary directory for each test. Whenever ReadAnswer waits for a key, the
 * waiter's hook saves a snapshot of the screen and types the next scripted answer followed by
 * Enter. This keeps one snapshot per field, in the order the fields are asked. The tests then
 * check the written file, the cursor at each field, that each question hides the one before it,
 * and the final screen.
 */
#include "config/rulkcfg.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/questions.h"
#include "config/text_screen.h"
#include "platform/files.h"
#include "platform/program_exit.h"
#include "platform/testing/fakes.h"

namespace zandrel {
namespace {

namespace fs = std::filesystem;

// A sysop who waits for each field and then types the next answer.
class RulkcfgTest : public ::testing::Test {
 protected:
  RulkcfgTest() : console_(output_), waiter_(clock_) {
    std::string pattern = (fs::temp_directory_path() / "zandrel-rulkcfg-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
    // Keys are typed only when the waiter is called, so each snapshot shows the screen exactly as
    // the field is offered. If the script runs out of answers, Rulkcfg has asked for a field the
    // script does not cover.
    waiter_.OnWait([this] {
      if (answers_.empty()) throw std::runtime_error("Rulkcfg asked for more answers");
      screens_at_fields_.push_back(console_.screen());
      keyboard_.TypeText((answers_.front() + "\r").c_str());
      answers_.pop_front();
    });
  }
  // Removes the directory made by mkdtemp and everything written into it.
  ~RulkcfgTest() override { fs::remove_all(dir_); }

  void Run(fs::path directory) {
    RulkcfgServices services{console_, keyboard_, waiter_, clock_, directory};
    RunRulkcfg(services);
  }

  fs::path dir_;
  CapturedOutput output_;
  LocalConsole console_;
  ScriptedKeyboard keyboard_;
  FakeClock clock_;
  FakeWaiter waiter_;
  // Nine answers for eight questions, because the bulletin question has two fields. The empty
  // answers leave the locked rate and the ASCII bulletin blank.
  std::deque<std::string> answers_ = {"1", "2", "/srv/bbs/node2",          "3", "Y",
                                      "2", "",  "/srv/bbs/txt/hirulk.ans", ""};
  std::vector<ScreenModel> screens_at_fields_;
};

TEST_F(RulkcfgTest, AsksTheEightQuestionsAndWritesTheFile) {
  Run(dir_);
  EXPECT_EQ(*ReadWholeFile(dir_ / "zandrel2.cfg"),
            "COM2\r\nNO\r\n3\r\n1 /srv/bbs/node2/dorinfo1.def\r\n/srv/bbs/txt/hirulk.ans\r\n"
            "HiRulk.asc\r\nY\r\n");
  EXPECT_TRUE(answers_.empty());
  EXPECT_EQ(clock_.delays(), std::vector<int>{2000});
}

TEST_F(RulkcfgTest, EachAnswerIsTypedOnTheFirstMarkOfItsField) {
  Run(dir_);
  ASSERT_EQ(screens_at_fields_.size(), 9u);
  for (size_t i = 0; i < screens_at_fields_.size(); ++i) {
    SCOPED_TRACE(i);
    const ScreenModel& screen = screens_at_fields_[i];
    const CursorPosition at = screen.cursor();
    // The cell under the cursor must be a mark and the cell to its left must not be. This proves
    // the field starts at the first mark rather than a later one, and that the echo will use black
    // on light grey.
    EXPECT_EQ(screen.At(at.row, at.column).character, 0xB1);
    EXPECT_NE(screen.At(at.row, at.column - 1).character, 0xB1);
    EXPECT_EQ(screen.attribute(), (TextAttribute{kBlack, kLightGrey}));
  }
}

TEST_F(RulkcfgTest, EachQuestionCoversTheTextOfTheOneBefore) {
  Run(dir_);
  // Screens at the fields of the eight questions (the bulletins have two fields).
  const auto& questions = Questions();
  // Starts at the second question, since the first has nothing before it. screens_at_fields_[q] is
  // question q's first field, because only the last question has more than one field.
  for (size_t q = 1; q < questions.size(); ++q) {
    SCOPED_TRACE(q);
    const ScreenModel& screen = screens_at_fields_[q];
    // Indexed as [row][column] counted from 1, so index 0 is unused and the grid covers rows up to
    // 25 and columns up to 80.
    std::vector<std::vector<bool>> written(26, std::vector<bool>(81, false));
    for (const ScreenLine& line : questions[q].lines) {
      int column = line.column;
      for (const TextRun& run : line.runs) {
        for (size_t i = 0; i < run.text.size(); ++i) written[line.row][column++] = true;
      }
    }
    // Inside the panel's frame, what this question did not write is the empty panel.
    for (int row : {12, 14, 15, 16, 17}) {
      // The empty panel spans columns 11 to 67 on row 12 and columns 9 to 69 on the help rows. Any
      // cell there that this question did not write must be a space.
      for (int column = row == 12 ? 11 : 9; column <= (row == 12 ? 67 : 69); ++column) {
        if (written[row][column]) continue;
        EXPECT_EQ(screen.At(row, column).character, ' ') << "row " << row << " column " << column;
      }
    }
  }
}

TEST_F(RulkcfgTest, EndsWithTheScreenScrolledAwayAndTheClosingLine) {
  Run(dir_);
  const ScreenModel& screen = console_.screen();
  for (int row = 1; row < 25; ++row) {
    EXPECT_EQ(screen.Text(row, 1, 80), std::string(80, ' ')) << row;
    EXPECT_EQ(screen.At(row, 1).attribute, (TextAttribute{kLightGrey, kBlack})) << row;
  }
  EXPECT_EQ(screen.Text(25, 1, 29), "Thanks for Playing Zandrel - ");
  EXPECT_EQ(screen.At(25, 1).attribute, (TextAttribute{kLightGrey, kBlack}));
  EXPECT_EQ(screen.cursor().row, 25);
}

TEST_F(RulkcfgTest, AFileThatCannotBeWrittenStopsBeforeTheSuccessLine) {
  // The directory does not exist, so writing the file throws FileError. By then the "Writing"
  // message is on screen, but there must be no success line and no two-second delay.
  EXPECT_THROW(Run(dir_ / "missing"), FileError);
  EXPECT_EQ(output_.bytes().find("Written Successfully"), std::string::npos);
  EXPECT_NE(output_.bytes().find("with your information now..."), std::string::npos);
  EXPECT_TRUE(clock_.delays().empty());
}

}  // namespace
}  // namespace zandrel
