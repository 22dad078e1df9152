/*
 * Tests FlagFile in a temporary folder: one holder at a time, removal when the holder ends, and
 * breaking only a flag older than the stale age.
 */
#include "platform/flag_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "platform/files.h"

namespace zandrel {
namespace {

namespace fs = std::filesystem;
using std::chrono::hours;

class FlagFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "zandrel-flag-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(FlagFileTest, OneHolderAtATimeAndTheFlagGoesWithIt) {
  const fs::path path = dir_ / "00640001.bsy";
  {
    const FlagFile first(path, hours(12));
    ASSERT_TRUE(first.taken());
    const FlagFile second(path, hours(12));
    // A second taker while the first still holds the flag gets false and leaves the file in place.
    EXPECT_FALSE(second.taken());
    EXPECT_TRUE(fs::exists(path));
  }
  // Only the first object, which took the flag, removes it.
  EXPECT_FALSE(fs::exists(path));
}

TEST_F(FlagFileTest, AFlagOfAnotherIsLeftInPlaceUnlessItIsStale) {
  const fs::path path = dir_ / "00640001.bsy";
  std::ofstream(path) << "4242\n";
  {
    const FlagFile fresh(path, hours(12));
    EXPECT_FALSE(fresh.taken());
  }
  // A fresh flag of another process is left with its contents untouched.
  EXPECT_EQ(*ReadWholeFile(path), "4242\n");

  // Backdated 13 hours, past the 12-hour age, so the flag counts as left by a crash.
  fs::last_write_time(path, fs::file_time_type::clock::now() - hours(13));
  {
    const FlagFile after_a_crash(path, hours(12));
    EXPECT_TRUE(after_a_crash.taken());
    // The contents are now this process's number, not the old one.
    EXPECT_NE(*ReadWholeFile(path), "4242\n");
  }
  EXPECT_FALSE(fs::exists(path));
}

}  // namespace
}  // namespace zandrel
