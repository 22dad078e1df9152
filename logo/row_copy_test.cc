/*
 * Tests CopyRowToScreen in each memory layout: planar EGA and VGA rows written plane by plane, CGA
 * rows in their even and odd banks, and linear 256-color rows. Each test sets a mode on a fresh
 * PcAdapter, copies one row, and reads video memory back with MemoryByte to see where the bytes
 * land and how the last, partly used byte is masked.
 */
#include "logo/row_copy.h"

#include <gtest/gtest.h>

#include <vector>

#include "logo/video_modes.h"

namespace zandrel::logo {
namespace {

PcxHeader Picture(int planes, int bits_per_pixel, int width, int bytes_per_line) {
  PcxHeader header;
  header.planes = static_cast<uint8_t>(planes);
  header.bits_per_pixel = static_cast<uint8_t>(bits_per_pixel);
  header.xmin = 5;  // the row still starts at the left edge of the screen
  // xmax − xmin + 1 equals width, while xmin is not 0, so a copy that shifted by xmin would show.
  header.xmax = static_cast<uint16_t>(5 + width - 1);
  header.bytes_per_line = static_cast<uint16_t>(bytes_per_line);
  return header;
}

// A row buffer whose plane p holds bytes p0h, p1h, p2h, ... (all bits of the last ones set).
std::vector<uint8_t> PlaneRow(int planes, int bytes_per_line) {
  // Every byte outside each plane's first eight is FFh, so any byte read past the picture's width
  // would show up as FFh.
  std::vector<uint8_t> row(4002, 0xFF);
  for (int p = 0; p < planes; ++p) {
    for (int i = 0; i < bytes_per_line; ++i) {
      // Plane p's byte i is p in the high nibble and i in the low one; for example, plane 2, byte
      // 6 is 26h. A byte that lands in the wrong plane or column is therefore recognisable.
      row[p * bytes_per_line + i] = static_cast<uint8_t>(i < 8 ? p << 4 | i : 0xFF);
    }
  }
  return row;
}

TEST(RowCopyTest, PlanarRowsGoToEachPlaneWithTheLastByteCut) {
  PcAdapter adapter;
  adapter.SetVideoMode(kEga640x350x16);
  // 61 pixels at 8 a byte give (61 + 7) / 8 = 8 bytes with 61 % 8 = 5 pixels in the last byte, so
  // byte 7 keeps its top five bits (mask F8h).
  const PcxHeader header = Picture(4, 1, 61, 8);  // 7 bytes and 5 pixels
  std::vector<uint8_t> row = PlaneRow(4, 8);
  CopyRowToScreen(adapter, header, row, 7);
  for (int p = 0; p < 4; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(adapter.MemoryByte(kGraphicsSegment, 7 * 80 + 0, p), p << 4 | 0);
    EXPECT_EQ(adapter.MemoryByte(kGraphicsSegment, 7 * 80 + 6, p), p << 4 | 6);
    EXPECT_EQ(adapter.MemoryByte(kGraphicsSegment, 7 * 80 + 7, p), (p << 4 | 7) & 0xF8);
    EXPECT_EQ(adapter.MemoryByte(kGraphicsSegment, 7 * 80 + 8, p), 0);
    // Row y goes to offset y × 80, so row 6 is never touched.
    EXPECT_EQ(adapter.MemoryByte(kGraphicsSegment, 6 * 80 + 0, p), 0);
  }
  // Later writes go to all four planes again.
  const uint8_t byte = 0x81;
  // CopyPlanarRow sets the map mask back to 0Fh after its last plane, so this single write reaches
  // every plane.
  adapter.WriteMemory(kGraphicsSegment, 0, std::span(&byte, 1));
  for (int p = 0; p < 4; ++p) EXPECT_EQ(adapter.MemoryByte(kGraphicsSegment, 0, p), 0x81);
}

TEST(RowCopyTest, APlanarRowOfEightyBytesStillEndsAtItsWidth) {
  PcAdapter adapter;
  adapter.SetVideoMode(kVga640x480x16);
  std::vector<uint8_t> row(4 * 80 + 63, 0xFF);
  // 636 pixels need 80 bytes with 4 pixels in the last, which still fits the screen's 80 bytes, so
  // byte 79 is cut to F0h.
  CopyRowToScreen(adapter, Picture(4, 1, 636, 80), row, 0);
  for (int p = 0; p < 4; ++p) {
    EXPECT_EQ(adapter.MemoryByte(kGraphicsSegment, 78, p), 0xFF);
    EXPECT_EQ(adapter.MemoryByte(kGraphicsSegment, 79, p), 0xF0) << p;
  }
}

TEST(RowCopyTest, RowsWiderThanTheScreenAreCutWhole) {
  PcAdapter adapter;
  adapter.SetVideoMode(kEga640x350x16);
  std::vector<uint8_t> row(4 * 130 + 63, 0xFF);
  // 1037 pixels need 130 bytes; RowBytes cuts this to 80 and drops the remainder of 5, so byte 79
  // stays FFh.
  CopyRowToScreen(adapter, Picture(4, 1, 1037, 130), row, 2);
  for (int p = 0; p < 4; ++p) {
    EXPECT_EQ(adapter.MemoryByte(kGraphicsSegment, 2 * 80 + 79, p), 0xFF);  // not cut to 5 bits
    EXPECT_EQ(adapter.MemoryByte(kGraphicsSegment, 3 * 80, p), 0);  // nothing in the next row
  }
}

TEST(RowCopyTest, TwoColorCgaRowsCutTheLastByteAndUseTheOddBank) {
  PcAdapter adapter;
  adapter.SetVideoMode(kCga640x200x2);
  std::vector<uint8_t> row(4002, 0xFF);
  // The offset is (y & 1) × 2000h + (y / 2) × 80, so y = 5 gives 2000h + 160.
  CopyRowToScreen(adapter, Picture(1, 1, 637, 80), row, 5);  // odd row 5: bank 2, line 2
  EXPECT_EQ(adapter.MemoryByte(kCgaSegment, 0x2000 + 2 * 80 + 78), 0xFF);
  EXPECT_EQ(adapter.MemoryByte(kCgaSegment, 0x2000 + 2 * 80 + 79), 0xF8);
  EXPECT_EQ(adapter.MemoryByte(kCgaSegment, 2 * 80 + 79), 0);  // not the even bank
  // 637 pixels give 80 bytes with 5 pixels in the last byte, mask F8h.
  EXPECT_EQ(row[79], 0xF8);  // the cut is made in the row buffer itself
}

TEST(RowCopyTest, FourColorCgaRowsCutByTwoBitsAPixel) {
  PcAdapter adapter;
  adapter.SetVideoMode(kCga320x200x4);
  std::vector<uint8_t> row(4002, 0xFF);
  CopyRowToScreen(adapter, Picture(1, 2, 317, 80), row, 198);  // 79 bytes and 1 pixel
  EXPECT_EQ(adapter.MemoryByte(kCgaSegment, 99 * 80 + 78), 0xFF);
  EXPECT_EQ(adapter.MemoryByte(kCgaSegment, 99 * 80 + 79), 0xC0);

  std::vector<uint8_t> wide(4002, 0xFF);
  // 330 pixels need 83 bytes, cut to 80 without a mask; offset 80 is the even bank's next line,
  // row 2.
  CopyRowToScreen(adapter, Picture(1, 2, 330, 84), wide, 0);
  EXPECT_EQ(adapter.MemoryByte(kCgaSegment, 79), 0xFF);
  EXPECT_EQ(adapter.MemoryByte(kCgaSegment, 80), 0);  // row 2 untouched
}

TEST(RowCopyTest, Mode13hRowsAreCutAt320Bytes) {
  PcAdapter adapter;
  adapter.SetVideoMode(kMcga320x200x256);
  std::vector<uint8_t> row(4002, 0x42);
  // A 400-byte row is cut at 320, so the next row's first byte stays 0.
  CopyRowToScreen(adapter, Picture(1, 8, 400, 400), row, 3);
  EXPECT_EQ(adapter.MemoryByte(kGraphicsSegment, 3 * 320 + 319), 0x42);
  EXPECT_EQ(adapter.MemoryByte(kGraphicsSegment, 4 * 320), 0);
  // Only the 17 bytes of the picture's width are copied, not the 18 of the line.
  CopyRowToScreen(adapter, Picture(1, 8, 17, 18), row, 10);
  EXPECT_EQ(adapter.MemoryByte(kGraphicsSegment, 10 * 320 + 16), 0x42);
  EXPECT_EQ(adapter.MemoryByte(kGraphicsSegment, 10 * 320 + 17), 0);
}

TEST(RowCopyTest, AnEmptyOrBackwardWidthCopiesNothing) {
  PcAdapter adapter;
  adapter.SetVideoMode(kMcga320x200x256);
  std::vector<uint8_t> row(4002, 0x42);
  // Width 0, and then xmin above xmax, both leave CopyRowToScreen's width check at zero or below,
  // so it returns before writing anything.
  PcxHeader header = Picture(1, 8, 0, 2);
  CopyRowToScreen(adapter, header, row, 0);
  header.xmin = 300;
  header.xmax = 2;
  CopyRowToScreen(adapter, header, row, 0);
  EXPECT_EQ(adapter.MemoryByte(kGraphicsSegment, 0), 0);
}

}  // namespace
}  // namespace zandrel::logo
