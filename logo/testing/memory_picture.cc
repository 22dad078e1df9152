/*
 * Serves reads from an in-memory byte vector at a position that Seek sets and Read advances; a
 * read can be made to fail by where it would end.
 */
#include "logo/testing/memory_picture.h"

#include <algorithm>

namespace zandrel::logo {

std::optional<size_t> MemoryPicture::Read(std::span<uint8_t> into) {
  const uint64_t end = std::min<uint64_t>(bytes_.size(), position_ + into.size());
  // A read ending exactly at the failure offset still succeeds, and a failed read leaves the
  // position unchanged.
  if (fail_reads_from_ && end > *fail_reads_from_) return std::nullopt;
  // A position at or past the end, which Seek allows, gives 0 bytes rather than an error.
  const size_t count = position_ < end ? static_cast<size_t>(end - position_) : 0;
  if (count > 0) {
    std::copy_n(bytes_.begin() + static_cast<ptrdiff_t>(position_), count, into.begin());
  }
  position_ += count;
  return count;
}

bool MemoryPicture::Seek(uint64_t position) {
  position_ = position;
  return true;
}

}  // namespace zandrel::logo
