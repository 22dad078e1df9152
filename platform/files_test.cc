#include "platform/files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "platform/program_exit.h"

namespace zandrel {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "zandrel-files-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(FilesTest, FindsAFileWithoutRegardToCase) {
  std::ofstream(dir_ / "DORINFO1.DEF") << "x";
  EXPECT_EQ(ResolveNoCase(dir_, "dorinfo1.def"), dir_ / "DORINFO1.DEF");
  EXPECT_EQ(ResolveNoCase(dir_, "missing.txt"), dir_ / "missing.txt");
  fs::create_directory(dir_ / "BBS");
  std::ofstream(dir_ / "BBS" / "Door.Sys") << "x";
  EXPECT_EQ(ResolveNoCase(dir_, "BBS/door.sys"), dir_ / "BBS" / "Door.Sys");
}

TEST_F(FilesTest, ReplaceFileLeavesTheOldFileWhenItCannotWrite) {
  const fs::path file = dir_ / "Zandrel.dat";
  ReplaceFile(file, "old");
  EXPECT_EQ(*ReadWholeFile(file), "old");
  ReplaceFile(file, "new contents");
  EXPECT_EQ(*ReadWholeFile(file), "new contents");
  for (const auto& entry : fs::directory_iterator(dir_)) {
    EXPECT_EQ(entry.path().filename(), "Zandrel.dat") << "no temporary file is left";
  }
  EXPECT_THROW(ReplaceFile(dir_ / "no-such-dir" / "x", "y"), FileError);
}

TEST_F(FilesTest, AppendCreatesAndExtends) {
  const fs::path log = dir_ / "zandrel.log";
  EXPECT_TRUE(AppendToFile(log, "a\r\n"));
  EXPECT_TRUE(AppendToFile(log, "b\r\n"));
  EXPECT_EQ(*ReadWholeFile(log), "a\r\nb\r\n");
  EXPECT_FALSE(AppendToFile(dir_ / "no-such-dir" / "log", "x"));
}

}  // namespace
}  // namespace zandrel
