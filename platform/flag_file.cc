/*
 * Takes a flag by creating it exclusively with this process's number as contents, breaks a stale
 * flag once, and removes the flag on destruction only when this object took it.
 */
#include "platform/flag_file.h"

#include <unistd.h>

#include <string>

#include "platform/files.h"

namespace zandrel {

namespace fs = std::filesystem;

FlagFile::FlagFile(fs::path path, std::chrono::seconds stale_after)
    : path_(std::move(path)), stale_after_(stale_after) {
  const std::string owner = std::to_string(getpid()) + "\n";
  taken_ = CreateExclusively(path_, owner);
  // If the second try loses to another process that created the flag first, taken_ stays false.
  if (!taken_ && IsStale()) {
    std::error_code ignored;
    fs::remove(path_, ignored);
    taken_ = CreateExclusively(path_, owner);
  }
}

FlagFile::~FlagFile() {
  std::error_code ignored;
  if (taken_) fs::remove(path_, ignored);
}

// A flag whose time cannot be read, such as one removed in between, counts as fresh. With 12 hours
// allowed, a flag written 13 hours ago is stale.
bool FlagFile::IsStale() const {
  std::error_code error;
  const fs::file_time_type written = fs::last_write_time(path_, error);
  return !error && fs::file_time_type::clock::now() - written > stale_after_;
}

}  // namespace zandrel
