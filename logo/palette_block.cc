/*
 * Reads the optional 256-colour palette kept at the end of a picture file. It seeks to the last
 * 769 bytes, reads one marker byte and, only if it matches, the 768 colour bytes, packing them
 * three at a time into Rgb entries. It then seeks back to the end of the header.
 */
#include "logo/palette_block.h"

#include <cerrno>
#include <cstdint>

#include "logo/pcx_header.h"
#include "platform/program_exit.h"

namespace zandrel::logo {
namespace {

constexpr uint8_t kPaletteMarker = 12;
// One marker byte plus 256 three-byte entries: 769.
constexpr uint64_t kPaletteBlockSize = 1 + 256 * 3;

// Either fills `into` completely or throws. A failed read is EIO; a short read means the file ends
// inside the block.
void ReadExactly(PictureFile& file, const std::string& name, std::span<uint8_t> into) {
  const std::optional<size_t> got = file.Read(into);
  if (!got) throw FileError(name, EIO);
  if (*got != into.size()) throw FileError(name, "ends inside its 256-colour palette");
}

}  // namespace

std::optional<ColorTable> ReadPaletteBlock(PictureFile& file, const std::string& name) {
  const std::optional<uint64_t> size = file.Size();
  if (!size) throw FileError(name, EIO);
  if (*size < kPaletteBlockSize) throw FileError(name, "too short to hold its 256-colour palette");
  // For example, a 1197-byte file (128 + 300 + 769) seeks to offset 428.
  if (!file.Seek(*size - kPaletteBlockSize)) throw FileError(name, EIO);

  std::optional<ColorTable> table;
  uint8_t marker;
  ReadExactly(file, name, {&marker, 1});
  if (marker == kPaletteMarker) {
    std::array<uint8_t, 256 * 3> bytes;
    ReadExactly(file, name, bytes);
    table.emplace();
    for (size_t i = 0; i < table->size(); ++i) {
      (*table)[i] = {bytes[3 * i], bytes[3 * i + 1], bytes[3 * i + 2]};
    }
  }
  // Runs on both paths, so the caller continues at the start of the image data even when no table
  // was found.
  if (!file.Seek(kPcxHeaderSize)) throw FileError(name, EIO);
  return table;
}

}  // namespace zandrel::logo
