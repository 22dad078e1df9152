/*
 * Reads files from outside within a size bound, and writes and reads secret files that only their
 * owner may open. ReadUpTo serves both readers: it stops one buffer past the bound, and each
 * caller compares the length with the bound to spot a file that is too large. Both readers open
 * with O_NOFOLLOW and O_NONBLOCK and check the file type with fstat on the open descriptor, so the
 * file checked is the file read.
 */
#include "platform/guarded_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/files.h"
#include "platform/program_exit.h"

namespace zandrel {

namespace fs = std::filesystem;

namespace {

// Reads at most `limit` + 1 bytes, so that a file that grows while it is read is still seen
// as too large.
bool ReadUpTo(int fd, size_t limit, std::string& bytes) {
  char buffer[8192];
  // The loop runs while the size is at most the limit, so it may overshoot by up to one buffer:
  // with a limit of 100, a file that grew to 150 bytes gives 150 bytes, which callers treat as too
  // large.
  while (bytes.size() <= limit) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    bytes.append(buffer, static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

BoundedRead ReadFileAtMost(const fs::path& path, size_t limit) {
  using O = BoundedRead::Outcome;
  BoundedRead result;
  // O_NONBLOCK keeps the open of a FIFO from blocking; O_NOFOLLOW fails with ELOOP when the last
  // part of the path is a link, which is mapped below to kNotARegularFile.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    result.outcome = errno == ENOENT  ? O::kMissing
                     : errno == ELOOP ? O::kNotARegularFile
                                      : O::kUnreadable;
    return result;
  }
  struct stat status {};
  if (fstat(fd, &status) != 0) {
    result.outcome = O::kUnreadable;
  } else if (!S_ISREG(status.st_mode)) {
    result.outcome = O::kNotARegularFile;
  } else if (static_cast<unsigned long long>(status.st_size) > limit) {
    result.outcome = O::kTooLarge;
  } else if (!ReadUpTo(fd, limit, result.bytes)) {
    result.outcome = O::kUnreadable;
  } else {
    result.outcome = result.bytes.size() > limit ? O::kTooLarge : O::kRead;
  }
  close(fd);
  // Only kRead carries bytes; every other outcome returns an empty string.
  if (result.outcome != O::kRead) result.bytes.clear();
  return result;
}

void ReplaceSecretFile(const fs::path& path, std::string_view bytes) {
  const fs::path temporary = path.string() + ".new." + std::to_string(getpid());
  // A leftover temporary with this same process number would make the O_EXCL open fail.
  unlink(temporary.c_str());
  // Created with its final mode: there is no moment when the secret is readable by others.
  const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                      S_IRUSR | S_IWUSR);
  if (fd < 0) throw FileError(path.string(), errno);
  WriteAll(fd, bytes, path, temporary);
  // fchmod sets exactly owner read and write, whatever the umask took away at creation.
  if (fchmod(fd, S_IRUSR | S_IWUSR) != 0 || fsync(fd) != 0 || close(fd) != 0 ||
      rename(temporary.c_str(), path.c_str()) != 0) {
    // unlink may change errno, so the cause of the failure is kept first.
    const int error = errno;
    unlink(temporary.c_str());
    throw FileError(path.string(), error);
  }
}

std::string ReadSecretFile(const fs::path& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) throw FileError(path.string(), errno);
  struct stat status {};
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(fd);
    throw FileError(path.string(), "is not a regular file");
  }
  // Any group or other bit, even execute, refuses the file.
  if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    close(fd);
    throw FileError(path.string(),
                    "can be read or written by others than its owner; make a new key pair "
                    "(the secret may be known) or chmod 600 it");
  }
  constexpr size_t kLargestSecretFile = 4096;
  std::string bytes;
  const bool read_ok = ReadUpTo(fd, kLargestSecretFile, bytes);
  close(fd);
  // The errno of the failed read is not kept, so EIO is reported.
  if (!read_ok) throw FileError(path.string(), EIO);
  if (bytes.size() > kLargestSecretFile) throw FileError(path.string(), "is too large for a key");
  return bytes;
}

}  // namespace zandrel
