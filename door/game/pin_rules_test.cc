/*
 * Tests the condition parser, the rule table and the hit flags. Each parsed condition is checked
 * by writing it back through `Written`, which prints the "or" of "and" groups in a fixed form.
 * Conditions and rows that do not read must throw `std::invalid_argument`, and a bad row's message
 * must name its release column. `Holds` and `ApplyPinRule` are tried against hand-made draws and
 * down flags.
 */
#include "door/game/pin_rules.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace zandrel {
namespace {

using Kind = ConditionTerm::Kind;

// A condition written back in a fixed form: groups joined by " | ", terms by " & ".
std::string Written(const Condition& condition) {
  // Groups are joined by " | " and terms by " & ", with no parentheses. For example, {{7 standing,
  // 8 down}, {D1 = 3}} prints as "7s & 8d | D1=3". Because of this, a parenthesised "or" inside an
  // "and" shows up spread over two groups.
  std::string text;
  for (const auto& group : condition) {
    if (!text.empty()) text += " | ";
    std::string all;
    for (const ConditionTerm& term : group) {
      if (!all.empty()) all += " & ";
      switch (term.kind) {
        case Kind::kDraw:
          all += "D" + std::to_string(term.subject) + "=" + std::to_string(term.value);
          break;
        case Kind::kStanding:
          all += std::to_string(term.subject) + "s";
          break;
        case Kind::kDown:
          all += std::to_string(term.subject) + "d";
          break;
      }
    }
    text += all;
  }
  return text;
}

// The cases show that "and" binds closer than "or", and that parentheses around an "or" are
// multiplied out. "(4 standing or 2 standing) and D3 = 1" becomes two groups, each ending in D3=1.
// Surrounding spaces are ignored.
TEST(PinRulesTest, ConditionsReadWithAndBindingCloserThanOr) {
  struct {
    const char* text;
    const char* read;
  } cases[] = {
      {"D3 = 2", "D3=2"},
      {"4 standing", "4s"},
      {"8 down", "8d"},
      {"D1 = 3 and D2 = 2 and D4 = 1", "D1=3 & D2=2 & D4=1"},
      {"D4 = 2 or D1 = 1", "D4=2 | D1=1"},
      {"6 standing or 3 standing and D2 = 1", "6s | 3s & D2=1"},
      {"6 standing or (3 standing and D2 = 1)", "6s | 3s & D2=1"},
      {"(7 standing and 8 down and D4 = 1) or (7 standing and 8 down and 9 standing and D1 = 3)",
       "7s & 8d & D4=1 | 7s & 8d & 9s & D1=3"},
      {"(4 standing or 2 standing) and D3 = 1", "4s & D3=1 | 2s & D3=1"},
      {"  10 standing  ", "10s"},
  };
  for (const auto& c : cases) EXPECT_EQ(Written(ParseCondition(c.text)), c.read) << c.text;
}

TEST(PinRulesTest, MalformedConditionsAreRefused) {
  for (const char* text :
       {"", "D5 = 1", "D1 = 4", "D2 = 3", "D1 = 0", "11 standing", "0 down", "4 fallen", "4",
        "D3 2", "(4 standing", "4 standing)", "4 standing and", "or 4 standing",
        "4 standing or or 5 down", "4 standing; 5 down", "D3 = 2 D4 = 1"}) {
    // The refused inputs include draws outside kDrawRanges (D1 = 4, D2 = 3, D1 = 0), pins outside
    // 1-10, a bare number, an unknown word, unbalanced parentheses, dangling or doubled operators,
    // the ";" that only a row's text may use, and two terms with no operator between them.
    EXPECT_THROW(ParseCondition(text), std::invalid_argument) << text;
  }
}

TEST(PinRulesTest, ConditionsHoldOnTheDrawsAndTheDownFlags) {
  // Only pin 8 is down, so 7 and 9 stand. The draws are D1 = 3, D2 = 1, D3 = 2 and D4 = 1, and
  // index 0 is unused.
  PinRack rack;
  rack.down[8] = 1;
  const Draws draws{0, 3, 1, 2, 1};
  struct {
    const char* text;
    bool holds;
  } cases[] = {
      {"D1 = 3", true},
      {"D1 = 2", false},
      {"8 down", true},
      {"8 standing", false},
      {"7 standing", true},
      {"7 down", false},
      {"D2 = 1 and D3 = 2", true},
      {"D2 = 1 and D3 = 1", false},
      {"D3 = 1 or 8 down", true},
      {"(7 standing and 8 down and D4 = 2) or (9 down and D1 = 3)", false},
  };
  // In the last case, the first group fails on D4 = 1 and the second fails because pin 9 stands,
  // so the whole condition is false.
  for (const auto& c : cases)
    EXPECT_EQ(Holds(ParseCondition(c.text), draws, rack), c.holds) << c.text;
}

TEST(PinRulesTest, RowsAreLookedUpByEveryCurveStopTheyName) {
  const PinRuleText rows[] = {
      {3, "35, 36", "4, 7", "8: D3 = 2; 9: D1 = 3"},
      {4, "34", "", "7: D3 = 2"},
      {19, "42", "10", ""},
  };
  // The row "35, 36" must give the same rule at both stops. A stop that no row names for a column
  // gives null.
  const PinRuleTable table(rows);
  for (int stop : {35, 36}) {
    const PinRule* rule = table.Find(3, stop);
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->always, (std::vector<int>{4, 7}));
    ASSERT_EQ(rule->also.size(), 2u);
    EXPECT_EQ(rule->also[1].pin, 9);
    EXPECT_EQ(Written(rule->also[1].when), "D1=3");
  }
  ASSERT_NE(table.Find(4, 34), nullptr);
  EXPECT_TRUE(table.Find(4, 34)->always.empty());
  ASSERT_NE(table.Find(19, 42), nullptr);
  EXPECT_TRUE(table.Find(19, 42)->also.empty());
  EXPECT_EQ(table.Find(3, 34), nullptr);
  EXPECT_EQ(table.Find(4, 35), nullptr);
  // Outside the lane and the bar there is nothing to find.
  EXPECT_EQ(table.Find(2, 35), nullptr);
  EXPECT_EQ(table.Find(20, 42), nullptr);
  EXPECT_EQ(table.Find(3, 43), nullptr);
}

