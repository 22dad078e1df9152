/*
 * Tests ShowPicture end to end on in-memory files: each header check with its message, read and
 * close failures, rows placed by ymin, tall pictures cut at the screen, and palette handling for
 * version 3 and version 5 pictures. OneFile hands ShowPicture a fresh MemoryPicture on each open,
 * optionally set to fail its reads or Close. ErrorOf turns a ViewerError into its message, or an
 * empty string when none is thrown.
 */
#include "logo/show_picture.h"

#include <gtest/gtest.h>

#include "logo/adapter_modes.h"
#include "logo/testing/memory_picture.h"
#include "logo/testing/pcx_builder.h"
#include "logo/video_modes.h"
#include "platform/program_exit.h"

namespace zandrel::logo {
namespace {

// Hands out one prepared file, and remembers what was asked for and whether it was closed.
class OneFile {
 public:
  explicit OneFile(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
  OneFile& FailReadsFrom(uint64_t offset) {
    fail_reads_from_ = offset;
    return *this;
  }
  OneFile& FailClose() {
    fail_close_ = true;
    return *this;
  }

  PictureOpener opener() {
    // The fail settings are read when the file is opened, not when opener() is called, and each
    // open starts again from the same bytes.
    return [this](const std::string& name) -> std::unique_ptr<PictureFile> {
      asked_for_ = name;
      auto file = std::make_unique<MemoryPicture>(bytes_);
      if (fail_reads_from_) file->FailReadsFrom(*fail_reads_from_);
      if (fail_close_) file->FailClose();
      return file;
    };
  }
  const std::string& asked_for() const { return asked_for_; }

 private:
  std::vector<uint8_t> bytes_;
  std::optional<uint64_t> fail_reads_from_;
  bool fail_close_ = false;
  std::string asked_for_;
};

std::string ErrorOf(const PictureOpener& open, PcAdapter& adapter) {
  try {
    // Only ViewerError is caught; FileError and other exceptions pass out of the test helper.
    ShowPicture("pic.pcx", open, adapter);
  } catch (const ViewerError& error) {
    return error.what();
  }
  return "";
}

// Row y is filled with first_value + y, so rows can be told apart; for example, Rows(2, 4, 0x21)
// gives rows of 21h and 22h.
std::vector<std::vector<uint8_t>> Rows(int count, int length, uint8_t first_value) {
  std::vector<std::vector<uint8_t>> rows;
  for (int y = 0; y < count; ++y) {
    rows.emplace_back(length, static_cast<uint8_t>(first_value + y));
  }
  return rows;
}

std::vector<uint8_t> Mode13hPicture(int width, int height, uint8_t version) {
  PcxHeader header = MakeHeader(1, 8, width, height);
  header.version = version;
  return PcxFile(header, Rows(height, header.bytes_per_line, 1));
}

TEST(ShowPictureTest, EachCheckHasItsMessageAndNothingIsDrawn) {
  const std::vector<uint8_t> good = Mode13hPicture(4, 2, 5);
  std::vector<uint8_t> manufacturer = good;
  // Each copy breaks one PCX header field at its offset: manufacturer at 0, encoding at 2, bits
  // per pixel at 3, planes at 65.
  manufacturer[0] = 11;
  std::vector<uint8_t> encoding = good;
  encoding[2] = 0;
  std::vector<uint8_t> planes = good;
  planes[65] = 3;
  std::vector<uint8_t> bits = good;
  bits[3] = 4;
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    std::string message;
  } cases[] = {
      {"empty", {}, "Error reading file - pic.pcx"},
      {"short header", std::vector<uint8_t>(good.begin(), good.begin() + 127),
       "Error reading file - pic.pcx"},
      {"manufacturer", manufacturer, "This is not a valid PCX image file."},
      {"encoding", encoding, "This is not a valid PCX image file."},
      {"planes", planes, "PCX file is in wrong format - It must be a CGA, EGA, VGA, or MCGA image"},
      {"bits", bits, "PCX file is in wrong format - It must be a CGA, EGA, VGA, or MCGA image"},
  };
  for (const Case& c : cases) {
    OneFile file(c.bytes);
    PcAdapter adapter;
    EXPECT_EQ(ErrorOf(file.opener(), adapter), c.message) << c.what;
    // A null mode shows that nothing was set up or drawn before the error.
    EXPECT_EQ(adapter.mode(), nullptr) << c.what;
  }

