#pragma once

#include <stdexcept>
#include <string>

#include "logo/pc_adapter.h"
#include "logo/picture_file.h"

namespace zandrel::logo {

// A problem the viewer reports on its text screen under "ERROR"; what() is the message.
class ViewerError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Checks the picture, sets the graphics mode it needs, loads its palette and draws its rows
// into the adapter's video memory, each at the screen row of its own y (from ymin on, not from
// 0) and from the left edge of the screen. Nothing is drawn before the header is accepted.
// Throws ViewerError with the message to show, or FileError when the palette block of a
// version 5, 8-bit picture cannot be read.
void ShowPicture(const std::string& name, const PictureOpener& open, PcAdapter& adapter);

}  // namespace zandrel::logo
