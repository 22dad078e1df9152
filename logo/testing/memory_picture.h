#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "logo/picture_file.h"

namespace zandrel::logo {

// A picture file held in memory; a test can make reads fail from a given offset on, or the
// close fail.
class MemoryPicture : public PictureFile {
 public:
  explicit MemoryPicture(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}

  void FailReadsFrom(uint64_t offset) { fail_reads_from_ = offset; }
  void FailClose() { fail_close_ = true; }

  std::optional<size_t> Read(std::span<uint8_t> into) override;
  std::optional<uint64_t> Size() override { return bytes_.size(); }
  bool Seek(uint64_t position) override;
  bool Close() override { return !fail_close_; }

  uint64_t position() const { return position_; }

 private:
  std::vector<uint8_t> bytes_;
  uint64_t position_ = 0;
  std::optional<uint64_t> fail_reads_from_;
  bool fail_close_ = false;
};

}  // namespace zandrel::logo
