// logoview [--output FILE.png] [PICTURE]
//
// Shows a PCX picture (by default rodiviz.pcx) as the PC's graphics adapter would, in a window
// until a key is pressed; with --output the screen goes to a PNG file instead.

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "logo/logo_view.h"
#include "logo/pc_adapter.h"
#include "logo/picture_file.h"
#include "logo/png_file.h"
#include "logo/sdl_window.h"
#include "logo/terminal_text_screen.h"
#include "version/version.h"

namespace {

constexpr char kUsage[] =
    "Usage: logoview [--output FILE.png] [PICTURE]\n"
    "\n"
    "Shows the PCX picture PICTURE (default rodiviz.pcx; \".pcx\" is added to a name without\n"
    "a dot) as a PC graphics adapter would, in a window until a key is pressed.\n"
    "\n"
    "  --output FILE.png  write the screen to a PNG file instead of opening a window\n"
    "  -h, --help         show this text\n"
    "  --version          show the release number\n";

struct CommandLine {
  bool help = false;
  bool version = false;
  std::optional<std::string> output;
  std::optional<std::string> picture;
};

// Nothing when the arguments are not understood: an option without its value, or an option
// the viewer does not know (which would otherwise be taken for a picture's name).
std::optional<CommandLine> ParseCommandLine(int argc, char** argv) {
  CommandLine line;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      line.help = true;
    } else if (argument == "--version") {
      line.version = true;
    } else if (argument == "--output") {
      if (++i == argc) return std::nullopt;
      line.output = argv[i];
    } else if (argument.starts_with("--output=")) {
      line.output = argument.substr(9);
    } else if (argument.starts_with("--")) {
      return std::nullopt;
    } else if (!line.picture) {
      line.picture = argument;
    }
  }
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace zandrel::logo;
  const std::optional<CommandLine> line = ParseCommandLine(argc, argv);
  if (!line) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  if (line->help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (line->version) {
    std::printf("logoview (Zandrel) %s\n", zandrel::kVersion);
    return 0;
  }
  TerminalTextScreen text;
  PcAdapter adapter;
  std::unique_ptr<Display> display;
  if (line->output) {
    display = std::make_unique<PngFile>(*line->output);
  } else {
    display = std::make_unique<SdlWindow>("logoview");
  }
  try {
    return RunLogoView(line->picture, text, OpenDiskPicture, adapter, *display);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "logoview: %s\n", error.what());
    return 2;
  }
}
