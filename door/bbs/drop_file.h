#pragma once

#include <string_view>

#include "door/session/caller_info.h"
#include "nodecfg/drop_file_names.h"

namespace zandrel {

// Reads a drop file's content by the rules of BBS type "1" to "8" (any other type reads
// nothing and leaves the caller empty). Type "8" is DOOR32.SYS.
CallerInfo ParseDropFile(std::string_view userfile_type, std::string_view content);

// The type a drop file named on the command line is read as: DOOR32.SYS by its name in any
// case, every other name as the node is configured.
std::string_view DropFileType(std::string_view path, std::string_view configured_type);

}  // namespace zandrel
