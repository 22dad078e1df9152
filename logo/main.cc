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

namespace {

struct CommandLine {
  std::optional<std::string> output;
  std::optional<std::string> picture;
};

std::optional<CommandLine> ParseCommandLine(int argc, char** argv) {
  CommandLine line;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--output") {
      if (++i == argc) return std::nullopt;
      line.output = argv[i];
    } else if (argument.starts_with("--output=")) {
      line.output = argument.substr(9);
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
    std::fputs("usage: logoview [--output FILE.png] [PICTURE]\n", stderr);
    return 2;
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
