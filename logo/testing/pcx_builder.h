#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "logo/pcx_header.h"
#include "logo/rgb.h"

namespace zandrel::logo {

// The 128 header bytes of `header` (the fields the viewer reads; the rest zero).
std::vector<uint8_t> PcxHeaderBytes(const PcxHeader& header);

// PCX run-length encoding of `bytes`: repeats as runs of at most 63, single bytes below C0h as
// themselves.
std::vector<uint8_t> EncodeRuns(std::span<const uint8_t> bytes);

// The 769-byte palette block: marker 12 and the 256 colors.
std::vector<uint8_t> PaletteBlock(const std::array<Rgb, 256>& colors);

// A header for a picture of `width` x `height` pixels from the top left, version 5.
PcxHeader MakeHeader(int planes, int bits_per_pixel, int width, int height);

// A whole file: the header, each row encoded on its own, and `tail` after them.
std::vector<uint8_t> PcxFile(const PcxHeader& header, const std::vector<std::vector<uint8_t>>& rows,
                             std::span<const uint8_t> tail = {});

}  // namespace zandrel::logo
