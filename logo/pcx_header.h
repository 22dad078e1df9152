#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "logo/rgb.h"

namespace zandrel::logo {

// The 128 bytes at the start of a PCX picture (ZSoft). Numbers are little-endian; the viewer
// reads the fields below and ignores the rest (resolution, reserved bytes, palette type).
struct PcxHeader {
  uint8_t manufacturer = 0;  // 10 for every PCX file
  uint8_t version = 0;       // 5: the file carries a palette the viewer loads
  uint8_t encoding = 0;      // 1: run-length encoded
  uint8_t bits_per_pixel = 0;
  uint16_t xmin = 0;
  uint16_t ymin = 0;
  uint16_t xmax = 0;  // inclusive
  uint16_t ymax = 0;  // inclusive
  std::array<Rgb, 16> palette{};
  uint8_t planes = 0;
  uint16_t bytes_per_line = 0;  // of one plane of one row
};

inline constexpr int kPcxHeaderSize = 128;
inline constexpr uint8_t kPcxManufacturer = 10;
inline constexpr uint8_t kRunLengthEncoding = 1;
inline constexpr uint8_t kVersionWithPalette = 5;

PcxHeader ParsePcxHeader(std::span<const uint8_t, kPcxHeaderSize> bytes);

// Manufacturer 10 and run-length encoding: the file is a PCX picture at all.
bool IsPcxPicture(const PcxHeader& header);

// The picture's width in pixels, xmax - xmin + 1; 0 or less when xmax lies left of xmin.
int PictureWidth(const PcxHeader& header);

// Bytes of one decoded row, all planes one after another.
int RowLength(const PcxHeader& header);

}  // namespace zandrel::logo
