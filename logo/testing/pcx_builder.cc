/*
 * Builds PCX test files byte by byte from a 128-byte header with little-endian words,
 * run-length-encoded rows and an optional tail such as a palette block. MakeHeader fills a header
 * from a picture's size, PcxHeaderBytes lays it out, EncodeRuns packs each row, and PcxFile joins
 * them in that order.
 */
#include "logo/testing/pcx_builder.h"

namespace zandrel::logo {
namespace {

// Little-endian, low byte first: 0x0140 becomes 40h then 01h.
void PutWord(std::vector<uint8_t>& bytes, int offset, uint16_t value) {
  bytes[offset] = static_cast<uint8_t>(value & 0xFF);
  bytes[offset + 1] = static_cast<uint8_t>(value >> 8);
}

}  // namespace

std::vector<uint8_t> PcxHeaderBytes(const PcxHeader& header) {
  std::vector<uint8_t> bytes(kPcxHeaderSize, 0);
  bytes[0] = header.manufacturer;
  bytes[1] = header.version;
  bytes[2] = header.encoding;
  bytes[3] = header.bits_per_pixel;
  PutWord(bytes, 4, header.xmin);
  PutWord(bytes, 6, header.ymin);
  PutWord(bytes, 8, header.xmax);
  PutWord(bytes, 10, header.ymax);
  // Sixteen 3-byte colors fill bytes 16 to 63.
  for (int i = 0; i < 16; ++i) {
    bytes[16 + 3 * i] = header.palette[i].red;
    bytes[17 + 3 * i] = header.palette[i].green;
    bytes[18 + 3 * i] = header.palette[i].blue;
  }
  bytes[65] = header.planes;
  PutWord(bytes, 66, header.bytes_per_line);
  return bytes;
}

std::vector<uint8_t> EncodeRuns(std::span<const uint8_t> bytes) {
  std::vector<uint8_t> encoded;
  for (size_t i = 0; i < bytes.size();) {
    // A run stops at 63 because the count lives in the low six bits of a C0h marker.
    size_t run = 1;
    while (i + run < bytes.size() && run < 63 && bytes[i + run] == bytes[i]) ++run;
    // A lone byte of C0h or above would read as a marker, so it gets a count of one: 5,5,5,C8h
    // encodes as C3h 05h C1h C8h.
    if (run > 1 || bytes[i] >= 0xC0) {
      encoded.push_back(static_cast<uint8_t>(0xC0 | run));
    }
    encoded.push_back(bytes[i]);
    i += run;
  }
  return encoded;
}

std::vector<uint8_t> PaletteBlock(const std::array<Rgb, 256>& colors) {
  // The braces make a one-element vector holding 12, not twelve zeros; the 768 color bytes follow
  // it.
  std::vector<uint8_t> block{12};
  for (const Rgb& color : colors) block.insert(block.end(), {color.red, color.green, color.blue});
  return block;
}

PcxHeader MakeHeader(int planes, int bits_per_pixel, int width, int height) {
  PcxHeader header;
  header.manufacturer = kPcxManufacturer;
  header.version = kVersionWithPalette;
  header.encoding = kRunLengthEncoding;
  header.bits_per_pixel = static_cast<uint8_t>(bits_per_pixel);
  header.xmax = static_cast<uint16_t>(width - 1);
  header.ymax = static_cast<uint16_t>(height - 1);
  header.planes = static_cast<uint8_t>(planes);
  // Bytes per row are rounded up to an even count: 5 pixels at 1 bit need 1 byte, stored as 2,
  // while 320 pixels at 8 bits stay 320.
  const int bytes = (width * bits_per_pixel + 7) / 8;
  header.bytes_per_line = static_cast<uint16_t>(bytes + bytes % 2);
  return header;
}

std::vector<uint8_t> PcxFile(const PcxHeader& header, const std::vector<std::vector<uint8_t>>& rows,
                             std::span<const uint8_t> tail) {
  std::vector<uint8_t> file = PcxHeaderBytes(header);
  // Each row is encoded on its own, so no run crosses the end of a row.
  for (const auto& row : rows) {
    const std::vector<uint8_t> encoded = EncodeRuns(row);
    file.insert(file.end(), encoded.begin(), encoded.end());
  }
  file.insert(file.end(), tail.begin(), tail.end());
  return file;
}

}  // namespace zandrel::logo