  PcAdapter adapter;
  EXPECT_EQ(ErrorOf([](const std::string&) { return nullptr; }, adapter),
            "Can't open file - pic.pcx");
}

TEST(ShowPictureTest, ReadAndCloseFailuresAfterTheHeader) {
  PcAdapter adapter;
  OneFile unreadable(Mode13hPicture(300, 100, 3));
  // Reads fail just past the header, so the header is accepted and the failure comes from the
  // first row's decoding.
  unreadable.FailReadsFrom(kPcxHeaderSize + 1);
  EXPECT_EQ(ErrorOf(unreadable.opener(), adapter), "Error reading file - pic.pcx");

  OneFile unclosable(Mode13hPicture(4, 2, 3));
  unclosable.FailClose();
  EXPECT_EQ(ErrorOf(unclosable.opener(), adapter),
            "Error closing file - pic.pcx - disk may be full");
}

// Version 3 pictures below, unless a test is about the palette: no palette block needed.
PcxHeader VersionThree(int planes, int bits_per_pixel, int width, int height) {
  PcxHeader header = MakeHeader(planes, bits_per_pixel, width, height);
  header.version = 3;
  return header;
}

TEST(ShowPictureTest, RowsAreDrawnAtTheirOwnScreenRows) {
  PcxHeader header = VersionThree(1, 8, 3, 2);
  header.ymin = 10;
  header.ymax = 11;
  header.xmin = 100;
  header.xmax = 102;
  OneFile file(PcxFile(header, Rows(2, 4, 0x21)));
  PcAdapter adapter;
  ShowPicture("pic.pcx", file.opener(), adapter);
  // ymin 10 puts the first row at screen row 10; xmin 100 does not shift it, and row 9 stays
  // empty.
  EXPECT_EQ(adapter.MemoryByte(kGraphicsSegment, 9 * 320), 0);
  EXPECT_EQ(adapter.MemoryByte(kGraphicsSegment, 10 * 320), 0x21);
  EXPECT_EQ(adapter.MemoryByte(kGraphicsSegment, 11 * 320 + 2), 0x22);
  // Only the 3 pixels of the width are copied out of each 4-byte line, so byte 3 stays 0.
  EXPECT_EQ(adapter.MemoryByte(kGraphicsSegment, 11 * 320 + 3), 0);
}

TEST(ShowPictureTest, TallPicturesAreCutAtTheScreensLastRow) {
  PcxHeader header = VersionThree(1, 8, 2, 300);
  header.ymin = 50;
  header.ymax = 349;
  OneFile file(PcxFile(header, Rows(300, 2, 1)));
  PcAdapter adapter;
  ShowPicture("pic.pcx", file.opener(), adapter);
  // Rows 50-249 are written; 200-249 lie below the screen, 200-204 still in video memory.
  EXPECT_EQ(adapter.MemoryByte(kGraphicsSegment, 199 * 320), 150);
  EXPECT_EQ(adapter.MemoryByte(kGraphicsSegment, 204 * 320), 155);
}

TEST(ShowPictureTest, AVersionThreePictureKeepsTheModesColors) {
  // Version 3 reads no palette block, so this short file still shows, and color register 1 keeps
  // the mode's default.
  std::vector<uint8_t> bytes = Mode13hPicture(4, 2, 3);  // too short for a palette block
  OneFile file(bytes);
  PcAdapter adapter;
  ShowPicture("pic.pcx", file.opener(), adapter);
  EXPECT_EQ(adapter.ColorRegister(1), DefaultColorRegisters(ColorSet::kVga256)[1]);
  EXPECT_EQ(adapter.MemoryByte(kGraphicsSegment, 320 + 3), 2);

  PcxHeader ega = VersionThree(4, 1, 8, 2);
  // Even a white header palette leaves palette register 6 at its default 14h, because a version 3
  // picture skips LoadPalette.
  ega.palette.fill({0xFF, 0xFF, 0xFF});
  OneFile ega_file(PcxFile(ega, Rows(2, 8, 0)));
  ShowPicture("pic.pcx", ega_file.opener(), adapter);
  EXPECT_EQ(adapter.PaletteRegister(6), 0x14);
}

TEST(ShowPictureTest, AVersionFivePictureLoadsItsPalette) {
  std::array<Rgb, 256> colors{};
  // Color registers hold 0–63, so 80h, 40h and FCh arrive as 20h, 10h and 3Fh.
  colors[2] = {0x80, 0x40, 0xFC};
  PcxHeader header = MakeHeader(1, 8, 4, 2);
  const std::vector<uint8_t> block = PaletteBlock(colors);
  OneFile file(PcxFile(header, Rows(2, 4, 1), block));
  PcAdapter adapter;
  ShowPicture("pic.pcx", file.opener(), adapter);
  EXPECT_EQ(adapter.ColorRegister(2), (Rgb{0x20, 0x10, 0x3F}));
  EXPECT_EQ(adapter.MemoryByte(kGraphicsSegment, 320), 2);  // the image data is read from 128

  OneFile short_file(Mode13hPicture(4, 2, 5));
  // A version 5 picture without its palette block fails in ReadPaletteBlock with FileError, not
  // with ViewerError.
  EXPECT_THROW(ShowPicture("pic.pcx", short_file.opener(), adapter), FileError);
}

TEST(ShowPictureTest, ABottomBelowTheTopDrawsNothing) {
  PcxHeader header = VersionThree(1, 8, 4, 1);
  header.ymin = 5;
  // ymax below ymin: the mode is set, but no row is drawn.
  header.ymax = 4;
  OneFile file(PcxFile(header, Rows(1, 4, 9)));
  PcAdapter adapter;
  ShowPicture("pic.pcx", file.opener(), adapter);
  ASSERT_NE(adapter.mode(), nullptr);
  EXPECT_EQ(adapter.MemoryByte(kGraphicsSegment, 5 * 320), 0);
}

}  // namespace
}  // namespace zandrel::logo
