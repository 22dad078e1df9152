#include "platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <strings.h>

#include "platform/program_exit.h"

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

std::optional<std::string> ReadWholeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return content.str();
}

namespace {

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

void ReplaceFile(const fs::path& path, std::string_view bytes) {
  // A name of this process's own, created afresh: a planted file or link cannot be followed.
  const fs::path temporary = path.string() + ".new." + std::to_string(getpid());
  unlink(temporary.c_str());  // left by a crashed run that had the same process number
  const int fd =
      open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) throw FileError(path.string(), errno);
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

bool AppendToFile(const fs::path& path, std::string_view bytes) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  // One write keeps a block whole when two nodes append at once.
  const ssize_t n = write(fd, bytes.data(), bytes.size());
  close(fd);
  return n == static_cast<ssize_t>(bytes.size());
}

FileLock::FileLock(const fs::path& lock_path) {
  fd_ = open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) throw FileError(lock_path.string(), errno);
  while (flock(fd_, LOCK_EX) != 0) {
    if (errno != EINTR) {
      const int error = errno;
      close(fd_);
      throw FileError(lock_path.string(), error);
    }
  }
}

FileLock::~FileLock() {
  if (fd_ >= 0) close(fd_);
}

}  // namespace zandrel
