/*
 * Checks that separately constructed sources draw differently and that draws cover exactly their
 * inclusive range.
 */
#include "platform/random_source.h"

#include <gtest/gtest.h>

#include <vector>

namespace zandrel {
namespace {

std::vector<int> Draws(RandomSource& random, int count) {
  std::vector<int> draws;
  for (int i = 0; i < count; ++i) draws.push_back(random.Draw(1, 1000));
  return draws;
}

TEST(EntropyRandomTest, TwoSourcesMadeAtOnceDrawDifferently) {
  EntropyRandom first, second;
  // Twenty equal draws from 1 to 1000 by chance would be a one in 10^60 event.
  EXPECT_NE(Draws(first, 20), Draws(second, 20));
}

TEST(EntropyRandomTest, DrawsStayInTheirRange) {
  EntropyRandom random;
  bool seen[4] = {};
  for (int i = 0; i < 400; ++i) {
    const int draw = random.Draw(1, 3);
    ASSERT_GE(draw, 1);
    ASSERT_LE(draw, 3);
    // Index 0 stays unused; the asserts above keep the index within 1 to 3.
    seen[draw] = true;
  }
  EXPECT_TRUE(seen[1] && seen[2] && seen[3]);
}

}  // namespace
}  // namespace zandrel
