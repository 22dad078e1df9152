/*
 * Loads a picture's colours in the way the adapter's current mode needs. Mode 13h gets the
 * 256-entry table. 640 x 480 gets the header's 16 colours in its colour registers, with palette
 * registers mapped one to one. Every other mode keeps its colour registers and points each palette
 * register at the nearest of the first 64. Colours go from 8 bits to the DAC's 6 by dividing by 4.
 */
#include "logo/palette_loading.h"

#include <limits>

#include "logo/video_modes.h"

namespace zandrel::logo {
namespace {

constexpr int kPaletteValues = 64;
constexpr int kLevelStep = 21;  // four levels of a 6-bit component: 0, 21, 42, 63

Rgb SixBits(const Rgb& color) {
  return {static_cast<uint8_t>(color.red / 4), static_cast<uint8_t>(color.green / 4),
          static_cast<uint8_t>(color.blue / 4)};
}

// Cuts an 8-bit component to one of four 6-bit levels: 0x3F gives 0, 0x40 gives 21, 0xC0 gives 3 *
// 21 = 63.
int FourLevels(uint8_t component) { return component / 64 * kLevelStep; }

// Squared distance in 6-bit units. Only the wanted colour is cut to four levels; the register's
// contents are compared as they stand.
int Distance(const Rgb& shown, const Rgb& wanted) {
  const int red = shown.red - FourLevels(wanted.red);
  const int green = shown.green - FourLevels(wanted.green);
  const int blue = shown.blue - FourLevels(wanted.blue);
  return red * red + green * green + blue * blue;
}

// Scans the 64 colour registers that a 6-bit palette value can select. The strict < keeps the
// lowest value on a tie.
uint8_t NearestPaletteValue(const PcAdapter& adapter, const Rgb& wanted) {
  uint8_t best = 0;
  int best_distance = std::numeric_limits<int>::max();
  for (int value = 0; value < kPaletteValues; ++value) {
    const int distance = Distance(adapter.ColorRegister(value), wanted);
    if (distance < best_distance) {
      best = static_cast<uint8_t>(value);
      best_distance = distance;
    }
  }
  return best;
}

void LoadColorTable(PcAdapter& adapter, const std::optional<ColorTable>& colors) {
  // nullopt means the file had no palette marker, so the mode's own colour registers are left as
  // they are.
  if (!colors) return;
  ColorTable six_bits;
  for (size_t i = 0; i < six_bits.size(); ++i) six_bits[i] = SixBits((*colors)[i]);
  adapter.SetColorRegisters(0, six_bits);
}

void LoadHeaderColors(PcAdapter& adapter, const PcxHeader& header) {
  // The 17th entry, the border colour, stays 0 from the value-initialisation.
  std::array<uint8_t, 17> registers{};
  // Identity mapping: pixel value i shows colour register i, so the colours loaded next appear
  // directly.
  for (int i = 0; i < 16; ++i) registers[i] = static_cast<uint8_t>(i);
  adapter.SetAllPaletteRegisters(registers);
  std::array<Rgb, 16> six_bits;
  for (int i = 0; i < 16; ++i) six_bits[i] = SixBits(header.palette[i]);
  // Only registers 0-15 are written; 16 and up keep the mode's defaults.
  adapter.SetColorRegisters(0, six_bits);
}

void LoadNearestPaletteValues(PcAdapter& adapter, const PcxHeader& header) {
  std::array<uint8_t, 17> registers{};
  // NearestPaletteValue reads the colour registers as they currently stand, which are the ones
  // SetVideoMode loaded.
  for (int i = 0; i < 16; ++i) registers[i] = NearestPaletteValue(adapter, header.palette[i]);
  adapter.SetAllPaletteRegisters(registers);
}

}  // namespace

void LoadPalette(PcAdapter& adapter, const PcxHeader& header,
                 const std::optional<ColorTable>& colors) {
  // Without a mode there are no registers to load.
  if (adapter.mode() == nullptr) return;
  switch (adapter.mode()->number) {
    case kMcga320x200x256:
      return LoadColorTable(adapter, colors);
    case kVga640x480x16:
      return LoadHeaderColors(adapter, header);
    // Every mode other than these two, such as 640 x 350 and the CGA modes, keeps its colour
    // registers and is matched through its palette registers.
    default:
      return LoadNearestPaletteValues(adapter, header);
  }
}

}  // namespace zandrel::logo
