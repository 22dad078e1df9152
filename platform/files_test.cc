#include "platform/files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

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

// Files this process writes stop growing at `bytes` while the object lives: a write beyond
// fails as on a full disk (EFBIG instead of the SIGXFSZ signal). Root is held to it too.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &saved_), 0);
    previous_handler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, previous_handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  sighandler_t previous_handler_ = SIG_DFL;
};

std::vector<std::string> FileNames(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(FilesTest, ReplaceFileSwapsInTheNewContentsAndLeavesNoTemporary) {
  const fs::path file = dir_ / "Zandrel.dat";
  ReplaceFile(file, "old");
  EXPECT_EQ(*ReadWholeFile(file), "old");
  ReplaceFile(file, "new contents");
  EXPECT_EQ(*ReadWholeFile(file), "new contents");
  EXPECT_EQ(FileNames(dir_), std::vector<std::string>{"Zandrel.dat"});
}

TEST_F(FilesTest, ReplaceFileTakesANameInTheWorkingDirectory) {
  const fs::path was = fs::current_path();
  fs::current_path(dir_);
  EXPECT_NO_THROW(ReplaceFile("rulkwin.dat", "The Champion\r\n"));
  fs::current_path(was);
  EXPECT_EQ(*ReadWholeFile(dir_ / "rulkwin.dat"), "The Champion\r\n");
}

TEST_F(FilesTest, ReplaceFileLeavesTheOldFileWhenItCannotWrite) {
  const fs::path file = dir_ / "Zandrel.dat";
  ReplaceFile(file, "old");
  {
    // Room for a few bytes of the new file only: the writing stops part-way.
    const FileSizeLimit disk_fills(5);
    EXPECT_THROW(ReplaceFile(file, "new contents, longer than the room"), FileError);
  }
  EXPECT_EQ(*ReadWholeFile(file), "old");
  EXPECT_EQ(FileNames(dir_), std::vector<std::string>{"Zandrel.dat"});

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
