#pragma once

#include <chrono>
#include <filesystem>

namespace zandrel {

// A flag file that says "in use" by existing, as mailers share their outbound: taken by
// creating it exclusively (it holds this process's number, for the sysop), given back by
// removing it. A flag older than `stale_after` is one a crashed program left behind: it is
// removed and taking is tried once more. Mailers touch the flags of their live sessions, so
// only a forgotten flag grows that old.
class FlagFile {
 public:
  FlagFile(std::filesystem::path path, std::chrono::seconds stale_after);
  ~FlagFile();
  FlagFile(const FlagFile&) = delete;
  FlagFile& operator=(const FlagFile&) = delete;

  // False when another held the flag: the caller leaves what it guards alone.
  bool taken() const { return taken_; }

 private:
  bool IsStale() const;

  std::filesystem::path path_;
  std::chrono::seconds stale_after_;
  bool taken_ = false;
};

}  // namespace zandrel
