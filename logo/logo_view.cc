/*
 * Turns the command-line argument into a file name and runs the viewer once, keeping the text
 * screen, the adapter and the display in step.
 */
#include "logo/logo_view.h"

#include "logo/show_picture.h"

namespace zandrel::logo {

std::string PictureFileName(std::string_view argument) {
  std::string name(argument.substr(0, kLongestFileName));
  // Any dot counts, including one in a directory part, so "..\\LOGO" gets no extension.
  if (name.find('.') == std::string::npos) name += ".pcx";
  return name.substr(0, kLongestFileName);
}

int RunLogoView(const std::optional<std::string>& argument, TextScreen& text,
                const PictureOpener& open, PcAdapter& adapter, Display& display) {
  text.Clear();
  if (!argument) text.WriteLine("");
  const std::string name = PictureFileName(argument.value_or(kDefaultPicture));
  // Only ViewerError is caught here; a FileError or any other exception leaves before the display
  // is shown.
  try {
    ShowPicture(name, open, adapter);
  } catch (const ViewerError& error) {
    text.Clear();
    text.WriteLine("ERROR");
    text.WriteLine(error.what());
    return 0;
  }
  display.Show(adapter.Screen());
  text.Clear();
  return 0;
}

}  // namespace zandrel::logo
