#include "logo/row_decoder.h"

#include <algorithm>

namespace zandrel::logo {
namespace {

constexpr uint8_t kRunMarker = 0xC0;

// The row copies read at most 320 bytes from the start, or 80 from the start of the last of
// four planes, 3 x bytes per line + 80: never beyond this.
size_t RowBufferSize(const PcxHeader& header) {
  return std::max(RowDecoder::kRowBufferSize,
                  static_cast<size_t>(RowLength(header)) + RowDecoder::kLongestRun);
}

}  // namespace

RowDecoder::RowDecoder(PictureFile& file, const PcxHeader& header)
    : file_(file),
      row_length_(static_cast<size_t>(RowLength(header))),
      row_(RowBufferSize(header), 0) {}

bool RowDecoder::NextByte(uint8_t& byte) {
  if (input_position_ == input_filled_) {
    input_position_ = 0;
    input_filled_ = 0;
    if (!at_end_of_file_) {
      const std::optional<size_t> got = file_.Read(input_);
      if (!got) return false;
      input_filled_ = *got;
      at_end_of_file_ = input_filled_ < input_.size();
    }
    if (input_filled_ == 0) {
      byte = 0;
      return true;
    }
  }
  byte = input_[input_position_++];
  return true;
}

bool RowDecoder::PastEndOfFile() const {
  return at_end_of_file_ && input_position_ == input_filled_;
}

bool RowDecoder::DecodeRow() {
  std::fill_n(row_.begin(), carry_count_, carried_byte_);
  size_t filled = carry_count_;
  while (filled < row_length_) {
    if (PastEndOfFile()) {  // the rest reads as zeros; fill it at once
      std::fill(row_.begin() + static_cast<ptrdiff_t>(filled),
                row_.begin() + static_cast<ptrdiff_t>(row_length_), 0);
      filled = row_length_;
      carried_byte_ = 0;
      break;
    }
    uint8_t byte;
    if (!NextByte(byte)) return false;
    if (byte >= kRunMarker) {
      const size_t count = byte & ~kRunMarker;
      if (!NextByte(byte)) return false;
      std::fill_n(row_.begin() + static_cast<ptrdiff_t>(filled), count, byte);
      filled += count;
    } else {
      row_[filled++] = byte;
    }
    carried_byte_ = byte;
  }
  carry_count_ = filled - row_length_;
  return true;
}

}  // namespace zandrel::logo
