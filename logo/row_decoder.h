#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "logo/pcx_header.h"
#include "logo/picture_file.h"

namespace zandrel::logo {

// Decodes a PCX picture's run-length encoded rows one at a time.
//
// A byte with both top bits set (C0h and above) is a count in its low six bits, and the next
// byte is the value to repeat; any other byte stands for itself. A run may end beyond the end
// of its row: the excess, at most 62 bytes, starts the next row. The file is read through a
// 4096-byte buffer. Bytes past the end of the file read as 0, so a truncated picture ends in
// color 0.
class RowDecoder {
 public:
  static constexpr size_t kInputBufferSize = 4096;
  static constexpr size_t kRowBufferSize = 4002;
  static constexpr size_t kLongestRun = 63;

  // Decodes rows of RowLength(header) bytes from the file's current position.
  RowDecoder(PictureFile& file, const PcxHeader& header);

  // The next row into row(); false on a read error.
  bool DecodeRow();

  // The row buffer: the last decoded row at its start, then what earlier rows left (zeros at
  // first). It holds 4002 bytes, more when a row plus the longest run would not fit, so that
  // every row decodes whole and nothing is written outside it.
  std::span<uint8_t> row() { return row_; }

  size_t carry_count() const { return carry_count_; }

 private:
  bool NextByte(uint8_t& byte);
  bool PastEndOfFile() const;

  PictureFile& file_;
  size_t row_length_;
  std::array<uint8_t, kInputBufferSize> input_{};
  size_t input_position_ = kInputBufferSize;
  size_t input_filled_ = kInputBufferSize;
  bool at_end_of_file_ = false;
  std::vector<uint8_t> row_;
  size_t carry_count_ = 0;
  uint8_t carried_byte_ = 0;
};

}  // namespace zandrel::logo
