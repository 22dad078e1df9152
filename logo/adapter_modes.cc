/*
 * Describes the emulated graphics modes and builds the color registers each one starts with.
 * kAdapterModes holds one fixed entry per mode, and FindAdapterMode looks it up by number. Each
 * entry names a ColorSet, which DefaultColorRegisters turns into 256 register colors. For the CGA
 * and EGA sets it decodes the first 64 palette values as that monitor would; for mode 13h it
 * assembles the VGA set. Channels run from 0 to 0x3F.
 */
#include "logo/adapter_modes.h"

#include "logo/video_modes.h"

namespace zandrel::logo {
namespace {

// A third and two thirds add up to 0x3F, so a channel with both bits set is at full strength.
constexpr uint8_t kThird = 0x15;
constexpr uint8_t kTwoThirds = 0x2A;

constexpr std::array<uint8_t, 16> kCga4Registers = {0x00, 0x13, 0x15, 0x17, 0x02, 0x04, 0x06, 0x07,
                                                    0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17};
constexpr std::array<uint8_t, 16> kCga2Registers = {0x00, 0x17, 0x17, 0x17, 0x17, 0x17, 0x17, 0x17,
                                                    0x17, 0x17, 0x17, 0x17, 0x17, 0x17, 0x17, 0x17};
constexpr std::array<uint8_t, 16> kEgaRegisters = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x14, 0x07,
                                                   0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F};
constexpr std::array<uint8_t, 16> kIdentityRegisters = {0, 1, 2,  3,  4,  5,  6,  7,
                                                        8, 9, 10, 11, 12, 13, 14, 15};

int Bit(int value, int bit) { return (value >> bit) & 1; }

Rgb CgaMonitorColor(int value) {
  // Intensity adds a third to all three channels, and bits 3 and 5 never reach the result: value
  // 0x13 gives 0x15, 0x3F, 0x3F.
  const int intensity = Bit(value, 4) * kThird;
  Rgb color{static_cast<uint8_t>(Bit(value, 2) * kTwoThirds + intensity),
            static_cast<uint8_t>(Bit(value, 1) * kTwoThirds + intensity),
            static_cast<uint8_t>(Bit(value, 0) * kTwoThirds + intensity)};
  // The mask keeps only intensity and the color bits, so 0x0E and 0x26 are brown as well as 0x06,
  // while 0x16, with intensity, stays bright yellow.
  if ((value & 0x17) == 0x06) color.green = kThird;  // dark yellow is brown
  return color;
}

Rgb EgaMonitorColor(int value) {
  // Each channel has its own pair of bits: 0x14 sets bit 2 (red, two thirds) and bit 4 (green, a
  // third), giving 0x2A, 0x15, 0x00.
  return {static_cast<uint8_t>(Bit(value, 2) * kTwoThirds + Bit(value, 5) * kThird),
          static_cast<uint8_t>(Bit(value, 1) * kTwoThirds + Bit(value, 4) * kThird),
          static_cast<uint8_t>(Bit(value, 0) * kTwoThirds + Bit(value, 3) * kThird)};
}

// Mode 13h: the 16 CGA colors, 16 greys, then nine rings of 24 hues (three strengths, each
// at three saturations), each ring walked from blue through magenta, red, yellow and green
// back towards blue over five levels of its own; the last eight registers stay black.
constexpr std::array<uint8_t, 16> kGreys = {0x00, 0x05, 0x08, 0x0B, 0x0E, 0x11, 0x14, 0x18,
                                            0x1C, 0x20, 0x24, 0x28, 0x2D, 0x32, 0x38, 0x3F};
constexpr std::array<std::array<uint8_t, 5>, 9> kRingLevels = {{
    {0x00, 0x10, 0x1F, 0x2F, 0x3F},
    {0x1F, 0x27, 0x2F, 0x37, 0x3F},
    {0x2D, 0x31, 0x36, 0x3A, 0x3F},
    {0x00, 0x07, 0x0E, 0x15, 0x1C},
    {0x0E, 0x11, 0x15, 0x18, 0x1C},
    {0x14, 0x16, 0x18, 0x1A, 0x1C},
    {0x00, 0x04, 0x08, 0x0C, 0x10},
    {0x08, 0x0A, 0x0C, 0x0E, 0x10},
    {0x0B, 0x0C, 0x0D, 0x0F, 0x10},
}};
struct RingStep {
  uint8_t red, green, blue;  // indexes into a ring's five levels
};
constexpr std::array<RingStep, 24> kRingWalk = {{
    {0, 0, 4}, {1, 0, 4}, {2, 0, 4}, {3, 0, 4}, {4, 0, 4}, {4, 0, 3}, {4, 0, 2}, {4, 0, 1},
    {4, 0, 0}, {4, 1, 0}, {4, 2, 0}, {4, 3, 0}, {4, 4, 0}, {3, 4, 0}, {2, 4, 0}, {1, 4, 0},
    {0, 4, 0}, {0, 4, 1}, {0, 4, 2}, {0, 4, 3}, {0, 4, 4}, {0, 3, 4}, {0, 2, 4}, {0, 1, 4},
}};

std::array<Rgb, 256> VgaColorSet() {
  std::array<Rgb, 256> colors{};
  // Moves bit 3 of the index to bit 4, where CgaMonitorColor reads intensity: index 14 becomes
  // 0x16, bright yellow.
  for (int i = 0; i < 16; ++i) colors[i] = CgaMonitorColor((i & 7) | (i & 8) << 1);
  for (int i = 0; i < 16; ++i) colors[16 + i] = {kGreys[i], kGreys[i], kGreys[i]};
  // 32 + 9 * 24 = 248 registers are filled; 248 to 255 keep the zero of the value-initialized
  // array.
  int next = 32;
  for (const auto& levels : kRingLevels) {
    for (const RingStep& step : kRingWalk) {
      // Each step picks one of the ring's five levels for each channel: register 0x25 is ring 0,
      // step 5 {4, 0, 3}, giving 0x3F, 0x00, 0x2F.
      colors[next++] = {levels[step.red], levels[step.green], levels[step.blue]};
    }
  }
  return colors;
}

std::array<Rgb, 256> SixtyFourColors(Rgb (*color_of)(int)) {
  std::array<Rgb, 256> colors{};
  // Only registers 0 to 63 are set; the other 192 stay black.
  for (int value = 0; value < 64; ++value) colors[value] = color_of(value);
  return colors;
}

constexpr AdapterMode kAdapterModes[] = {
    {kCga320x200x4, 320, 200, 2, MemoryLayout::kCgaBanks, 0x30, kCga4Registers,
     ColorSet::kCgaMonitor},
    {kCga640x200x2, 640, 200, 1, MemoryLayout::kCgaBanks, 0x00, kCga2Registers,
     ColorSet::kCgaMonitor},
    {kEga640x350x16, 640, 350, 4, MemoryLayout::kPlanar, 0x00, kEgaRegisters,
     ColorSet::kEgaMonitor},
    {kVga640x480x16, 640, 480, 4, MemoryLayout::kPlanar, 0x00, kEgaRegisters,
     ColorSet::kEgaMonitor},
    {kMcga320x200x256, 320, 200, 8, MemoryLayout::kLinear, 0x40, kIdentityRegisters,
     ColorSet::kVga256},
};

}  // namespace

const AdapterMode* FindAdapterMode(uint8_t number) {
  for (const AdapterMode& mode : kAdapterModes) {
    // Returns a pointer into the static table, valid for the whole run; the first entry with the
    // number wins.
    if (mode.number == number) return &mode;
  }
  return nullptr;
}

std::array<Rgb, 256> DefaultColorRegisters(ColorSet set) {
  switch (set) {
    case ColorSet::kCgaMonitor:
      return SixtyFourColors(CgaMonitorColor);
    case ColorSet::kEgaMonitor:
      return SixtyFourColors(EgaMonitorColor);
    case ColorSet::kVga256:
      return VgaColorSet();
  }
  // Reached only for a value outside the three enumerators, and gives all-black registers.
  return {};
}

}  // namespace zandrel::logo
