/*
 * Tests PcAdapter by writing bytes into video memory through the calls a DOS program would make,
 * then checking the rendered Screen() colours and raw memory bytes. Cases cover planar writes
 * under the map mask, CGA bank interleaving at 2 and 1 bits per pixel, and mode 13h's direct
 * colour registers. They also cover clipping at the end of memory, the 6-bit masks of the palette
 * calls, and what SetVideoMode resets.
 */
#include "logo/pc_adapter.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "logo/video_modes.h"

namespace zandrel::logo {
namespace {

// 8-bit colours as Screen() reports them, after widening from the 6-bit registers.
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kBrown{0xAA, 0x55, 0x00};
constexpr Rgb kLightCyan{0x55, 0xFF, 0xFF};
constexpr Rgb kLightMagenta{0xFF, 0x55, 0xFF};
constexpr Rgb kWhite{0xFF, 0xFF, 0xFF};

// Takes a vector so a braced list of bytes can be passed on as the span WriteMemory takes.
void Write(PcAdapter& adapter, uint16_t segment, uint32_t offset, std::vector<uint8_t> bytes) {
  adapter.WriteMemory(segment, offset, bytes);
}

TEST(PcAdapterTest, PlanarPixelsTakeOneBitFromEachPlaneSelectedByTheMapMask) {
  PcAdapter adapter;
  adapter.SetVideoMode(kEga640x350x16);
  adapter.WriteSequencer(PcAdapter::kMapMaskIndex, 0b0110);  // planes 1 and 2: color 6
  // Row 3, byte 1 covers pixels 8-15; the byte sets pixels 8 and 15 in planes 1 and 2.
  Write(adapter, kGraphicsSegment, 80 * 3 + 1, {0b10000001});
  adapter.WriteSequencer(PcAdapter::kMapMaskIndex, 0b1000);
  // Plane 3 only, so pixel 15 becomes 14 (0b1110) while pixel 8 stays 6.
  Write(adapter, kGraphicsSegment, 80 * 3 + 1, {0b00000001});

  const ScreenImage screen = adapter.Screen();
  ASSERT_EQ(screen.width, 640);
  ASSERT_EQ(screen.height, 350);
  EXPECT_EQ(screen.at(8, 3), kBrown);                    // palette register 6 holds 14h
  EXPECT_EQ(screen.at(15, 3), (Rgb{0xFF, 0xFF, 0x55}));  // color 14: register 3Eh, yellow
  EXPECT_EQ(screen.at(9, 3), kBlack);
  EXPECT_EQ(screen.at(8, 2), kBlack);
  // Plane 0 was never in a mask; plane 3 holds only the second write.
  EXPECT_EQ(adapter.MemoryByte(kGraphicsSegment, 80 * 3 + 1, 0), 0);
  EXPECT_EQ(adapter.MemoryByte(kGraphicsSegment, 80 * 3 + 1, 3), 1);
}

TEST(PcAdapterTest, OnlyWriteModeZeroIsEmulated) {
  PcAdapter adapter;
  adapter.SetVideoMode(kVga640x480x16);
  // Write mode 2 in the low two bits of the mode register.
  adapter.WriteGraphicsController(PcAdapter::kModeRegisterIndex, 2);
  EXPECT_THROW(Write(adapter, kGraphicsSegment, 0, {1}), std::logic_error);
}

TEST(PcAdapterTest, CgaRowsAlternateBetweenTheTwoBanks) {
  PcAdapter adapter;
  adapter.SetVideoMode(kCga320x200x4);
  // Two bits a pixel, leftmost highest: values 0, 1, 2, 3.
  Write(adapter, kCgaSegment, 0, {0b00011011});        // row 0: pixels 0, 1, 2, 3
  // 0x2000 is the start of the odd bank, which is row 1; the top bits give pixel 0 value 3.
  Write(adapter, kCgaSegment, 0x2000, {0b11000000});   // row 1
  // Offset 80 is the second row of the even bank, row 2; byte 79 covers pixels 316-319, and the
  // low bits give pixel 319 value 2.
  Write(adapter, kCgaSegment, 80 + 79, {0b00000010});  // row 2, last byte

  const ScreenImage screen = adapter.Screen();
  ASSERT_EQ(screen.width, 320);
  EXPECT_EQ(screen.at(0, 0), kBlack);
  EXPECT_EQ(screen.at(1, 0), kLightCyan);  // the BIOS's palette 1, bright
  EXPECT_EQ(screen.at(2, 0), kLightMagenta);
  EXPECT_EQ(screen.at(3, 0), kWhite);
  EXPECT_EQ(screen.at(0, 1), kWhite);
  EXPECT_EQ(screen.at(319, 2), kLightMagenta);
  // Row 1 was written only at its start, so its end stays black.
  EXPECT_EQ(screen.at(319, 1), kBlack);
}

TEST(PcAdapterTest, TwoColorCgaShowsOneBitPerPixel) {
  PcAdapter adapter;
  adapter.SetVideoMode(kCga640x200x2);
  // The odd bank's 100th row is screen row 199, and bit 0 of byte 79 is pixel 639.
  Write(adapter, kCgaSegment, 0x2000 + 99 * 80 + 79, {0b00000001});
  const ScreenImage screen = adapter.Screen();
  ASSERT_EQ(screen.width, 640);
  EXPECT_EQ(screen.at(639, 199), kWhite);
  EXPECT_EQ(screen.at(638, 199), kBlack);
}

TEST(PcAdapterTest, Mode13hPixelsPickColorRegistersDirectly) {
  PcAdapter adapter;
  adapter.SetVideoMode(kMcga320x200x256);
  const Rgb color{0x3F, 0x15, 0x00};
  // Six-bit components that widen to 0xFF, 0x55, 0x00.
  adapter.SetColorRegisters(200, std::span(&color, 1));
  Write(adapter, kGraphicsSegment, 199 * 320 + 319, {200});
  // Value 0x0E selects colour register 14 directly, with no palette register in between.
  Write(adapter, kGraphicsSegment, 0, {0x0E});
  const ScreenImage screen = adapter.Screen();
  EXPECT_EQ(screen.at(319, 199), (Rgb{0xFF, 0x55, 0x00}));
  EXPECT_EQ(screen.at(0, 0), (Rgb{0xFF, 0xFF, 0x55}));
}

TEST(PcAdapterTest, BytesBeyondVideoMemoryGoNowhere) {
  PcAdapter adapter;
  adapter.SetVideoMode(kMcga320x200x256);
  // Two bytes land at 0xFFFE and 0xFFFF; the other two fall off the window instead of wrapping to
  // offset 0.
  Write(adapter, kGraphicsSegment, 0xFFFE, {1, 2, 3, 4});
  // Entirely beyond the 64 KB window, so it is dropped.
  Write(adapter, kGraphicsSegment, 0x20000, {5});
  Write(adapter, kCgaSegment, 0, {6});  // not mapped in this mode
  EXPECT_EQ(adapter.MemoryByte(kGraphicsSegment, 0xFFFE), 1);
  EXPECT_EQ(adapter.MemoryByte(kGraphicsSegment, 0xFFFF), 2);
  EXPECT_EQ(adapter.MemoryByte(kGraphicsSegment, 0), 0);

  adapter.SetVideoMode(kCga640x200x2);
  // The last CGA byte keeps 7; the 8 would fall past the 32 KB buffer.
  Write(adapter, kCgaSegment, PcAdapter::kCgaWindowSize - 1, {7, 8});
  EXPECT_EQ(adapter.MemoryByte(kCgaSegment, PcAdapter::kCgaWindowSize - 1), 7);
  EXPECT_EQ(adapter.MemoryByte(kCgaSegment, 0), 0);
}

TEST(PcAdapterTest, PaletteCallsKeepSixBits) {
  PcAdapter adapter;
  adapter.SetVideoMode(kEga640x350x16);
  std::array<uint8_t, 17> registers{};
  // Bit 0x40 is above the 6 bits kept, so register i reads 15 - i.
  for (int i = 0; i < 16; ++i) registers[i] = static_cast<uint8_t>(0x40 | (15 - i));
  registers[16] = 9;
  adapter.SetAllPaletteRegisters(registers);
  EXPECT_EQ(adapter.PaletteRegister(0), 15);
  EXPECT_EQ(adapter.PaletteRegister(15), 0);
  EXPECT_EQ(adapter.BorderColor(), 9);

  const Rgb colors[] = {{0xFF, 0x40, 0x3F}, {1, 2, 3}};
  adapter.SetColorRegisters(255, colors);  // the second would be register 256
  // 0xFF and 0x40 lose their high bits and become 0x3F and 0; 0x3F is kept.
  EXPECT_EQ(adapter.ColorRegister(255), (Rgb{0x3F, 0x00, 0x3F}));
  // Register 0 is untouched, so the extra colour was dropped rather than wrapped.
  EXPECT_EQ(adapter.ColorRegister(0), kBlack);
}

TEST(PcAdapterTest, SettingAModeClearsMemoryAndReloadsTheColors) {
  PcAdapter adapter;
  adapter.SetVideoMode(kMcga320x200x256);
  Write(adapter, kGraphicsSegment, 10, {9});
  const Rgb color{1, 2, 3};
  adapter.SetColorRegisters(9, std::span(&color, 1));
  adapter.SetVideoMode(kMcga320x200x256);
  EXPECT_EQ(adapter.MemoryByte(kGraphicsSegment, 10), 0);
  // The colour written before is replaced by the mode's default for register 9.
  EXPECT_EQ(adapter.ColorRegister(9), (Rgb{0x15, 0x15, 0x3F}));
  EXPECT_THROW(adapter.SetVideoMode(0x03), std::invalid_argument);
}

TEST(PcAdapterTest, NoScreenBeforeAModeIsSet) {
  PcAdapter adapter;
  EXPECT_EQ(adapter.Screen().pixels.size(), 0u);
}

}  // namespace
}  // namespace zandrel::logo
