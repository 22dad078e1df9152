#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zandrel {

// The path of a file named `name` in the directory of `path` (or relative to `dir`): the exact
// name when it exists, otherwise the first entry whose name matches without regard to case,
// otherwise the exact name (which does not exist).
std::filesystem::path ResolveNoCase(const std::filesystem::path& dir, std::string_view name);

// The whole file; nullopt when it cannot be opened.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Replaces the file with `bytes` so that a reader, or a crash at any moment, sees either the
// old file whole or the new one: write a temporary file beside it, sync, rename, sync the
// directory. Throws FileError on failure, leaving the old file as it was; only when the
// directory itself cannot be synced is the new file already in place.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

// Appends to the end of a file, creating it; false when the file cannot be written.
bool AppendToFile(const std::filesystem::path& path, std::string_view bytes);

// An exclusive lock on a separate lock file, held for the object's life; blocks until free.
class FileLock {
 public:
  explicit FileLock(const std::filesystem::path& lock_path);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace zandrel
