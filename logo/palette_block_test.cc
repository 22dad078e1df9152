/*
 * Tests ReadPaletteBlock on in-memory files. Each file is a header-sized prefix plus 300 filler
 * bytes, followed by a chosen tail. The tests check the decoded table, the file position
 * afterwards, and the FileError thrown for a file too short for the block or one whose reads fail.
 */
#include "logo/palette_block.h"

#include <gtest/gtest.h>

#include "logo/testing/memory_picture.h"
#include "logo/testing/pcx_builder.h"
#include "platform/program_exit.h"

namespace zandrel::logo {
namespace {

std::vector<uint8_t> FileWithTail(std::vector<uint8_t> tail) {
  // 428 bytes stand in front of the tail, so the block always starts at offset 428.
  std::vector<uint8_t> bytes(kPcxHeaderSize + 300, 0x01);
  // Appended one by one: GCC 12 misreads a range insert here as out of bounds.
  for (const uint8_t byte : tail) bytes.push_back(byte);
  return bytes;
}

TEST(PaletteBlockTest, ReadsTheColorsAfterTheMarkerAndGoesBackToTheImageData) {
  std::array<Rgb, 256> colors;
  for (int i = 0; i < 256; ++i) colors[i] = {static_cast<uint8_t>(i), 1, 2};
  MemoryPicture file(FileWithTail(PaletteBlock(colors)));
  const std::optional<ColorTable> table = ReadPaletteBlock(file, "pic.pcx");
  ASSERT_TRUE(table);
  EXPECT_EQ(*table, colors);
  // 128 shows that the final seek back to the image data happened.
  EXPECT_EQ(file.position(), 128u);
}

TEST(PaletteBlockTest, WithoutTheMarkerThereIsNoTable) {
  // Every byte but the first is 12, so only the first byte can count as the marker; the 12s in the
  // entries must not.
  std::vector<uint8_t> block(769, 12);
  block[0] = 11;
  MemoryPicture file(FileWithTail(block));
  EXPECT_FALSE(ReadPaletteBlock(file, "pic.pcx"));
  EXPECT_EQ(file.position(), 128u);
}

TEST(PaletteBlockTest, AFileTooShortForTheBlockIsAnInputOutputError) {
  // One byte short of the 769-byte block, so the size check throws before any seek or read.
  MemoryPicture file(std::vector<uint8_t>(768, 12));
  try {
    ReadPaletteBlock(file, "short.pcx");
    FAIL() << "no error";
  } catch (const FileError& error) {
    EXPECT_EQ(error.path(), "short.pcx");
  }
}

TEST(PaletteBlockTest, AReadErrorIsAnInputOutputError) {
  MemoryPicture file(FileWithTail(std::vector<uint8_t>(769, 12)));
  // Offset 428 is exactly where the block starts in this file, so the reads of the block hit the
  // failure.
  file.FailReadsFrom(kPcxHeaderSize + 300);
  EXPECT_THROW(ReadPaletteBlock(file, "bad.pcx"), FileError);
}

}  // namespace
}  // namespace zandrel::logo
