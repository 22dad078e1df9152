/*
 * Checks the header decoding byte by byte and the helpers built on it. It tests which manufacturer
 * and encoding pairs count as a picture, and how the width counts both edges and drops to zero or
 * below.
 */
#include "logo/pcx_header.h"

#include <gtest/gtest.h>

#include <array>

namespace zandrel::logo {
namespace {

TEST(PcxHeaderTest, ReadsTheFieldsLittleEndian) {
  std::array<uint8_t, kPcxHeaderSize> bytes{};
  // Manufacturer 10, version 5, encoding 1 and 8 bits, then xmin, ymin, xmax and ymax as low-high
  // pairs: 0x1234, 2, 0x013F, 0x80C7.
  const uint8_t start[] = {10, 5, 1, 8, 0x34, 0x12, 0x02, 0x00, 0x3F, 0x01, 0xC7, 0x80};
  std::copy(std::begin(start), std::end(start), bytes.begin());
  bytes[16] = 0xAA;  // palette entry 0
  bytes[17] = 0xBB;
  bytes[18] = 0xCC;
  // Entry 15 starts at 16 + 3 * 15 = 61.
  bytes[61] = 1;  // entry 15
  bytes[62] = 2;
  bytes[63] = 3;
  bytes[64] = 0x77;  // reserved, ignored
  bytes[65] = 4;
  bytes[66] = 0x40;
  bytes[67] = 0x01;

  const PcxHeader header = ParsePcxHeader(bytes);
  EXPECT_EQ(header.manufacturer, 10);
  EXPECT_EQ(header.version, 5);
  EXPECT_EQ(header.encoding, 1);
  EXPECT_EQ(header.bits_per_pixel, 8);
  EXPECT_EQ(header.xmin, 0x1234);
  EXPECT_EQ(header.ymin, 2);
  EXPECT_EQ(header.xmax, 0x013F);
  // A high byte with its top bit set must come out unsigned.
  EXPECT_EQ(header.ymax, 0x80C7);
  EXPECT_EQ(header.palette[0], (Rgb{0xAA, 0xBB, 0xCC}));
  EXPECT_EQ(header.palette[15], (Rgb{1, 2, 3}));
  EXPECT_EQ(header.planes, 4);
  EXPECT_EQ(header.bytes_per_line, 0x0140);
  // 4 planes of 0x140 bytes: 1280.
  EXPECT_EQ(RowLength(header), 4 * 0x140);
}

TEST(PcxHeaderTest, OnlyManufacturerTenWithRunLengthEncodingIsAPicture) {
  struct Case {
    uint8_t manufacturer, encoding;
    bool picture;
  } cases[] = {{10, 1, true}, {11, 1, false}, {10, 0, false}, {10, 2, false}, {0, 0, false}};
  for (const Case& c : cases) {
    PcxHeader header;
    header.manufacturer = c.manufacturer;
    header.encoding = c.encoding;
    EXPECT_EQ(IsPcxPicture(header), c.picture) << int(c.manufacturer) << "/" << int(c.encoding);
  }
}

TEST(PcxHeaderTest, WidthCountsBothEdges) {
  PcxHeader header;
  header.xmin = 10;
  header.xmax = 329;
  EXPECT_EQ(PictureWidth(header), 320);
  // xmax one left of xmin gives width 0.
  header.xmax = 9;
  EXPECT_EQ(PictureWidth(header), 0);
  // xmax 0 with xmin 10 gives 0 - 10 + 1 = -9.
  header.xmax = 0;
  EXPECT_LT(PictureWidth(header), 0);
}

}  // namespace
}  // namespace zandrel::logo
