#include "platform/files.h"

#include <fcntl.h>
#include <signal.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/clock.h"
#include "platform/program_exit.h"
#include "platform/signals.h"

namespace zandrel {

namespace fs = std::filesystem;

fs::path ResolveNoCase(const fs::path& dir, std::string_view name) {
  const fs::path joined = dir / fs::path(std::string(name));
  std::error_code error;
  if (fs::exists(joined, error)) return joined;
  const fs::path parent = joined.parent_path().empty() ? fs::path(".") : joined.parent_path();
  const std::string wanted = joined.filename().string();
  for (const auto& entry : fs::directory_iterator(parent, error)) {
    const std::string candidate = entry.path().filename().string();
    if (strcasecmp(candidate.c_str(), wanted.c_str()) == 0) return joined.parent_path() / candidate;
  }
  return joined;
}

fs::path FollowLinks(const fs::path& path) {
  // As many hops as the kernel follows before it gives up with ELOOP.
  constexpr int kMaxHops = 40;
  fs::path at = path;
  std::error_code error;
  for (int hop = 0; hop < kMaxHops && fs::is_symlink(fs::symlink_status(at, error)); ++hop) {
    const fs::path target = fs::read_symlink(at, error);
    if (error) break;
    at = target.is_absolute() ? target : at.parent_path() / target;
  }
  return at;
}

namespace {

// Ends the use of a descriptor that is open on something other than a regular file.
void RefuseUnlessRegular(int fd, const fs::path& path) {
  struct stat status {};
  if (fstat(fd, &status) != 0 || S_ISREG(status.st_mode)) return;
  close(fd);
  throw FileError(path.string(),
                  S_ISDIR(status.st_mode) ? "is a directory, not a file" : "is not a regular file");
}

fs::path TemporaryBeside(const fs::path& target) {
  return target.string() + ".new." + std::to_string(getpid());
}

bool ProcessEnded(pid_t pid) { return kill(pid, 0) != 0 && errno == ESRCH; }

// The rename lives in the directory's own blocks: until they reach the disk, a power cut can
// bring back the old name or none.
void SyncDirectoryOf(const fs::path& path) {
  const fs::path parent = path.parent_path().empty() ? fs::path(".") : path.parent_path();
  const int fd = open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) throw FileError(path.string(), errno);
  const int synced = fsync(fd);
  const int error = errno;
  close(fd);
  if (synced != 0) throw FileError(path.string(), error);
}

}  // namespace

std::optional<std::string> ReadWholeFile(const fs::path& path) {
  // Without O_NONBLOCK a FIFO would hold the open until a writer comes, signals or not.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  RefuseUnlessRegular(fd, path);
  std::string content;
  char buffer[8192];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int error = errno;
      close(fd);
      errno = error;
      return std::nullopt;
    }
    if (n == 0) break;
    content.append(buffer, static_cast<size_t>(n));
  }
  close(fd);
  return content;
}

void WriteAll(int fd, std::string_view bytes, const fs::path& path, const fs::path& temporary) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int error = n < 0 ? errno : EIO;
      close(fd);
      unlink(temporary.c_str());
      throw FileError(path.string(), error);
    }
    done += static_cast<size_t>(n);
  }
}

void ReplaceFile(const fs::path& linked_path, std::string_view bytes) {
  // Sysops link one file into several node folders to share it: replacing the link itself
  // would split them.
  const fs::path path = FollowLinks(linked_path);
  // A name of this process's own, created afresh: a planted file or link cannot be followed.
  const fs::path temporary = TemporaryBeside(path);
  unlink(temporary.c_str());  // left by a crashed run that had the same process number
  const int fd =
      open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) throw FileError(path.string(), errno);
  WriteAll(fd, bytes, path, temporary);
  if (fsync(fd) != 0 || close(fd) != 0) {
    const int error = errno;
    unlink(temporary.c_str());
    throw FileError(path.string(), error);
  }
  if (rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    unlink(temporary.c_str());
    throw FileError(path.string(), error);
  }
  SyncDirectoryOf(path);
}

