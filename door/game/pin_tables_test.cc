// The two rule tables read as data, checked against what the game promises of them: which
// combinations knock pins, that gutter rolls knock nothing, that a pin the ball rolls over falls.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "door/game/ball_roll.h"
#include "door/game/curve_table.h"
#include "door/game/lane.h"
#include "door/game/pin_rules.h"
#include "door/testing/door_fixture.h"

namespace zandrel {
namespace {

// `table` refers to the table that FirstBallRules or SecondBallRules returns. `name` also tells
// EveryRowKnocksSomething which ball to test.
struct NamedTable {
  const char* name;
  const PinRuleTable& table;
};

std::vector<NamedTable> BothTables() {
  return {{"first ball", FirstBallRules()}, {"second ball", SecondBallRules()}};
}

// Gives every draw combination within kDrawRanges, which is 3 × 2 × 2 × 2 = 24. Index 0 stays 0.
std::vector<Draws> AllDraws() {
  std::vector<Draws> all;
  for (int d1 = 1; d1 <= 3; ++d1) {
    for (int d2 = 1; d2 <= 2; ++d2) {
      for (int d3 = 1; d3 <= 2; ++d3) {
        for (int d4 = 1; d4 <= 2; ++d4) all.push_back(Draws{0, d1, d2, d3, d4});
      }
    }
  }
  return all;
}

PinRack RackWithDown(std::initializer_list<int> pins) {
  PinRack rack;
  for (int pin : pins) rack.down[pin] = 1;
  return rack;
}

// A fresh hits array keeps the flags from this rule alone. Pins already down in the rack still
// count if the rule hits them.
std::set<int> HitPins(const PinRule& rule, const Draws& draws, const PinRack& rack) {
  std::array<uint8_t, 11> hits{};
  ApplyPinRule(rule, draws, rack, hits);
  std::set<int> hit;
  for (int pin = 1; pin <= 10; ++pin) {
    if (hits[pin]) hit.insert(pin);
  }
  return hit;
}

// Pins that were standing and are hit now.
std::set<int> NewlyDown(const PinRule& rule, const Draws& draws, const PinRack& rack) {
  std::set<int> fallen;
  for (int pin : HitPins(rule, draws, rack)) {
    // Dropping pins that were already down keeps a rule that only re-hits fallen pins from
    // counting as a knock.
    if (!rack.down[pin]) fallen.insert(pin);
  }
  return fallen;
}

// Whether some draws, with some pins still standing, knock down a standing pin.
bool KnocksAPin(const PinRule& rule, bool first_ball) {
  // `state` is a bitmask in which bit pin-1 set means that pin is down. For example, state 6 means
  // pins 2 and 3 are down. A first ball only ever meets state 0. A second ball is tried on states
  // 0 to 1022, leaving out 1023, where nothing stands.
  const int last_state = first_ball ? 0 : (1 << 10) - 2;  // never all ten down
  for (int state = 0; state <= last_state; ++state) {
    PinRack rack;
    for (int pin = 1; pin <= 10; ++pin) rack.down[pin] = (state >> (pin - 1)) & 1;
    // A rule is tried with all 24 draws in each state. The loop stops at the first newly fallen
    // pin.
    for (const Draws& draws : AllDraws()) {
      if (!NewlyDown(rule, draws, rack).empty()) return true;
    }
  }
  return false;
}

// `lane` holds the cells the planned roll passes over.
struct Roll {
  bool gutter;
  std::vector<Cell> lane;
};

// Rolls the ball with the door's own roll and notes where it went.
class Roller {
 public:
  Roller() { fake_.MakeLocal(); }

  // The throw's curve comes from CurveAt for the stop. The gutter flag is read after RollBall has
  // run on the fake door's session, and the path comes from PlanRoll on the same throw.
  Roll Of(int release_column, int curve_stop) {
    Throw thrown{
        .release_column = release_column, .curve_stop = curve_stop, .curve = CurveAt(curve_stop)};
    RollBall(fake_.door().session, thrown);
    return {thrown.InGutter(), PlanRoll(thrown).lane};
  }