TEST(PinRulesTest, BadRowsAreRefusedNamingTheRow) {
  // In each pair the first row is the bad one, except the first pair, where two rows for column 3
  // both claim stop 35. The refusals cover a pin 11, a stop of 25, a column of 2, an empty stop
  // list, a missing ":", a trailing ";" and a ";" in the always list.
  const PinRuleText bad[][2] = {
      {{3, "35", "4", ""}, {3, "36, 35", "7", ""}},  // two rows for one stop
      {{3, "35", "4, 11", ""}, {4, "35", "", ""}},
      {{3, "25", "4", ""}, {4, "35", "", ""}},
      {{2, "35", "4", ""}, {4, "35", "", ""}},
      {{3, "", "4", ""}, {4, "35", "", ""}},
      {{3, "35", "4", "8 D3 = 2"}, {4, "35", "", ""}},
      {{3, "35", "4", "8: D3 = 2;"}, {4, "35", "", ""}},
      {{3, "35", "4; 5", ""}, {4, "35", "", ""}},
  };
  for (const auto& rows : bad) {
    try {
      PinRuleTable table(rows);
      ADD_FAILURE() << "accepted " << rows[0].curve_stops << " / " << rows[0].always << " / "
                    << rows[0].also_when;
    } catch (const std::invalid_argument& error) {
      // Every bad first row has its own column in the message, such as "release column 3".
      const std::string row = "release column " + std::to_string(rows[0].release_column);
      EXPECT_NE(std::string(error.what()).find(row), std::string::npos) << error.what();
    }
  }
}

TEST(PinRulesTest, ARuleSetsHitFlagsAndNeverClearsThem) {
  // Pin 7's condition needs pin 4 standing, and pin 4 is marked down below, so 7 stays unhit. Pin
  // 9 falls because D3 = 1.
  const PinRuleText rows[] = {{9, "34", "2, 4", "7: 4 standing and D1 = 1; 9: D3 = 1"}};
  const PinRuleTable table(rows);
  PinRack rack;
  std::array<uint8_t, 11> hits{};
  hits[10] = 1;
  rack.down[4] = 1;
  // The expected hits are 2 and 4 (always, even though 4 is already down), 9 (by condition) and
  // 10. Pin 10 was set before the call and is left set.
  ApplyPinRule(*table.Find(9, 34), Draws{0, 1, 1, 1, 1}, rack, hits);
  for (int pin = 1; pin <= 10; ++pin) {
    EXPECT_EQ(hits[pin], pin == 2 || pin == 4 || pin == 9 || pin == 10 ? 1 : 0) << pin;
  }
}

}  // namespace
}  // namespace zandrel
