#pragma once

#include <optional>
#include <string>

#include "door/bbs/node_files.h"

namespace zandrel {

class SerialDriver;
struct Session;

// Takes the node's configuration and the caller from the files read at start. A file that
// could not be read is shown on the sysop's screen (see ShowStartupProblem) and its message
// returned: the door cannot start. The configuration's name is the session's node text.
std::optional<std::string> LoadNodeSetup(Session& session, const NodeFiles& files);

// Opens the configured COM port for a caller who is not local and sets its format and speed
// as the configuration and the drop file say. A device that will not open is logged and
// thrown as FileError.
void OpenSerialLine(Session& session, SerialDriver& driver);

}  // namespace zandrel
