/*
 * Opens a picture as a POSIX file and wraps the descriptor in a PictureFile. Read loops until the
 * span is full or the file ends, Size comes from fstat and Seek from lseek. The object owns the
 * descriptor and closes it on destruction unless Close already has.
 */
#include "logo/picture_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace zandrel::logo {
namespace {

class DiskPicture : public PictureFile {
 public:
  explicit DiskPicture(int fd) : fd_(fd) {}
  ~DiskPicture() override {
    if (fd_ >= 0) ::close(fd_);
  }

  std::optional<size_t> Read(std::span<uint8_t> into) override {
    size_t done = 0;
    while (done < into.size()) {
      const ssize_t got = ::read(fd_, into.data() + done, into.size() - done);
      // A read interrupted by a signal is retried, not reported.
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) return std::nullopt;
      // End of file: the short count is returned so callers can tell a truncated file from a read
      // error.
      if (got == 0) break;
      done += static_cast<size_t>(got);
    }
    return done;
  }

  std::optional<uint64_t> Size() override {
    struct stat status;
    if (::fstat(fd_, &status) != 0) return std::nullopt;
    return static_cast<uint64_t>(status.st_size);
  }

  bool Seek(uint64_t position) override {
    return ::lseek(fd_, static_cast<off_t>(position), SEEK_SET) >= 0;
  }

  bool Close() override {
    const int fd = fd_;
    // Cleared before closing, so the destructor never closes the descriptor a second time, even
    // when close fails.
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

}  // namespace

std::unique_ptr<PictureFile> OpenDiskPicture(const std::string& name) {
  // O_CLOEXEC keeps the descriptor from being inherited across exec.
  const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat status;
  // A directory can be opened read-only, so it is rejected here rather than at the first read.
  if (::fstat(fd, &status) != 0 || S_ISDIR(status.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  return std::make_unique<DiskPicture>(fd);
}

}  // namespace zandrel::logo