 private:
  FakeDoor fake_;
};

const PinRule* Rule(const PinRuleTable& table, int column, int stop) {
  return table.Find(column, stop);
}

// Columns 3-19 and stops 26-42 give 289 combinations. A combination counts when its row exists and
// can knock a standing pin. A combination with no row adds nothing.
TEST(PinTablesTest, KnockingCombinationsAre135ForTheFirstBallAnd137ForTheSecond) {
  int first = 0, second = 0;
  for (int column = kFirstReleaseColumn; column <= kLastReleaseColumn; ++column) {
    for (int stop = kFirstCurveStop; stop <= kLastCurveStop; ++stop) {
      if (const PinRule* rule = FirstBallRules().Find(column, stop))
        first += KnocksAPin(*rule, true);
      if (const PinRule* rule = SecondBallRules().Find(column, stop)) {
        second += KnocksAPin(*rule, false);
      }
    }
  }
  EXPECT_EQ(first, 135);
  EXPECT_EQ(second, 137);
}

TEST(PinTablesTest, EveryRowKnocksSomething) {
  for (const NamedTable& t : BothTables()) {
    for (int column = kFirstReleaseColumn; column <= kLastReleaseColumn; ++column) {
      for (int stop = kFirstCurveStop; stop <= kLastCurveStop; ++stop) {
        const PinRule* rule = t.table.Find(column, stop);
        if (rule == nullptr) continue;
        // The first ball is tested only with every pin standing, and the second with every rack
        // except the empty one.
        EXPECT_TRUE(KnocksAPin(*rule, t.name == std::string("first ball")))
            << t.name << " column " << column << " stop " << stop;
      }
    }
  }
}

// Any combination whose roll ends in a gutter must have no row in either table.
TEST(PinTablesTest, RollsThatEndInAGutterHaveNoRow) {
  int gutter_rolls = 0;
  Roller roller;
  for (int column = kFirstReleaseColumn; column <= kLastReleaseColumn; ++column) {
    for (int stop = kFirstCurveStop; stop <= kLastCurveStop; ++stop) {
      if (!roller.Of(column, stop).gutter) continue;
      ++gutter_rolls;
      for (const NamedTable& t : BothTables()) {
        EXPECT_EQ(t.table.Find(column, stop), nullptr)
            << t.name << " column " << column << " stop " << stop;
      }
    }
  }
  // Strong curves from most columns leave the lane; the check must have met many of them.
  EXPECT_GT(gutter_rolls, 100);
}

// For a roll that stays on the lane, every pin whose cell lies on the rolled path must be in the
// row's always list in both tables. The row must therefore exist.
TEST(PinTablesTest, PinsOnTheRolledPathAreAlwaysKnocked) {
  int pins_on_paths = 0;
  Roller roller;
  for (int column = kFirstReleaseColumn; column <= kLastReleaseColumn; ++column) {
    for (int stop = kFirstCurveStop; stop <= kLastCurveStop; ++stop) {
      const Roll roll = roller.Of(column, stop);
      if (roll.gutter) continue;
      for (const Cell& cell : roll.lane) {
        for (int pin = 1; pin <= 10; ++pin) {
          const Cell at = PinCell(pin);
          if (at.row != cell.row || at.column != cell.column) continue;
          ++pins_on_paths;
          for (const NamedTable& t : BothTables()) {
            const PinRule* rule = t.table.Find(column, stop);
            ASSERT_NE(rule, nullptr) << t.name << " column " << column << " stop " << stop;
            EXPECT_NE(std::find(rule->always.begin(), rule->always.end(), pin), rule->always.end())
                << t.name << " column " << column << " stop " << stop << " pin " << pin;
          }
        }
      }
    }
  }
  // This count guards that paths really crossed pin cells.
  EXPECT_GT(pins_on_paths, 50);
}

// On a first ball every pin stands, so a standing or down term would always give the same answer.
// Only draw terms are allowed.
TEST(PinTablesTest, FirstBallConditionsTestTheDrawsOnly) {
  for (int column = kFirstReleaseColumn; column <= kLastReleaseColumn; ++column) {
    for (int stop = kFirstCurveStop; stop <= kLastCurveStop; ++stop) {
      const PinRule* rule = FirstBallRules().Find(column, stop);
      if (rule == nullptr) continue;
      for (const ConditionalPin& maybe : rule->also) {
        for (const auto& group : maybe.when) {
          for (const ConditionTerm& term : group) {
            EXPECT_EQ(term.kind, ConditionTerm::Kind::kDraw)
                << "column " << column << " stop " << stop << " pin " << maybe.pin;
          }
        }
      }
    }
  }
}

TEST(PinTablesTest, StraightFirstBallFromTheMiddleIsNeverAStrike) {
  const PinRule* rule = Rule(FirstBallRules(), 11, 34);
  ASSERT_NE(rule, nullptr);
  // No draw combination from column 11 at stop 34 hits all ten pins.
  for (const Draws& draws : AllDraws()) EXPECT_LT(HitPins(*rule, draws, PinRack{}).size(), 10u);
}

TEST(PinTablesTest, Column17WithStop31Or29IsAStrikeIn6Of24Draws) {
  for (int stop : {31, 29}) {
    const PinRule* rule = Rule(FirstBallRules(), 17, stop);
    ASSERT_NE(rule, nullptr);
    int strikes = 0, pins = 0;
    for (const Draws& draws : AllDraws()) {
      const size_t hit = HitPins(*rule, draws, PinRack{}).size();
      strikes += hit == 10;
      pins += static_cast<int>(hit);
    }
    // At both stops, exactly 6 of the 24 draws hit all ten pins. At stop 31 the hits over all
    // draws total 216, which is 9 × 24.
    EXPECT_EQ(strikes, 6) << "stop " << stop;
    if (stop == 31) {
      EXPECT_EQ(pins, 9 * 24) << "nine pins on average";
    }
  }
}

TEST(PinTablesTest, StraightFirstBallsBesideThePins) {
  // A straight roll from either outermost column has no row. From column 5 every draw takes pin 7
  // and nothing else.
  EXPECT_EQ(Rule(FirstBallRules(), 3, 34), nullptr);
  EXPECT_EQ(Rule(FirstBallRules(), 19, 34), nullptr);
  const PinRule* from_five = Rule(FirstBallRules(), 5, 34);
  ASSERT_NE(from_five, nullptr);
  for (const Draws& draws : AllDraws()) {
    EXPECT_EQ(HitPins(*from_five, draws, PinRack{}), std::set<int>{7});
  }
  // From column 3, stops 26 to 34 have no row either.
  for (int stop = 26; stop <= 34; ++stop) {
    EXPECT_EQ(Rule(FirstBallRules(), 3, stop), nullptr) << "stop " << stop;
  }
}

TEST(PinTablesTest, SecondBallNeedsThePinsItsConditionsName) {
  // Column 3, stop 35, after a first ball that took pin 4 and left 7, 8 and 9: only 7 falls;
  // pin 4 is hit again but was down already.
  const PinRule* rule = Rule(SecondBallRules(), 3, 35);
  ASSERT_NE(rule, nullptr);
  // Pin 4 is in the hits but not in the newly fallen, because it was down before this ball.
  const PinRack after_four = RackWithDown({4});
  for (const Draws& draws : AllDraws()) {
    EXPECT_EQ(HitPins(*rule, draws, after_four), (std::set<int>{4, 7}));
    EXPECT_EQ(NewlyDown(*rule, draws, after_four), std::set<int>{7});
  }
}

// With 8 and 9 down, pin 10 always falls and pin 7 falls only when D1 = 3. With only 8 down, pin 7
// never falls.
TEST(PinTablesTest, SecondBallTakesPin7FromColumn5OnlyWithTheBackRowGone) {
  const PinRule* rule = Rule(SecondBallRules(), 5, 42);
  ASSERT_NE(rule, nullptr);
  for (const Draws& draws : AllDraws()) {
    const std::set<int> fallen = NewlyDown(*rule, draws, RackWithDown({8, 9}));
    EXPECT_TRUE(fallen.count(10));
    EXPECT_EQ(fallen.count(7), draws[1] == 3 ? 1u : 0u);
    EXPECT_FALSE(NewlyDown(*rule, draws, RackWithDown({8})).count(7));
  }
}

TEST(PinTablesTest, SecondBallStraightFromColumn4) {
  const PinRule* rule = Rule(SecondBallRules(), 4, 34);
  ASSERT_NE(rule, nullptr);
  for (const Draws& draws : AllDraws()) {
    EXPECT_TRUE(NewlyDown(*rule, draws, RackWithDown({8})).count(7));
    // Pin 7 standing, 8 down: pin 9 falls on D4 = 1, or standing with D1 = 3.
    EXPECT_EQ(NewlyDown(*rule, draws, RackWithDown({8})).count(9),
              draws[4] == 1 || draws[1] == 3 ? 1u : 0u);
    // With 9 already down, HitPins still reports a hit on 9, but only when D4 = 1.
    EXPECT_EQ(HitPins(*rule, draws, RackWithDown({8, 9})).count(9), draws[4] == 1 ? 1u : 0u);
    // With pin 7 gone before, nothing but 7 is named.
    EXPECT_EQ(HitPins(*rule, draws, RackWithDown({7, 8})), std::set<int>{7});
  }
}

// With 1, 2 and 7 down before the ball, no draw knocks a standing pin.
TEST(PinTablesTest, SecondBallOnPinsAlreadyDownKnocksNothingNew) {
  const PinRule* rule = Rule(SecondBallRules(), 5, 34);
  ASSERT_NE(rule, nullptr);
  for (const Draws& draws : AllDraws()) {
    EXPECT_TRUE(NewlyDown(*rule, draws, RackWithDown({7, 1, 2})).empty());
  }
}

}  // namespace
}  // namespace zandrel
