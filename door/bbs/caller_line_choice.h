#pragma once

#include <string>
#include <string_view>

#include "door/bbs/node_files.h"
#include "door/session/caller_info.h"

namespace zandrel {

// What the command line says of the caller's line.
struct LineOptions {
  bool stdio = false;          // --stdio: the caller is on standard input and output
  bool telnet_server = false;  // --telnet: the door is the telnet server on the connection
  int socket_fd = -1;          // --socket FD: the caller is on this inherited socket
  std::string drop_file_path;  // --dropfile PATH: read this instead of the configured file
  bool local = false;          // --local: a local visit on the console, whatever the drop file says
};

enum class LineKind {
  kFromConfiguration,  // local or the configured serial port, as the drop file says
  kStandardIo,
  kSocket,
};

struct LineChoice {
  LineKind kind = LineKind::kFromConfiguration;
  int socket_fd = -1;
  std::string problem;  // why the door cannot start: one line for standard error
};

// The caller's line: --local always gives a local visit (no line), --stdio standard I/O and
// --socket its descriptor, --telnet alone standard I/O (inetd and systemd hand the connection
// over there); else a
// DOOR32.SYS decides by its comm type: 0 local and 1 serial (both as configured), 2 the socket
// whose descriptor is its handle. Handle -1 means the host passes the caller on standard I/O,
// which the door is told by --stdio.
LineChoice ChooseCallerLine(const LineOptions& options, std::string_view drop_type,
                            const CallerInfo& caller);

// The same, by the node's files. A configuration or drop file that could not be read leaves
// the choice to the configuration: starting the door reports it as usual.
LineChoice ChooseCallerLine(const LineOptions& options, const NodeFiles& files);

}  // namespace zandrel
