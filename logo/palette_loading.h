#pragma once

#include <optional>

#include "logo/palette_block.h"
#include "logo/pc_adapter.h"
#include "logo/pcx_header.h"

namespace zandrel::logo {

// Loads a version 5 picture's colors into the adapter, by the mode it has just set:
// - mode 13h: the 256-color table, each component divided by 4 (8 to 6 bits). Without a
//   table (no palette marker) the mode's own colors stay.
// - 640 x 480: palette registers 0-15 pick color registers 0-15 (border 0), which take the
//   header's 16 colors divided by 4.
// - 640 x 350 and the CGA modes: palette register i takes the value whose color, in the
//   color registers the mode set, comes nearest to the header's color i with each component
//   cut to four levels (divided by 64); the lowest such value on a tie; border 0.
void LoadPalette(PcAdapter& adapter, const PcxHeader& header,
                 const std::optional<ColorTable>& colors);

}  // namespace zandrel::logo
