#pragma once

#include <optional>

#include "logo/palette_block.h"
#include "logo/pc_adapter.h"
#include "logo/pcx_header.h"

namespace zandrel::logo {

// Loads a version 5 picture's colours into the adapter, by the mode it has just set:
// - mode 13h: the 256-colour table, each component divided by 4 (8 to 6 bits). Without a
//   table (no palette marker) the mode's own colours stay.
// - 640 x 480: palette registers 0-15 pick colour registers 0-15 (border 0), which take the
//   header's 16 colours divided by 4.
// - 640 x 350 and the CGA modes: palette register i takes the value whose colour, in the
//   colour registers the mode set, comes nearest to the header's colour i with each component
//   cut to four levels (divided by 64); the lowest such value on a tie; border 0.
void LoadPalette(PcAdapter& adapter, const PcxHeader& header,
                 const std::optional<ColourTable>& colours);

}  // namespace zandrel::logo
