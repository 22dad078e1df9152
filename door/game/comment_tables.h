#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

namespace zandrel {

// One line of a remark. Line i of a comment (from 0) goes to row 8 + i, in the message box;
// "{first}" in the text stands for the caller's first name.
struct CommentLine {
  std::string_view text;  // empty: the comment has no such line
  int foreground = 15;
  int column = 50;
};
using Comment = std::array<CommentLine, 3>;

// A set of small numbers 0-15 (pin numbers, pin counts) as bits.
using SmallSet = uint16_t;
constexpr SmallSet Set(std::initializer_list<int> members) {
  SmallSet set = 0;
  for (int m : members) set |= static_cast<SmallSet>(1u << m);
  return set;
}
constexpr SmallSet kAnyCount = Set({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});

enum class FlagTest { kAny, kSet, kClear };
// What showing a comment does to the split flags that carry a first ball to the second.
enum class SplitEffect { kNone, kSetSplit, kSetToughSplit, kClearSplit, kClearToughSplit };

// A first-ball remark holds when the ball knocked one of `pins_down` pins, went into a gutter
// if `in_gutter`, left all pins of one of the `standing` sets (when any is given), and follows
// a run of strikes in the frames before whose length (counted up to 2) lies in `strikes_before`.
struct FirstBallRemark {
  SmallSet pins_down = kAnyCount;
  bool in_gutter = false;
  std::array<SmallSet, 4> standing{};
  SmallSet strikes_before = Set({0, 1, 2});
  Comment comment;
  SplitEffect effect = SplitEffect::kNone;
};

// A second-ball remark holds when the frame is (or is not) a spare, its first ball knocked one of
// `first_ball` pins, one of `left` pins still stand, and the split flags pass their tests.
struct SecondBallRemark {
  bool spare = false;
  SmallSet first_ball = kAnyCount;
  SmallSet left = kAnyCount;
  FlagTest split = FlagTest::kAny;
  FlagTest tough_split = FlagTest::kAny;
  Comment comment;
  SplitEffect effect = SplitEffect::kNone;
};

// A remark on the frame as a whole, after the ball remark of ball `ball_no` of frame `frame_no`,
// when that frame is a spare or a strike if asked.
struct FrameRemark {
  int ball_no;
  int frame_no;
  bool needs_spare = false;
  bool needs_strike = false;
  Comment comment;
};

// Each list is tried in order; the first remark that holds is the one shown.
std::span<const FirstBallRemark> FirstBallRemarks();
std::span<const SecondBallRemark> SecondBallRemarks();
std::span<const FrameRemark> FrameRemarks();

}  // namespace zandrel
