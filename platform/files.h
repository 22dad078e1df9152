#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zandrel {

class Clock;

// The path of a file named `name` in the directory of `path` (or relative to `dir`): the exact
// name when it exists, otherwise the first entry whose name matches without regard to case,
// otherwise the exact name (which does not exist).
std::filesystem::path ResolveNoCase(const std::filesystem::path& dir, std::string_view name);

// The file the path ends in once its symbolic links are followed, whether or not that file
// exists yet; the path itself when it is no link.
std::filesystem::path FollowLinks(const std::filesystem::path& path);

// The whole file; nullopt when it cannot be opened. A FIFO, a device or a directory in the
// file's place is never waited on: FileError names it.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Replaces the file with `bytes` so that a reader, or a crash at any moment, sees either the
// old file whole or the new one: write a temporary file beside it, sync, rename, sync the
// directory. A link is followed, and the file it leads to is replaced in its own folder, so
// the link stays. Throws FileError on failure, leaving the old file as it was; only when the
// directory itself cannot be synced is the new file already in place.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

// Writes all of `bytes` to `fd`, the temporary file that is to replace `path`, again after a
// short or an interrupted write. When the disk takes no more, closes `fd`, removes `temporary`
// and throws FileError naming `path`, so that the old file stays as it was.
void WriteAll(int fd, std::string_view bytes, const std::filesystem::path& path,
              const std::filesystem::path& temporary);

// Makes and removes the temporary file that ReplaceFile would write; FileError when the
// folder does not allow it.
void CheckReplaceable(const std::filesystem::path& path);

// Removes the temporary files of ReplaceFile beside the file whose processes have ended (a
// writer killed mid-write). Only safe while the writers' lock is held.
void RemoveLeftoverTemporaries(const std::filesystem::path& path);

// Appends to the end of a file, creating it; false when the file cannot be written, FileError
// when something other than a regular file stands in its place.
bool AppendToFile(const std::filesystem::path& path, std::string_view bytes);

// Creates the file with `bytes` only when no file of that name exists (O_CREAT | O_EXCL, so
// of several processes exactly one succeeds): false when it exists. A file left half written
// by a failing write is removed. Throws FileError for any other failure.
bool CreateExclusively(const std::filesystem::path& path, std::string_view bytes);

// Appends `bytes` to the end of a regular file, creating it group-writable (0664 less the
// umask: another program of the group, a mailer, rewrites it), in one write, and syncs it: a
// reader sees all of them or none. When the disk takes only part, the file is cut back to its
// old end before FileError is thrown, so no reader ever sees half of the bytes afterwards.
void AppendWhole(const std::filesystem::path& path, std::string_view bytes);

// An exclusive lock on a separate lock file, held for the object's life.
class FileLock {
 public:
  // Opens the lock file, creating it; the lock is not taken yet.
  explicit FileLock(const std::filesystem::path& lock_path);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // How a wait for the lock ended: taken, still held after the bound, or given up because
  // `keep_trying` said so, an orderly-end signal came or the door got SIGHUP.
  enum class Wait { kTaken, kTimedOut, kStopped };

  // Takes the lock, trying again every kRetryMs with the clock's delay between tries, for at
  // most `bound_ms`. Between tries `keep_trying` runs.
  Wait Take(Clock& clock, int bound_ms, const std::function<bool()>& keep_trying);

  // Short beside a wait of seconds, long beside a record's milliseconds of work.
  static constexpr int kRetryMs = 10;

 private:
  bool TryOnce();

  std::filesystem::path path_;
  int fd_ = -1;
};

}  // namespace zandrel
