#pragma once

#include <array>
#include <cstdint>

#include "logo/rgb.h"

namespace zandrel::logo {

// How a mode lays its pixels out in video memory.
enum class MemoryLayout {
  kCgaBanks,  // B800h, packed pixels; even rows from offset 0, odd rows from 2000h
  kPlanar,    // A000h, four planes of one bit per pixel each, 80 bytes a row
  kLinear,    // A000h, one byte per pixel, 320 bytes a row
};

// The color registers the BIOS loads with a mode. The 200-line modes read a palette value as
// the CGA monitor does (bit 4 intensity, bits 2-0 red, green, blue; bits 3 and 5 unused;
// color 6 brown); the 350- and 480-line 16-color modes as the EGA's 64 colors (bits 5-0
// r g b R G B, lower case a third, upper case two thirds of full strength); mode 13h loads the
// VGA's own 256 colors.
enum class ColorSet { kCgaMonitor, kEgaMonitor, kVga256 };

// A graphics mode as the VGA BIOS sets it.
struct AdapterMode {
  uint8_t number = 0;
  int width = 0;
  int height = 0;
  int bits_per_pixel = 0;
  MemoryLayout layout = MemoryLayout::kLinear;
  uint8_t graphics_mode_register = 0;  // graphics controller index 5
  std::array<uint8_t, 16> palette_registers{};
  ColorSet colors = ColorSet::kVga256;
};

// The mode's description; nullptr for a mode the emulation does not have.
const AdapterMode* FindAdapterMode(uint8_t number);

std::array<Rgb, 256> DefaultColorRegisters(ColorSet set);

}  // namespace zandrel::logo
