/*
 * Decodes the fixed 128-byte PCX header into PcxHeader and derives the picture width and the
 * decoded row length from it. ParsePcxHeader checks no field; IsPcxPicture is the separate test
 * for whether the bytes belong to a picture.
 */
#include "logo/pcx_header.h"

namespace zandrel::logo {
namespace {

// Little-endian 16-bit word, low byte first: 0x34, 0x12 gives 0x1234.
uint16_t Word(std::span<const uint8_t, kPcxHeaderSize> bytes, int offset) {
  return static_cast<uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

}  // namespace

PcxHeader ParsePcxHeader(std::span<const uint8_t, kPcxHeaderSize> bytes) {
  PcxHeader header;
  header.manufacturer = bytes[0];
  header.version = bytes[1];
  header.encoding = bytes[2];
  header.bits_per_pixel = bytes[3];
  header.xmin = Word(bytes, 4);
  header.ymin = Word(bytes, 6);
  header.xmax = Word(bytes, 8);
  header.ymax = Word(bytes, 10);
  // Sixteen three-byte entries fill bytes 16 to 63; bytes 12-15 and 64 are skipped.
  for (int i = 0; i < 16; ++i) {
    header.palette[i] = {bytes[16 + 3 * i], bytes[17 + 3 * i], bytes[18 + 3 * i]};
  }
  header.planes = bytes[65];
  header.bytes_per_line = Word(bytes, 66);
  return header;
}

bool IsPcxPicture(const PcxHeader& header) {
  return header.manufacturer == kPcxManufacturer && header.encoding == kRunLengthEncoding;
}

// The uint16_t fields promote to int, so xmax below xmin gives zero or a negative width rather
// than wrapping.
int PictureWidth(const PcxHeader& header) { return header.xmax - header.xmin + 1; }

// For example, 4 planes of 0x140 bytes give 1280.
int RowLength(const PcxHeader& header) { return header.planes * header.bytes_per_line; }

}  // namespace zandrel::logo
