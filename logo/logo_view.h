#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "logo/pc_adapter.h"
#include "logo/picture_file.h"
#include "logo/screen_image.h"

namespace zandrel::logo {

// The text screen the viewer starts and ends on, and shows its errors on.
class TextScreen {
 public:
  virtual ~TextScreen() = default;
  // Clears it, as setting the PC's 80 x 25 color text mode does.
  virtual void Clear() = 0;
  virtual void WriteLine(std::string_view text) = 0;
};

// Where the graphics screen appears. Show returns once the viewer may go back to text: a
// window after a key, a file once written.
class Display {
 public:
  virtual ~Display() = default;
  virtual void Show(const ScreenImage& screen) = 0;
};

inline constexpr const char* kDefaultPicture = "rodiviz.pcx";
inline constexpr size_t kLongestFileName = 80;

// The argument, cut to 80 characters, with ".pcx" appended when it holds no "." (and cut
// again).
std::string PictureFileName(std::string_view argument);

// The whole run: clears the text screen, shows the named picture (without a name
// "rodiviz.pcx", after an empty line), hands the screen to the display, and clears the text
// screen again. An error clears it and writes "ERROR" and the message. Returns the exit code,
// 0 either way. A palette block that cannot be read throws FileError.
int RunLogoView(const std::optional<std::string>& argument, TextScreen& text,
                const PictureOpener& open, PcAdapter& adapter, Display& display);

}  // namespace zandrel::logo
