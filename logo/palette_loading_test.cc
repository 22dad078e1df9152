/*
 * Tests LoadPalette on a fresh adapter for each kind of mode. 640 x 350 and CGA get nearest-value
 * palette registers, and 640 x 480 gets its colour registers loaded directly. Mode 13h gets the
 * 256-entry table, or keeps its defaults without one. Expected values follow from the four-level
 * rounding against the colour registers each mode sets.
 */
#include "logo/palette_loading.h"

#include <gtest/gtest.h>

#include "logo/adapter_modes.h"
#include "logo/video_modes.h"

namespace zandrel::logo {
namespace {

// The 16 colors as paint programs store them in the header of an EGA picture.
constexpr std::array<Rgb, 16> kStandardColors = {{
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0xAA},
    {0x00, 0xAA, 0x00},
    {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00},
    {0xAA, 0x00, 0xAA},
    {0xAA, 0x55, 0x00},
    {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55},
    {0x55, 0x55, 0xFF},
    {0x55, 0xFF, 0x55},
    {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55},
    {0xFF, 0x55, 0xFF},
    {0xFF, 0xFF, 0x55},
    {0xFF, 0xFF, 0xFF},
}};

// A header with only its 16-colour palette set, which is the only header field LoadPalette reads.
PcxHeader HeaderWith(const std::array<Rgb, 16>& palette) {
  PcxHeader header;
  header.palette = palette;
  return header;
}

std::array<uint8_t, 16> PaletteRegisters(const PcAdapter& adapter) {
  std::array<uint8_t, 16> registers;
  for (int i = 0; i < 16; ++i) registers[i] = adapter.PaletteRegister(i);
  return registers;
}

TEST(PaletteLoadingTest, EgaPicturesGetTheRegisterValuesThatShowTheirColors) {
  PcAdapter adapter;
  adapter.SetVideoMode(kEga640x350x16);
  // Zeroes every palette register first, so matching the mode's table below proves LoadPalette
  // wrote the values rather than left them.
  adapter.SetAllPaletteRegisters({});
  LoadPalette(adapter, HeaderWith(kStandardColors), std::nullopt);
  // The standard colors give back the BIOS's own registers.
  EXPECT_EQ(PaletteRegisters(adapter), FindAdapterMode(kEga640x350x16)->palette_registers);

  std::array<Rgb, 16> colors{};
  colors[1] = {0xFF, 0x00, 0x00};  // four levels each: 3, 0, 0
  colors[2] = {0x40, 0x80, 0xC0};  // 1, 2, 3
  colors[3] = {0x3F, 0x7F, 0xBF};  // 0, 1, 2
  LoadPalette(adapter, HeaderWith(colors), std::nullopt);
  // Red level 3 needs both red bits, 20h and 4h, with no green or blue.
  EXPECT_EQ(adapter.PaletteRegister(1), 0x24);  // r and R
  // 20h gives red 1, 2h gives green 2, and 8h with 1h gives blue 3.
  EXPECT_EQ(adapter.PaletteRegister(2), 0x2B);  // r, G, b and B
  // 10h gives green 1 and 1h gives blue 2.
  EXPECT_EQ(adapter.PaletteRegister(3), 0x11);  // g and B
  EXPECT_EQ(adapter.BorderColor(), 0);
}

TEST(PaletteLoadingTest, CgaPicturesGetTheNearestOfTheMonitorsSixteenColors) {
  PcAdapter adapter;
  adapter.SetVideoMode(kCga320x200x4);
  std::array<Rgb, 16> colors = kStandardColors;
  // Colours 1-3 become the bright cyan, magenta and white that this mode's palette registers 1-3
  // show, so they come back as exact matches.
  colors[1] = {0x55, 0xFF, 0xFF};
  colors[2] = {0xFF, 0x55, 0xFF};
  colors[3] = {0xFF, 0xFF, 0xFF};
  colors[4] = {0x40, 0x00, 0x00};  // level 1 red: as near black as red; black wins
  colors[5] = {0xC0, 0xC0, 0x00};  // 3, 3, 0: yellow
  LoadPalette(adapter, HeaderWith(colors), std::nullopt);
  EXPECT_EQ(adapter.PaletteRegister(0), 0x00);
  EXPECT_EQ(adapter.PaletteRegister(1), 0x13);
  EXPECT_EQ(adapter.PaletteRegister(2), 0x15);
  EXPECT_EQ(adapter.PaletteRegister(3), 0x17);
  EXPECT_EQ(adapter.PaletteRegister(4), 0x00);
  EXPECT_EQ(adapter.PaletteRegister(5), 0x16);
  EXPECT_EQ(adapter.PaletteRegister(6), 0x06);  // brown stays brown
  EXPECT_EQ(adapter.PaletteRegister(8), 0x10);  // dark grey
}

TEST(PaletteLoadingTest, VgaSixteenColorPicturesLoadTheHeaderIntoColorRegisters) {
  PcAdapter adapter;
  adapter.SetVideoMode(kVga640x480x16);
  std::array<Rgb, 16> colors{};
  for (int i = 0; i < 16; ++i) {
    // Red runs 3, 19, ... 243 and blue 255 down to 240. For example, i = 1 gives red 19 / 4 = 4
    // and blue 254 / 4 = 63.
    colors[i] = {static_cast<uint8_t>(i * 16 + 3), 0xFF, static_cast<uint8_t>(255 - i)};
  }
  // Register 16 must survive, because only registers 0-15 are loaded in this mode.
  const Rgb before = adapter.ColorRegister(16);
  LoadPalette(adapter, HeaderWith(colors), std::nullopt);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(adapter.PaletteRegister(i), i);
    EXPECT_EQ(adapter.ColorRegister(i), (Rgb{static_cast<uint8_t>((i * 16 + 3) / 4), 0x3F,
                                             static_cast<uint8_t>((255 - i) / 4)}));
  }
  EXPECT_EQ(adapter.ColorRegister(16), before);
  EXPECT_EQ(adapter.BorderColor(), 0);
}

TEST(PaletteLoadingTest, Mode13hLoadsTheColorTableOrKeepsItsOwnColors) {
  PcAdapter adapter;
  adapter.SetVideoMode(kMcga320x200x256);
  // Read before loading, since without a table mode 13h's colours must stay unchanged.
  const Rgb default_color = adapter.ColorRegister(40);
  LoadPalette(adapter, HeaderWith(kStandardColors), std::nullopt);
  EXPECT_EQ(adapter.ColorRegister(40), default_color);
  // The mode 13h path writes no palette registers, so register 5 keeps the mode's own value.
  EXPECT_EQ(adapter.PaletteRegister(5), 5);

  ColorTable table;
  for (int i = 0; i < 256; ++i) {
    // Blue 7 becomes 1; red and green cover every byte value, for example i = 255 gives 63 and 0.
    table[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), 7};
  }
  LoadPalette(adapter, HeaderWith(kStandardColors), table);
  for (int i = 0; i < 256; ++i) {
    EXPECT_EQ(adapter.ColorRegister(i),
              (Rgb{static_cast<uint8_t>(i / 4), static_cast<uint8_t>((255 - i) / 4), 1}));
  }
}

}  // namespace
}  // namespace zandrel::logo
