#include "logo/row_decoder.h"

#include <gtest/gtest.h>

#include <vector>

#include "logo/testing/memory_picture.h"

namespace zandrel::logo {
namespace {

PcxHeader RowsOf(int bytes_per_line, int planes = 1) {
  PcxHeader header;
  header.planes = static_cast<uint8_t>(planes);
  header.bytes_per_line = static_cast<uint16_t>(bytes_per_line);
  return header;
}

std::vector<uint8_t> Row(RowDecoder& decoder, size_t length) {
  EXPECT_TRUE(decoder.DecodeRow());
  return {decoder.row().begin(), decoder.row().begin() + static_cast<ptrdiff_t>(length)};
}

TEST(RowDecoderTest, LiteralBytesAndRuns) {
  MemoryPicture file({0x01, 0xC3, 0x07, 0xBF, 0xC1, 0xC5, 0xC0, 0x09, 0x02});
  RowDecoder decoder(file, RowsOf(7));
  // 0xC1 0xC5: one byte C5h, the only way to write a byte from C0h up; 0xC0: an empty run.
  EXPECT_EQ(Row(decoder, 7), (std::vector<uint8_t>{0x01, 0x07, 0x07, 0x07, 0xBF, 0xC5, 0x02}));
  EXPECT_EQ(decoder.carry_count(), 0u);
}

TEST(RowDecoderTest, ARunPastTheRowEndStartsTheNextRow) {
  // Rows of 4: one literal, then a run of 6 fills the row and carries 3 bytes.
  MemoryPicture file({0x11, 0xC6, 0x22, 0x33});
  RowDecoder decoder(file, RowsOf(2, 2));
  EXPECT_EQ(Row(decoder, 4), (std::vector<uint8_t>{0x11, 0x22, 0x22, 0x22}));
  EXPECT_EQ(decoder.carry_count(), 3u);
  EXPECT_EQ(Row(decoder, 4), (std::vector<uint8_t>{0x22, 0x22, 0x22, 0x33}));
  EXPECT_EQ(decoder.carry_count(), 0u);
}

TEST(RowDecoderTest, ACarryLongerThanARowFillsSeveralRows) {
  MemoryPicture file({0xFF, 0x44, 0x55});  // 63 bytes of 44h into rows of 20
  RowDecoder decoder(file, RowsOf(20));
  for (size_t carry : {43u, 23u, 3u}) {
    EXPECT_EQ(Row(decoder, 20), std::vector<uint8_t>(20, 0x44));
    EXPECT_EQ(decoder.carry_count(), carry);
  }
  std::vector<uint8_t> last(20, 0x44);
  last[3] = 0x55;
  for (int i = 4; i < 20; ++i) last[i] = 0;  // the file has ended
  EXPECT_EQ(Row(decoder, 20), last);
}

TEST(RowDecoderTest, ARunSplitAcrossTheInputBufferRefill) {
  std::vector<uint8_t> bytes(RowDecoder::kInputBufferSize - 1, 0x01);
  bytes.push_back(0xC4);  // the count is the buffer's last byte, the value the next read's first
  bytes.push_back(0x66);
  MemoryPicture file(bytes);
  RowDecoder decoder(file, RowsOf(RowDecoder::kInputBufferSize + 3));
  const std::vector<uint8_t> row = Row(decoder, RowDecoder::kInputBufferSize + 3);
  EXPECT_EQ(row[RowDecoder::kInputBufferSize - 2], 0x01);
  EXPECT_EQ(std::vector<uint8_t>(row.end() - 4, row.end()), std::vector<uint8_t>(4, 0x66));
}

TEST(RowDecoderTest, StartsAtTheFilesPosition) {
  MemoryPicture file({0xEE, 0xEE, 0x05, 0x06});
  file.Seek(2);
  RowDecoder decoder(file, RowsOf(2));
  EXPECT_EQ(Row(decoder, 2), (std::vector<uint8_t>{0x05, 0x06}));
}

TEST(RowDecoderTest, AReadErrorFailsTheRow) {
  MemoryPicture file(std::vector<uint8_t>(5000, 0x01));
  file.FailReadsFrom(4096);
  RowDecoder decoder(file, RowsOf(4000));
  EXPECT_TRUE(decoder.DecodeRow());
  EXPECT_FALSE(decoder.DecodeRow());
}

TEST(RowDecoderTest, RowsTooLongForTheUsualBufferStillDecodeWhole) {
  const int bytes_per_line = 0xFFFF;
  std::vector<uint8_t> bytes;
  for (int i = 0; i < 4 * bytes_per_line / 63 + 2; ++i) bytes.insert(bytes.end(), {0xFF, 0x77});
  MemoryPicture file(bytes);
  RowDecoder decoder(file, RowsOf(bytes_per_line, 4));
  ASSERT_TRUE(decoder.DecodeRow());
  EXPECT_GE(decoder.row().size(), 4u * bytes_per_line + RowDecoder::kLongestRun);
  EXPECT_EQ(decoder.row()[4 * bytes_per_line - 1], 0x77);
}

TEST(RowDecoderTest, TheBufferHoldsWhatTheRowCopiesRead) {
  // They read up to 320 bytes from the start, or 80 from the start of the fourth plane.
  MemoryPicture file({});
  for (int bytes_per_line : {1, 16, 17, 80, 1000, 0xFFFF}) {
    RowDecoder planar(file, RowsOf(bytes_per_line, 4));
    EXPECT_GE(planar.row().size(), 3u * bytes_per_line + 80) << bytes_per_line;
    RowDecoder single(file, RowsOf(bytes_per_line, 1));
    EXPECT_GE(single.row().size(), 320u) << bytes_per_line;
  }
}

}  // namespace
}  // namespace zandrel::logo
