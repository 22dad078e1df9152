/*
 * Runs sequences of looks through fresh guards, checking Typed's last answer against flooded(),
 * then checks how a rest ends.
 */
#include "door/line/flood_guard.h"

#include <gtest/gtest.h>

#include <vector>

namespace zandrel {
namespace {

struct Look {
  int64_t at;    // milliseconds
  size_t bytes;  // the caller's bytes found
};

struct Case {
  const char* name;
  std::vector<Look> looks;
  bool typing;  // the last look is still typing
};

TEST(FloodGuardTest, TypingAndFloods) {
  const Case cases[] = {
      {"a key at a time", {{0, 1}, {100, 3}, {200, 1}}, true},
      {"a pasted line", {{0, FloodGuard::kBurstBytes}}, true},
      {"more than a burst at once", {{0, FloodGuard::kBurstBytes + 1}}, false},
      {"a burst, then keys at once", {{0, FloodGuard::kBurstBytes}, {10, 8}}, false},
      {"a burst, then keys a second later",
       {{0, FloodGuard::kBurstBytes}, {1000, FloodGuard::kBytesPerSecond}},
       true},
      {"auto-repeat of a cursor key for a minute", {}, true},
  };
  for (const Case& c : cases) {
    FloodGuard guard;
    std::vector<Look> looks = c.looks;
    if (looks.empty()) {
      // Three bytes every 33 ms is about 91 bytes a second, well under the refill rate.
      for (int64_t t = 0; t < 60000; t += 33) looks.push_back({t, 3});
    }
    bool typing = true;
    for (const Look& look : looks) typing = guard.Typed(look.at, look.bytes);
    EXPECT_EQ(typing, c.typing) << c.name;
    EXPECT_EQ(guard.flooded(), !c.typing) << c.name;
  }
}

TEST(FloodGuardTest, ARestEndsOnTimeOrWhenTheClockGoesBack) {
  FloodGuard guard;
  guard.Rest(1000);
  EXPECT_FALSE(guard.MayLook(1000));
  // 40 ms of the rest remain at 1010; a shorter timeout of 5 wins.
  EXPECT_EQ(guard.WaitWithin(1010, 60000), FloodGuard::kRestMilliseconds - 10);
  EXPECT_EQ(guard.WaitWithin(1010, 5), 5);
  EXPECT_FALSE(guard.MayLook(1000 + FloodGuard::kRestMilliseconds - 1));
  EXPECT_TRUE(guard.MayLook(1000 + FloodGuard::kRestMilliseconds));
  EXPECT_EQ(guard.WaitWithin(1100, 60000), 60000);

  guard.Rest(5000);
  // A clock at 4000, behind the rest's start at 5000, ends the rest.
  EXPECT_TRUE(guard.MayLook(4000)) << "an hour back at the change from summer time";
}

}  // namespace
}  // namespace zandrel
