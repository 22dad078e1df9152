#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zandrel {

// Files that arrive from outside or that hold a secret need more care than the door's own
// data files: a size checked before a byte is read, links and special files refused, and a
// secret never readable by anyone but its owner.

// What reading a file from outside found.
struct BoundedRead {
  enum class Outcome { kRead, kMissing, kTooLarge, kNotARegularFile, kUnreadable };
  Outcome outcome = Outcome::kUnreadable;
  std::string bytes;  // the whole file when kRead
};

// The whole file when it is a regular file (a link is not followed) of at most `limit` bytes.
BoundedRead ReadFileAtMost(const std::filesystem::path& path, size_t limit);

// Writes a file that only its owner may read (mode 0600) in the way ReplaceFile does; throws
// FileError on failure.
void ReplaceSecretFile(const std::filesystem::path& path, std::string_view bytes);

// The whole secret file; FileError when it cannot be read, or when its mode lets the group or
// others read or write it (the secret may already be known: the owner must look).
std::string ReadSecretFile(const std::filesystem::path& path);

}  // namespace zandrel
