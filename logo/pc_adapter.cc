/*
 * Emulates the VGA state a DOS viewer touches and renders it. SetVideoMode loads a mode's
 * registers and clears memory, and the palette calls and port writes update registers. WriteMemory
 * routes bytes into four A000h planes or the B800h buffer by the mode's memory layout. Screen
 * decodes every pixel from that memory, through the palette and colour registers, into 8-bit RGB.
 * Until a mode is set, writes are dropped and Screen is empty.
 */
#include "logo/pc_adapter.h"

#include <algorithm>
#include <stdexcept>

#include "logo/video_modes.h"

namespace zandrel::logo {
namespace {

// Odd rows of a CGA mode start 8 KB into the B800h buffer; even rows start at its beginning.
constexpr uint32_t kCgaOddBank = 0x2000;
// 320 pixels at 2 bits or 640 at 1 bit both take 80 bytes a row.
constexpr int kCgaRowBytes = 80;
// 640 pixels at one bit per plane.
constexpr int kPlanarRowBytes = 80;

// Widens a 6-bit DAC component to 8 bits by repeating its top two bits at the bottom: 0x3F gives
// 0xFF, 0x15 gives 0x55, 0x2A gives 0xAA.
uint8_t EightBits(uint8_t six_bits) {
  return static_cast<uint8_t>((six_bits & 0x3F) << 2 | (six_bits & 0x3F) >> 4);
}

// Copies what fits and drops the rest. An offset past the end writes nothing, and a run over the
// end is cut, so 4 bytes at 0xFFFE in a 64 KB plane keep 2.
void CopyInto(std::vector<uint8_t>& memory, uint32_t offset, std::span<const uint8_t> bytes) {
  if (offset >= memory.size()) return;
  const size_t count = std::min<size_t>(bytes.size(), memory.size() - offset);
  std::copy_n(bytes.begin(), count, memory.begin() + offset);
}

}  // namespace

PcAdapter::PcAdapter() {
  // Memory is sized once here; SetVideoMode only zeroes it, so the sizes the bounds checks use
  // never change.
  for (auto& plane : planes_) plane.assign(kWindowSize, 0);
  cga_memory_.assign(kCgaWindowSize, 0);
}

void PcAdapter::SetVideoMode(uint8_t mode) {
  const AdapterMode* found = FindAdapterMode(mode);
  if (found == nullptr) throw std::invalid_argument("video mode not emulated");
  mode_ = found;
  // A mode call resets the palette registers, the border, the colour registers from the mode's
  // colour set, a map mask enabling all four planes, and the mode's own graphics mode register.
  palette_registers_ = found->palette_registers;
  border_color_ = 0;
  color_registers_ = DefaultColorRegisters(found->colors);
  map_mask_ = 0x0F;
  mode_register_ = found->graphics_mode_register;
  for (auto& plane : planes_) std::fill(plane.begin(), plane.end(), 0);
  std::fill(cga_memory_.begin(), cga_memory_.end(), 0);
}

void PcAdapter::SetAllPaletteRegisters(const std::array<uint8_t, 17>& registers) {
  // Each value is cut to 6 bits, the range of colour registers a palette register can pick; the
  // border byte is kept whole.
  for (int i = 0; i < 16; ++i) palette_registers_[i] = registers[i] & 0x3F;
  border_color_ = registers[16];
}

void PcAdapter::SetColorRegisters(int first, std::span<const Rgb> colors) {
  for (const Rgb& color : colors) {
    // Stops at the end of the 256 registers rather than wrapping. A negative start writes nothing.
    if (first < 0 || first >= 256) break;
    color_registers_[first++] = {static_cast<uint8_t>(color.red & 0x3F),
                                 static_cast<uint8_t>(color.green & 0x3F),
                                 static_cast<uint8_t>(color.blue & 0x3F)};
  }
}

void PcAdapter::WriteSequencer(uint8_t index, uint8_t value) {
  // Only the map mask is modelled; other sequencer indices are ignored. It keeps one bit per
  // plane.
  if (index == kMapMaskIndex) map_mask_ = value & 0x0F;
}

void PcAdapter::WriteGraphicsController(uint8_t index, uint8_t value) {
  // Stores the whole byte; WriteMemory checks only its low two bits, the write mode.
  if (index == kModeRegisterIndex) mode_register_ = value;
}

void PcAdapter::WriteMemory(uint16_t segment, uint32_t offset, std::span<const uint8_t> bytes) {
  if (mode_ == nullptr) return;
  // Each layout accepts only its own segment, B800h for the CGA banks and A000h otherwise. The
  // linear layout uses plane 0 as its 64 KB window.
  switch (mode_->layout) {
    case MemoryLayout::kCgaBanks:
      if (segment == kCgaSegment) CopyInto(cga_memory_, offset, bytes);
      return;
    case MemoryLayout::kLinear:
      if (segment == kGraphicsSegment) CopyInto(planes_[0], offset, bytes);
      return;
    case MemoryLayout::kPlanar:
      if (segment != kGraphicsSegment) return;
      // Any nonzero write mode throws rather than storing the bytes as write mode 0 would.
      if ((mode_register_ & 0x03) != 0) throw std::logic_error("write mode not emulated");
      for (int plane = 0; plane < 4; ++plane) {
        // With mask 0b0110 the same byte goes to planes 1 and 2, setting bits 1 and 2 of each
        // pixel value it covers.
        if (map_mask_ & (1 << plane)) CopyInto(planes_[plane], offset, bytes);
      }
      return;
  }
}

uint8_t PcAdapter::MemoryByte(uint16_t segment, uint32_t offset, int plane) const {
  if (mode_ == nullptr) return 0;
  if (segment == kCgaSegment && mode_->layout == MemoryLayout::kCgaBanks) {
    return offset < cga_memory_.size() ? cga_memory_[offset] : 0;
  }
  if (segment == kGraphicsSegment && mode_->layout != MemoryLayout::kCgaBanks) {
    // In the linear layout the plane argument is ignored and plane 0 is read.
    if (mode_->layout == MemoryLayout::kLinear) plane = 0;
    // plane & 3 keeps any plane argument within the four planes.
    return offset < kWindowSize ? planes_[plane & 3][offset] : 0;
  }
  return 0;
}

// Assumes a mode is set and that x and y lie inside its width and height; Screen, the only caller,
// ensures both.
uint8_t PcAdapter::PixelValue(int x, int y) const {
  switch (mode_->layout) {
    case MemoryLayout::kCgaBanks: {
      const int bits = mode_->bits_per_pixel;
      // For 320 x 200 x 4, pixel (319, 2) gives offset 0 + 1 * 80 + 319 * 2 / 8 = 159.
      const uint32_t offset = (y & 1) * kCgaOddBank + (y / 2) * kCgaRowBytes + x * bits / 8;
      // The leftmost pixel sits in the highest bits. For pixel 319 at 2 bits the shift is 8 - 2 -
      // 6 = 0, the lowest two bits.
      const int shift = 8 - bits - (x * bits) % 8;
      return static_cast<uint8_t>(cga_memory_[offset] >> shift & ((1 << bits) - 1));
    }
    case MemoryLayout::kPlanar: {
      // Each plane holds bit 7 - x % 8 of byte x / 8 for pixel x, and plane n supplies bit n of
      // the value, so planes 1 and 2 set give 6.
      const uint32_t offset = y * kPlanarRowBytes + x / 8;
      const int shift = 7 - x % 8;
      uint8_t value = 0;
      for (int plane = 0; plane < 4; ++plane) {
        value |= static_cast<uint8_t>((planes_[plane][offset] >> shift & 1) << plane);
      }
      return value;
    }
    case MemoryLayout::kLinear:
      // One byte per pixel, rows of width bytes: (319, 199) is at 199 * 320 + 319.
      return planes_[0][y * mode_->width + x];
  }
  return 0;
}

// In mode 13h a pixel picks its color register itself (the BIOS leaves the palette
// registers at 0-15, which changes nothing); in the other modes it picks a palette register,
// whose value picks the color register.
Rgb PcAdapter::DisplayedColor(uint8_t pixel) const {
  // pixel & 0x0F keeps the value on one of the 16 palette registers, and & 0x3F keeps the selected
  // index within the 64 colour registers a palette value can pick.
  const Rgb register_value = mode_->layout == MemoryLayout::kLinear
                                 ? color_registers_[pixel]
                                 : color_registers_[palette_registers_[pixel & 0x0F] & 0x3F];
  return {EightBits(register_value.red), EightBits(register_value.green),
          EightBits(register_value.blue)};
}

ScreenImage PcAdapter::Screen() const {
  ScreenImage image;
  if (mode_ == nullptr) return image;
  image.width = mode_->width;
  image.height = mode_->height;
  // One entry per pixel, pushed row by row from the top, so the vector is in row-major order.
  image.pixels.reserve(static_cast<size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) image.pixels.push_back(DisplayedColor(PixelValue(x, y)));
  }
  return image;
}

}  // namespace zandrel::logo
