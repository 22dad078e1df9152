#pragma once

#include <string_view>

namespace zandrel {

// The drop-file types a node can be configured for, by the digit Rulkcfg asks for ("1" to
// "8"), and the name each type's BBS gives its file: Rulkcfg writes the name after the
// drop-file path, and the door reads the file by its type's layout.
//
// The name of a type's drop file; empty for a type the door does not read.
std::string_view DropFileName(std::string_view userfile_type);

// DOOR32.SYS, which today's telnet BBS software writes (Synchronet in upper case, ENiGMA in
// lower: the door finds it in either).
inline constexpr std::string_view kDoor32Type = "8";

}  // namespace zandrel
