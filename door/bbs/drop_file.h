#pragma once

#include <string_view>

#include "door/bbs/caller_info.h"

namespace zandrel {

// Reads a drop file's content by the rules of BBS type "1" to "7" (any other type reads
// nothing and leaves the caller empty).
CallerInfo ParseDropFile(std::string_view userfile_type, std::string_view content);

// The name a BBS type's drop file has; empty for an unknown type.
std::string_view DropFileName(std::string_view userfile_type);

}  // namespace zandrel
