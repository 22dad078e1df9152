#include "door/game/pin_action.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <vector>

#include "door/game/throw.h"
#include "door/testing/door_fixture.h"

namespace zandrel {
namespace {

// Gives queued values and notes every range asked for.
class RecordingRandom : public RandomSource {
 public:
  int Draw(int low, int high) override {
    calls.push_back("draw " + std::to_string(low) + "-" + std::to_string(high));
    const int value = values.empty() ? low : values.front();
    if (!values.empty()) values.pop_front();
    return value;
  }
  std::deque<int> values;
  std::vector<std::string> calls;
};

class PinActionTest : public ::testing::Test {
 protected:
  PinActionTest()
      : door_(DoorServices{fake.console, fake.keyboard, fake.clock, fake.speaker, random, fake.line,
                           fake.waiter, fake.directory}) {}

  std::set<int> Hits(int ball_no, int column, int stop, std::initializer_list<int> draws,
                     std::initializer_list<int> down = {}) {
    PinRack rack;
    for (int pin : down) rack.down[pin] = 1;
    Throw thrown{.release_column = column, .curve_stop = stop};
    random.values.assign(draws);
    random.calls.clear();
    PinAction(door_.session, ball_no, rack, thrown);
    std::set<int> hits;
    for (int pin = 1; pin <= 10; ++pin) {
      if (thrown.hits[pin]) hits.insert(pin);
    }
    return hits;
  }

  const std::vector<std::string> kFourDraws = {"draw 1-3", "draw 1-2", "draw 1-2", "draw 1-2"};
  FakeDoor fake;
  RecordingRandom random;
  Door door_;
};

TEST_F(PinActionTest, DrawsFourTimesOnEveryCall) {
  // A rule that reads the draws, a combination without a rule, a ball with no table.
  Hits(1, 11, 34, {3, 2, 1, 1});
  EXPECT_EQ(random.calls, kFourDraws);
  EXPECT_TRUE(Hits(1, 3, 26, {}).empty());
  EXPECT_EQ(random.calls, kFourDraws);
  EXPECT_TRUE(Hits(3, 11, 34, {}).empty());
  EXPECT_EQ(random.calls, kFourDraws);
}

TEST_F(PinActionTest, TheDrawsDecideInTheirOrder) {
  // Column 11, straight: 4 on D4 = 1, 6 on D2 = 2, 7 on D1 = 3 and D4 = 1, 8 on D3 = 2,
  // 10 on D1 = 3 and D3 = 1.
  EXPECT_EQ(Hits(1, 11, 34, {3, 2, 1, 1}), (std::set<int>{1, 2, 3, 4, 5, 6, 7, 9, 10}));
  EXPECT_EQ(Hits(1, 11, 34, {1, 1, 2, 2}), (std::set<int>{1, 2, 3, 5, 8, 9}));
}

TEST_F(PinActionTest, TheSecondBallReadsTheSecondTableAndThePinsLeft) {
  // Column 3, stop 35: the first ball's rule knocks 8 on D3 = 2 and 9 on D1 = 3.
  EXPECT_EQ(Hits(1, 3, 35, {3, 1, 2, 1}), (std::set<int>{4, 7, 8, 9}));
  // The second ball's needs pin 4 standing for 8 and 9.
  EXPECT_EQ(Hits(2, 3, 35, {3, 1, 2, 1}, {4}), (std::set<int>{4, 7}));
  EXPECT_EQ(Hits(2, 3, 35, {3, 1, 2, 1}, {7}), (std::set<int>{4, 7, 8, 9}));
  EXPECT_EQ(Hits(2, 3, 35, {3, 1, 2, 2}, {7}), (std::set<int>{4, 7, 8}));
}

TEST_F(PinActionTest, HitFlagsAreOnlyEverSet) {
  Throw thrown{.release_column = 5, .curve_stop = 34};
  thrown.hits[10] = 1;
  PinAction(door_.session, 1, PinRack{}, thrown);
  EXPECT_EQ(thrown.hits[7], 1);
  EXPECT_EQ(thrown.hits[10], 1);
}

}  // namespace
}  // namespace zandrel
