#pragma once

#include <cstdint>
#include <span>

#include "logo/pc_adapter.h"
#include "logo/pcx_header.h"

namespace zandrel::logo {

// Copies a decoded row to screen row y in the layout of the adapter's mode, from the left
// edge of the screen. The last byte of the picture's width keeps only the pixels inside it
// (the row buffer itself is changed); rows are cut at the screen's 80 or 320 bytes.
void CopyRowToScreen(PcAdapter& adapter, const PcxHeader& header, std::span<uint8_t> row, int y);

}  // namespace zandrel::logo
