#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "door/session/caller_info.h"
#include "nodecfg/node_config.h"

namespace zandrel {

// The drop file to read and its type: --dropfile's path, read as DOOR32.SYS when so named,
// otherwise the configured path and type.
struct DropFileSource {
  std::string path;
  std::string type;
};
DropFileSource DropFileToRead(std::string_view drop_file_argument, std::string_view configured_path,
                              std::string_view configured_type);

// The node's configuration and the caller as the drop file gives them, read once when the
// door starts: the caller's line is chosen by them, and the visit starts from them.
struct NodeFiles {
  std::optional<NodeConfig> node;  // none when zandrel<node>.cfg cannot be read
  DropFileSource drop_file;        // as the configuration and --dropfile name it
  // None when the configuration gives a BBS type without a drop file, or the drop file
  // cannot be read (DropFileName tells which).
  std::optional<CallerInfo> caller;
};

// Reads zandrel<node_text>.cfg and the drop file it names (or `drop_file_argument`) from
// `directory`, without regard to the case of their names. `local` (--local) makes the caller
// a local one whatever the drop file says. A file that cannot be read is left out, for the
// start of the visit to report; a FIFO, device or directory in a file's place throws FileError.
NodeFiles ReadNodeFiles(const std::filesystem::path& directory, std::string_view node_text,
                        std::string_view drop_file_argument, bool local);

}  // namespace zandrel