void CheckReplaceable(const fs::path& linked_path) {
  const fs::path path = FollowLinks(linked_path);
  const fs::path temporary = TemporaryBeside(path);
  unlink(temporary.c_str());
  const int fd =
      open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    const std::string problem =
        std::string("no file can be written beside it: ") + std::strerror(errno);
    throw FileError(path.string(), problem.c_str());
  }
  close(fd);
  unlink(temporary.c_str());
}

void RemoveLeftoverTemporaries(const fs::path& linked_path) {
  const fs::path path = FollowLinks(linked_path);
  const std::string prefix = path.filename().string() + ".new.";
  const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix)) continue;
    const std::string pid_text = name.substr(prefix.size());
    if (pid_text.empty() || pid_text.size() > 9 ||
        pid_text.find_first_not_of("0123456789") != std::string::npos) {
      continue;
    }
    const pid_t pid = static_cast<pid_t>(std::stol(pid_text));
    if (pid > 0 && pid != getpid() && ProcessEnded(pid)) unlink(entry.path().c_str());
  }
}

bool AppendToFile(const fs::path& path, std::string_view bytes) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_CLOEXEC, 0644);
  // ENXIO: a FIFO that no one reads, or a device or socket file; none of them is a log.
  if (fd < 0 && errno == ENXIO) throw FileError(path.string(), "is not a regular file");
  if (fd < 0) return false;
  RefuseUnlessRegular(fd, path);
  // One write keeps a block whole when two nodes append at once.
  const ssize_t n = write(fd, bytes.data(), bytes.size());
  close(fd);
  return n == static_cast<ssize_t>(bytes.size());
}

bool CreateExclusively(const fs::path& path, std::string_view bytes) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0 && errno == EEXIST) return false;
  if (fd < 0) throw FileError(path.string(), errno);
  const ssize_t n = write(fd, bytes.data(), bytes.size());
  const int error = n < 0 ? errno : EIO;
  close(fd);
  if (n != static_cast<ssize_t>(bytes.size())) {
    unlink(path.c_str());
    throw FileError(path.string(), error);
  }
  return true;
}

void AppendWhole(const fs::path& path, std::string_view bytes) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_CLOEXEC, 0664);
  if (fd < 0 && errno == ENXIO) throw FileError(path.string(), "is not a regular file");
  if (fd < 0) throw FileError(path.string(), errno);
  RefuseUnlessRegular(fd, path);
  struct stat before {};
  fstat(fd, &before);
  const ssize_t n = write(fd, bytes.data(), bytes.size());
  const int write_error = n < 0 ? errno : EIO;
  if (n != static_cast<ssize_t>(bytes.size())) {
    if (n > 0 && ftruncate(fd, before.st_size) == 0) fsync(fd);
    close(fd);
    throw FileError(path.string(), write_error);
  }
  const int synced = fsync(fd);
  const int sync_error = errno;
  close(fd);
  if (synced != 0) throw FileError(path.string(), sync_error);
}

FileLock::FileLock(const fs::path& lock_path) : path_(lock_path) {
  fd_ = open(lock_path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd_ < 0) throw FileError(lock_path.string(), errno);
}

bool FileLock::TryOnce() {
  while (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) return false;
    if (errno != EINTR) throw FileError(path_.string(), errno);
  }
  return true;
}

FileLock::Wait FileLock::Take(Clock& clock, int bound_ms,
                              const std::function<bool()>& keep_trying) {
  // Tries without blocking, so that a lock held for ever by a stuck process leaves the
  // program answerable to its signals and its caller.
  for (int waited = 0; !TryOnce(); waited += kRetryMs) {
    if (waited >= bound_ms) return Wait::kTimedOut;
    if (!keep_trying() || TerminationRequested() || HangupSeen()) return Wait::kStopped;
    clock.Delay(kRetryMs);
  }
  return Wait::kTaken;
}

FileLock::~FileLock() {
  if (fd_ >= 0) close(fd_);
}

}  // namespace zandrel
