#include "logo/row_copy.h"

#include <algorithm>

#include "logo/video_modes.h"

namespace zandrel::logo {
namespace {

constexpr int kScreenRowBytes = 80;
constexpr int kLinearRowBytes = 320;
constexpr uint32_t kCgaOddBank = 0x2000;

// Keeps the top `kept_bits` bits of a row's last byte.
void ClearLowBits(uint8_t& last_byte, int kept_bits) {
  last_byte &= static_cast<uint8_t>(0xFF << (8 - kept_bits));
}

// A row's byte count from its width in pixels, `pixels_per_byte` to a byte; the pixels of a
// last, partly used byte come back in `remainder`. A row longer than the screen's 80 bytes is
// cut there and its last byte is then whole.
int RowBytes(int width, int pixels_per_byte, int& remainder) {
  int bytes = (width + pixels_per_byte - 1) / pixels_per_byte;
  remainder = width % pixels_per_byte;
  if (bytes > kScreenRowBytes) {
    bytes = kScreenRowBytes;
    remainder = 0;
  }
  return bytes;
}

void CopyPlanarRow(PcAdapter& adapter, const PcxHeader& header, std::span<uint8_t> row, int y) {
  adapter.WriteGraphicsController(PcAdapter::kModeRegisterIndex, 0);  // write mode 0
  int remainder;
  const int bytes = RowBytes(PictureWidth(header), 8, remainder);
  for (int plane = 0; plane < header.planes; ++plane) {
    const auto part = row.subspan(static_cast<size_t>(plane) * header.bytes_per_line, bytes);
    if (remainder != 0) ClearLowBits(part[bytes - 1], remainder);
    adapter.WriteSequencer(PcAdapter::kMapMaskIndex, static_cast<uint8_t>(1 << plane));
    adapter.WriteMemory(kGraphicsSegment, static_cast<uint32_t>(y) * kScreenRowBytes, part);
  }
  adapter.WriteSequencer(PcAdapter::kMapMaskIndex, 0x0F);
}

void CopyLinearRow(PcAdapter& adapter, const PcxHeader& header, std::span<uint8_t> row, int y) {
  const int bytes = std::min(PictureWidth(header), kLinearRowBytes);
  adapter.WriteMemory(kGraphicsSegment, static_cast<uint32_t>(y) * kLinearRowBytes,
                      row.first(bytes));
}

void CopyCgaRow(PcAdapter& adapter, const PcxHeader& header, std::span<uint8_t> row, int y) {
  const int bits = header.bits_per_pixel;
  int remainder;
  const int bytes = RowBytes(PictureWidth(header), 8 / bits, remainder);
  if (remainder != 0) ClearLowBits(row[bytes - 1], remainder * bits);
  const uint32_t offset = (y & 1) * kCgaOddBank + static_cast<uint32_t>(y / 2) * kScreenRowBytes;
  adapter.WriteMemory(kCgaSegment, offset, row.first(bytes));
}

}  // namespace

void CopyRowToScreen(PcAdapter& adapter, const PcxHeader& header, std::span<uint8_t> row, int y) {
  if (PictureWidth(header) <= 0 || adapter.mode() == nullptr) return;
  switch (adapter.mode()->layout) {
    case MemoryLayout::kPlanar:
      return CopyPlanarRow(adapter, header, row, y);
    case MemoryLayout::kLinear:
      return CopyLinearRow(adapter, header, row, y);
    case MemoryLayout::kCgaBanks:
      return CopyCgaRow(adapter, header, row, y);
  }
}

}  // namespace zandrel::logo
