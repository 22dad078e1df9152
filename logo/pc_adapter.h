#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "logo/adapter_modes.h"
#include "logo/rgb.h"
#include "logo/screen_image.h"

namespace zandrel::logo {

// A VGA as a DOS program sees it in the viewer's graphics modes: the video BIOS calls, the
// sequencer's map mask, the graphics controller's mode register, and video memory at A000h
// (four 64 KB planes, or one linear 64 KB window in mode 13h) and B800h (32 KB in the CGA
// modes). Screen() is what the monitor shows from that memory and those registers.
class PcAdapter {
 public:
  static constexpr uint8_t kMapMaskIndex = 2;       // sequencer, port 3C4h
  static constexpr uint8_t kModeRegisterIndex = 5;  // graphics controller, port 3CEh
  static constexpr uint32_t kWindowSize = 0x10000;
  static constexpr uint32_t kCgaWindowSize = 0x8000;

  PcAdapter();

  // Interrupt 10h, function 0: a mode of AdapterMode's table; clears video memory and loads
  // the mode's palette and color registers. Throws std::invalid_argument for another mode.
  void SetVideoMode(uint8_t mode);
  // nullptr until a mode is set.
  const AdapterMode* mode() const { return mode_; }

  // Function 1002h: the 16 palette registers, then the border color.
  void SetAllPaletteRegisters(const std::array<uint8_t, 17>& registers);
  // Function 1012h: color registers from `first` on, components of 6 bits (higher bits are
  // dropped, as the DAC does).
  void SetColorRegisters(int first, std::span<const Rgb> colors);

  void WriteSequencer(uint8_t index, uint8_t value);
  void WriteGraphicsController(uint8_t index, uint8_t value);

  // A copy into video memory at segment:offset. Bytes beyond the segment's video memory, or
  // in a segment the mode does not map, go nowhere. In the planar layout each byte lands in
  // every plane the map mask selects (write mode 0 with the BIOS's other settings; the other
  // write modes are not emulated and throw std::logic_error).
  void WriteMemory(uint16_t segment, uint32_t offset, std::span<const uint8_t> bytes);

  // Empty until a mode is set.
  ScreenImage Screen() const;

  uint8_t PaletteRegister(int index) const { return palette_registers_[index]; }
  uint8_t BorderColor() const { return border_color_; }
  Rgb ColorRegister(int index) const { return color_registers_[index]; }
  // A byte of video memory; `plane` counts only in the planar layout.
  uint8_t MemoryByte(uint16_t segment, uint32_t offset, int plane = 0) const;

 private:
  uint8_t PixelValue(int x, int y) const;
  Rgb DisplayedColor(uint8_t pixel) const;

  const AdapterMode* mode_ = nullptr;
  std::array<uint8_t, 16> palette_registers_{};
  uint8_t border_color_ = 0;
  std::array<Rgb, 256> color_registers_{};
  uint8_t map_mask_ = 0x0F;
  uint8_t mode_register_ = 0;
  std::array<std::vector<uint8_t>, 4> planes_;  // A000h; plane 0 is the linear window of 13h
  std::vector<uint8_t> cga_memory_;             // B800h
};

}  // namespace zandrel::logo
