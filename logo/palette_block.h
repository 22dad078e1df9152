#pragma once

#include <array>
#include <optional>
#include <string>

#include "logo/picture_file.h"
#include "logo/rgb.h"

namespace zandrel::logo {

using ColorTable = std::array<Rgb, 256>;

// The 256-color palette of a version 5, 8-bit picture: the last 769 bytes of the file, a
// marker byte 12 and 256 entries of red, green, blue. Leaves the file at offset 128, where the
// image data begins, whether or not the marker was found; nullopt without the marker. A file
// too short to hold the block, or one that fails to read or seek, throws FileError.
std::optional<ColorTable> ReadPaletteBlock(PictureFile& file, const std::string& name);

}  // namespace zandrel::logo
