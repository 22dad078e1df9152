#include "door/game/throw_ball.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "door/session/terminal.h"
#include "door/testing/transcript_door.h"

namespace zandrel {
namespace {

class ThrowBallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    door().session.anim_delay = 15;
    door().session.bar_delay = 65;
    door().session.node.straight_roll_allowed = true;
    StartClockWithMinutesLeft(door(), 30);  // a game's throw, with time left
  }
  Door& door() { return td.door(); }
  size_t Find(const std::string& text, size_t from = 0) { return td.transcript().find(text, from); }

  TranscriptDoor td;
};

TEST_F(ThrowBallTest, PlaceCurveRollKnockAndShowThePinsFalling) {
  td.fake.keyboard.TypeText("45");
  td.fake.random.Queue({3, 2, 1, 1});
  const Throw thrown = ThrowBall(door().session, door().game).thrown;

  EXPECT_EQ(thrown.release_column, 10);
  EXPECT_EQ(thrown.curve_stop, 34);
  EXPECT_EQ(thrown.end.row, 2);
  // Column 10, straight: 1, 2, 3, 4, 5 and 8 always; 6 on D2 = 1, 7 on D1 = 1, 9 on D3 = 2,
  // 10 on D4 = 2 - none of which these draws give.
  for (int pin = 1; pin <= 10; ++pin) {
    EXPECT_EQ(thrown.hits[pin], pin <= 5 || pin == 8 ? 1 : 0) << pin;
  }
  // In order: the ball placed, the bar filled to the straight mark, the roll, the falling pins.
  const size_t placed = Find("\x1b[22;10HO ");
  const size_t bar_full = Find("\x1b[9;34H");
  const size_t rolled = Find("\x1b[2;10HO");
  const size_t pin_one_falls = Find(ColorAt(15, 6, 5, 11) + "/");
  const size_t pin_eight_falls = Find(ColorAt(15, 6, 2, 9) + "/");
  ASSERT_NE(pin_eight_falls, std::string::npos);
  EXPECT_LT(placed, bar_full);
  EXPECT_LT(bar_full, rolled);
  EXPECT_LT(rolled, pin_one_falls);
  EXPECT_LT(pin_one_falls, pin_eight_falls);
  EXPECT_EQ(Find(ColorAt(15, 6, 3, 15) + "/"), std::string::npos) << "pin 6 stays";
}

TEST_F(ThrowBallTest, AGutterBallKnocksNothing) {
  td.fake.keyboard.TypeText("  ");
  td.fake.random.Queue({3, 2, 2, 2});
  const Throw thrown = ThrowBall(door().session, door().game).thrown;
  EXPECT_EQ(thrown.curve_stop, 26);
  EXPECT_EQ(thrown.gutter, Gutter::kLeft);
  for (int pin = 1; pin <= 10; ++pin) EXPECT_EQ(thrown.hits[pin], 0) << pin;
  EXPECT_EQ(Find("/"), std::string::npos);
}

TEST_F(ThrowBallTest, StoppingTheBarAtTheStraightMarkRollsAsTheFiveKeyDoes) {
  // From column 9: once with "5", once with a space that stops the bar on its ninth cell.
  struct Outcome {
    std::string roll;
    std::array<uint8_t, 11> hits;
  };
  const auto throw_with = [](const char* keys) {
    TranscriptDoor td;
    td.door().session.node.straight_roll_allowed = true;
    td.door().session.anim_delay = 15;
    StartClockWithMinutesLeft(td.door(), 30);
    td.fake.keyboard.TypeText(keys);
    td.fake.random.Queue({2, 1, 1, 2});
    const Throw thrown = ThrowBall(td.door().session, td.door().game).thrown;
    EXPECT_EQ(thrown.curve_stop, 34) << keys;
    const std::string& sent = td.transcript();
    return Outcome{sent.substr(sent.find("\x1b[1;0;30;43m\x1b[21;9HO")), thrown.hits};
  };
  const Outcome five = throw_with("445");
  const Outcome space = throw_with("44 abcdefgh ");
  EXPECT_EQ(five.roll, space.roll);
  EXPECT_EQ(five.hits, space.hits);
  EXPECT_EQ(five.hits[2], 1);
}

}  // namespace
}  // namespace zandrel
