/*
 * Tests the file helpers against real files, each test in its own new temporary folder: case-blind
 * lookup, replacement, appends, exclusive creation, links, special files, leftover temporaries and
 * the writers' lock. A full disk is imitated by lowering this process's file size limit through
 * FileSizeLimit, so the failure paths run with no real full disk. FakeClock records each delay the
 * lock asks for, so the lock test counts its retries through the clock's delay record.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/program_exit.h"
#include "platform/testing/fakes.h"

namespace zandrel {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
 protected:
  // mkdtemp replaces the XXXXXX in place and creates the folder, so every test starts with an
  // empty folder of its own; the FileNames checks rely on that.
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "zandrel-files-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
  }
  // remove_all also takes away the links, FIFOs and folders the tests leave.
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(FilesTest, FindsAFileWithoutRegardToCase) {
  std::ofstream(dir_ / "DORINFO1.DEF") << "x";
  EXPECT_EQ(ResolveNoCase(dir_, "dorinfo1.def"), dir_ / "DORINFO1.DEF");
  EXPECT_EQ(ResolveNoCase(dir_, "missing.txt"), dir_ / "missing.txt");
  fs::create_directory(dir_ / "BBS");
  std::ofstream(dir_ / "BBS" / "Door.Sys") << "x";
  // A name with a folder part is resolved too, the folder given in its exact case.
  EXPECT_EQ(ResolveNoCase(dir_, "BBS/door.sys"), dir_ / "BBS" / "Door.Sys");
}

// Files this process writes stop growing at `bytes` while the object lives: a write beyond
// fails as on a full disk (EFBIG instead of the SIGXFSZ signal). Root is held to it too.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &saved_), 0);
    previous_handler_ = signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered; the hard limit stays, so the destructor can raise it back.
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

// Sorted, so the expected vectors do not depend on the order the directory lists its entries.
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
  // Only the file remains: the temporary was renamed into place, not left beside it.
  EXPECT_EQ(FileNames(dir_), std::vector<std::string>{"Zandrel.dat"});
}

TEST_F(FilesTest, ReplaceFileTakesANameInTheWorkingDirectory) {
  const fs::path was = fs::current_path();
  fs::current_path(dir_);
  EXPECT_NO_THROW(ReplaceFile("rulkwin.dat", "The Champion\r\n"));
  // The working directory is restored before the check, so later tests start where they expect.
  fs::current_path(was);
  EXPECT_EQ(*ReadWholeFile(dir_ / "rulkwin.dat"), "The Champion\r\n");
}

TEST_F(FilesTest, ReplaceFileLeavesTheOldFileWhenItCannotWrite) {
  const fs::path file = dir_ / "Zandrel.dat";
  ReplaceFile(file, "old");
  {
    // Room for a few bytes of the new file only: the writing stops part-way.
    const FileSizeLimit disk_fills(5);
    // The new contents are 34 bytes, so the temporary stops at 5 and the write fails part-way.
    EXPECT_THROW(ReplaceFile(file, "new contents, longer than the room"), FileError);
  }
  EXPECT_EQ(*ReadWholeFile(file), "old");
  // No temporary is left behind after the failed replacement.
  EXPECT_EQ(FileNames(dir_), std::vector<std::string>{"Zandrel.dat"});

  EXPECT_THROW(ReplaceFile(dir_ / "no-such-dir" / "x", "y"), FileError);
}

TEST_F(FilesTest, AppendCreatesAndExtends) {
  const fs::path log = dir_ / "zandrel.log";
  EXPECT_TRUE(AppendToFile(log, "a\r\n"));
  EXPECT_TRUE(AppendToFile(log, "b\r\n"));
  EXPECT_EQ(*ReadWholeFile(log), "a\r\nb\r\n");
  // A missing folder is reported as false, not thrown.
  EXPECT_FALSE(AppendToFile(dir_ / "no-such-dir" / "log", "x"));
}

TEST_F(FilesTest, AWholeAppendThatTheDiskCannotTakeLeavesTheFileAsItWas) {
  const fs::path flow = dir_ / "00640001.flo";
  AppendWhole(flow, "^/spool/a\r\n");
  {
    // Room for part of the second line only.
    const FileSizeLimit disk_fills(15);
    // The file already holds 11 bytes, so the limit of 15 lets only 4 bytes of this 21-byte line
    // land; AppendWhole must cut the file back to 11.
    EXPECT_THROW(AppendWhole(flow, "^/spool/second-line\r\n"), FileError);
  }
  EXPECT_EQ(*ReadWholeFile(flow), "^/spool/a\r\n");
  // The next append lands right after the first line, which shows that no partial bytes were left
  // at the end.
  AppendWhole(flow, "^/spool/b\r\n");
  EXPECT_EQ(*ReadWholeFile(flow), "^/spool/a\r\n^/spool/b\r\n");
  // A folder in the file's place is thrown, unlike the false of AppendToFile.
  EXPECT_THROW(AppendWhole(dir_, "x"), FileError);
}

TEST_F(FilesTest, OnlyOneExclusiveCreationOfANameSucceeds) {
  const fs::path flag = dir_ / "00640001.bsy";
  EXPECT_TRUE(CreateExclusively(flag, "123\n"));
  EXPECT_FALSE(CreateExclusively(flag, "456\n"));
  EXPECT_EQ(*ReadWholeFile(flag), "123\n");
  fs::create_symlink(dir_ / "elsewhere", dir_ / "planted.bsy");
  // A dangling link counts as an existing name, and its target is not created through it.
  EXPECT_FALSE(CreateExclusively(dir_ / "planted.bsy", "1"));
  EXPECT_FALSE(fs::exists(dir_ / "elsewhere"));
  EXPECT_THROW(CreateExclusively(dir_ / "no-such-dir" / "x.bsy", "1"), FileError);
}

TEST_F(FilesTest, ReplacingThroughALinkReplacesItsTargetAndKeepsTheLink) {
  fs::create_directory(dir_ / "shared");
  fs::create_directory(dir_ / "node1");
  ReplaceFile(dir_ / "shared" / "Zandrel.dat", "old");
  fs::create_symlink("../shared/Zandrel.dat", dir_ / "node1" / "Zandrel.dat");
  // The link's folder is joined with the relative target as it stands; the ".." is not resolved.
  EXPECT_EQ(FollowLinks(dir_ / "node1" / "Zandrel.dat"), dir_ / "node1" / "../shared/Zandrel.dat");

  ReplaceFile(dir_ / "node1" / "Zandrel.dat", "new");
  EXPECT_TRUE(fs::is_symlink(dir_ / "node1" / "Zandrel.dat"));
  EXPECT_EQ(*ReadWholeFile(dir_ / "shared" / "Zandrel.dat"), "new");
  // One entry in each folder: nothing new beside the link and no temporary left beside the target.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "node1"), fs::directory_iterator()), 1);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "shared"), fs::directory_iterator()), 1);

  // A link to a file not made yet makes it where the link points.
  fs::create_symlink("../shared/rulkwin.dat", dir_ / "node1" / "rulkwin.dat");
  ReplaceFile(dir_ / "node1" / "rulkwin.dat", "winner");
  EXPECT_TRUE(fs::is_symlink(dir_ / "node1" / "rulkwin.dat"));
  EXPECT_EQ(*ReadWholeFile(dir_ / "shared" / "rulkwin.dat"), "winner");
}

TEST_F(FilesTest, SomethingOtherThanAFileIsRefusedNamedAndNeverWaitedOn) {
  const fs::path fifo = dir_ / "rulkwin.dat";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  fs::create_directory(dir_ / "Zandrel.dat");
  struct Case {
    fs::path path;
    const char* says;
  };
  // A FIFO with no writer would block a plain open; the loop ends only because ReadWholeFile
  // refuses it at once.
  for (const Case& c : {Case{fifo, "rulkwin.dat: is not a regular file"},
                        Case{dir_ / "Zandrel.dat", "Zandrel.dat: is a directory, not a file"}}) {
    try {
      ReadWholeFile(c.path);
      ADD_FAILURE() << c.path << " was read";
    } catch (const FileError& error) {
      // Only the end of the message is checked, since its start may hold the full path.
      EXPECT_TRUE(std::string(error.what()).ends_with(c.says)) << error.what();
    }
  }
  EXPECT_THROW(AppendToFile(fifo, "x"), FileError);
  // A missing file is an empty optional, not an error.
  EXPECT_FALSE(ReadWholeFile(dir_ / "missing").has_value());
}

TEST_F(FilesTest, AFolderThatTakesNoFileIsFoundBeforeAnyWrite) {
  EXPECT_NO_THROW(CheckReplaceable(dir_ / "Zandrel.dat"));
  EXPECT_TRUE(fs::is_empty(dir_)) << "the trial file is removed";
  EXPECT_THROW(CheckReplaceable(dir_ / "no-such-dir" / "Zandrel.dat"), FileError);
}

// Forks a child that exits at once and reaps it, so the number returned belongs to a process that
// has ended.
pid_t EndedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

TEST_F(FilesTest, OnlyTheTemporaryFilesOfEndedWritersAreRemoved) {
  const std::string ended = std::to_string(EndedProcess());
  // The parent of the test process is alive while the test runs.
  const std::string living = std::to_string(getppid());
  for (const std::string& name : std::vector<std::string>{
           "Zandrel.dat", "Zandrel.dat.new." + ended, "Zandrel.dat.new." + living,
           "Zandrel.dat.new.12x", "rulkwin.dat.new." + ended}) {
    std::ofstream(dir_ / name) << "x";
  }
  // Only a name made of the file's own name, ".new." and an ended process's number may be removed;
  // a living number, a non-numeric suffix or another file's temporary is kept.
  RemoveLeftoverTemporaries(dir_ / "Zandrel.dat");
  EXPECT_FALSE(fs::exists(dir_ / ("Zandrel.dat.new." + ended)));
  for (const std::string& kept :
       std::vector<std::string>{"Zandrel.dat", "Zandrel.dat.new." + living, "Zandrel.dat.new.12x",
                                "rulkwin.dat.new." + ended}) {
    EXPECT_TRUE(fs::exists(dir_ / kept)) << kept;
  }
}

TEST_F(FilesTest, AHeldLockIsWaitedForOnlyAsLongAsTheBound) {
  FakeClock clock;
  int asked = 0;
  const auto count = [&] {
    ++asked;
    return true;
  };
  using Wait = FileLock::Wait;
  auto holder = std::make_unique<FileLock>(dir_ / "Zandrel.lck");
  // The lock is free, so it is taken on the first try, even with a bound of 0, and no delay is
  // asked.
  ASSERT_EQ(holder->Take(clock, 0, count), Wait::kTaken);
  EXPECT_TRUE(clock.delays().empty());

  FileLock waiter(dir_ / "Zandrel.lck");
  // 1000 / 10 gives 100 tries before the bound is reached.
  constexpr int kTries = 1000 / FileLock::kRetryMs;
  EXPECT_EQ(waiter.Take(clock, 1000, count), Wait::kTimedOut);
  // Each try that finds the lock held asks the clock for one 10 ms delay, and keep_trying runs
  // once per delay.
  EXPECT_EQ(clock.delays(), std::vector<int>(kTries, FileLock::kRetryMs));
  EXPECT_EQ(asked, kTries);

  clock.ClearDelays();
  // keep_trying is asked before any delay, so a false answer stops the wait with no delay at all.
  EXPECT_EQ(waiter.Take(clock, 30000, [] { return false; }), Wait::kStopped);
  EXPECT_TRUE(clock.delays().empty());

  // Destroying the holder gives the lock back, so the waiter's first try succeeds without a delay.
  holder.reset();
  clock.ClearDelays();
  EXPECT_EQ(waiter.Take(clock, 1000, count), Wait::kTaken);
  EXPECT_TRUE(clock.delays().empty());
}

}  // namespace
}  // namespace zandrel
