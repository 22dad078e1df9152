/*
 * Runs the viewer's steps for one PCX file. It opens the file, reads and checks the header,
 * chooses a mode, and reads the 256-color palette block when there is one. Only then does it
 * switch the mode, load the palette, and decode each row and copy it to its screen row. RowDecoder
 * starts at the file's current position, so it is created only after the header and palette block
 * have been read.
 */
#include "logo/show_picture.h"

#include <algorithm>
#include <array>

#include "logo/mode_choice.h"
#include "logo/palette_block.h"
#include "logo/palette_loading.h"
#include "logo/pcx_header.h"
#include "logo/row_copy.h"
#include "logo/row_decoder.h"
#include "logo/video_modes.h"

namespace zandrel::logo {
namespace {

PcxHeader ReadHeader(PictureFile& file, const std::string& name) {
  std::array<uint8_t, kPcxHeaderSize> bytes;
  const std::optional<size_t> got = file.Read(bytes);
  // A failed read and a header cut short both give the same message.
  if (!got || *got != bytes.size()) throw ViewerError("Error reading file - " + name);
  return ParsePcxHeader(bytes);
}

[[noreturn]] void CloseAndFail(PictureFile& file, const char* message) {
  file.Close();
  throw ViewerError(message);
}

}  // namespace

void ShowPicture(const std::string& name, const PictureOpener& open, PcAdapter& adapter) {
  const std::unique_ptr<PictureFile> file = open(name);
  if (!file) throw ViewerError("Can't open file - " + name);
  const PcxHeader header = ReadHeader(*file, name);
  // Checks are done before SetVideoMode, so a rejected file leaves the adapter's mode unchanged.
  if (!IsPcxPicture(header)) CloseAndFail(*file, "This is not a valid PCX image file.");
  const std::optional<ModeChoice> choice = ChooseVideoMode(header);
  if (!choice) {
    CloseAndFail(*file, "PCX file is in wrong format - It must be a CGA, EGA, VGA, or MCGA image");
  }

  const bool has_palette = header.version == kVersionWithPalette;
  std::optional<ColorTable> colors;
  // The palette block is read before the mode changes, so its FileError also leaves the screen as
  // it was.
  if (choice->mode == kMcga320x200x256 && has_palette) colors = ReadPaletteBlock(*file, name);

  RowDecoder decoder(*file, header);
  adapter.SetVideoMode(choice->mode);
  if (has_palette) LoadPalette(adapter, header, colors);

  // The mode's last_row_offset can end the loop before ymax; in the tests, ymin 50 and ymax 349
  // stop at row 249.
  const int last = std::min(header.ymin + choice->last_row_offset, static_cast<int>(header.ymax));
  // When ymax is below ymin, last is below ymin too, so no row is decoded, but the mode is still
  // set.
  for (int y = header.ymin; y <= last; ++y) {
    if (!decoder.DecodeRow()) throw ViewerError("Error reading file - " + name);
    CopyRowToScreen(adapter, header, decoder.row(), y);
  }
  if (!file->Close()) {
    throw ViewerError("Error closing file - " + name + " - disk may be full");
  }
}

}  // namespace zandrel::logo
