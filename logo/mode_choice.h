#pragma once

#include <cstdint>
#include <optional>

#include "logo/pcx_header.h"

namespace zandrel::logo {

// The graphics mode a picture is shown in, and how many rows below its top the screen holds.
struct ModeChoice {
  uint8_t mode = 0;
  int last_row_offset = 0;
};

// From the planes and bits per pixel (and, for 16 colors, the height); nullopt for a picture
// no mode of the viewer can show.
std::optional<ModeChoice> ChooseVideoMode(const PcxHeader& header);

}  // namespace zandrel::logo
