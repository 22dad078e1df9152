/*
 * Decides which line the caller is on. Command-line options are checked first in a fixed order,
 * and only then, for a DOOR32.SYS drop file alone, its comm type and handle. A refusal comes back
 * as a problem text, with the kind left at kFromConfiguration, rather than being thrown.
 */
#include "door/bbs/caller_line_choice.h"

#include <optional>

#include "nodecfg/drop_file_names.h"
#include "nodecfg/text_lines.h"

namespace zandrel {

namespace {
constexpr std::string_view kCommLocal = "0";
constexpr std::string_view kCommSerial = "1";
constexpr std::string_view kCommTelnet = "2";

LineChoice Chosen(LineKind kind, int socket_fd = -1) {
  LineChoice choice;
  choice.kind = kind;
  choice.socket_fd = socket_fd;
  return choice;
}

LineChoice Refused(std::string problem) {
  LineChoice choice;
  choice.problem = std::move(problem);
  return choice;
}
}  // namespace

LineChoice ChooseCallerLine(const LineOptions& options, std::string_view drop_type,
                            const CallerInfo& caller) {
  // The order of these checks is the precedence: --local beats everything, and --socket beats
  // --telnet, so --telnet --socket gives the socket.
  if (options.local) return LineChoice{};
  if (options.stdio) return Chosen(LineKind::kStandardIo);
  if (options.socket_fd >= 0) return Chosen(LineKind::kSocket, options.socket_fd);
  if (options.telnet_server) return Chosen(LineKind::kStandardIo);
  if (drop_type != kDoor32Type) return LineChoice{};
  const std::string& comm = caller.comm_type_text;
  if (comm == kCommLocal || comm == kCommSerial) return LineChoice{};
  if (comm != kCommTelnet) {
    return Refused("DOOR32.SYS line 1 (comm type) is \"" + comm + "\", not 0, 1 or 2");
  }
  const std::optional<int> handle = WholeNumber(caller.comm_handle_text);
  // Rejects anything that is not a whole number, and any handle below -1. A handle of -1 is kept
  // for the next check, so that its message can point to --stdio.
  if (!handle || *handle < -1) {
    return Refused("DOOR32.SYS line 2 (socket handle) is \"" + caller.comm_handle_text +
                   "\", not a descriptor number");
  }
  if (*handle == -1) {
    return Refused(
        "DOOR32.SYS gives no socket (comm type 2, handle -1): the caller is on standard I/O, "
        "start the door with --stdio");
  }
  return Chosen(LineKind::kSocket, *handle);
}

LineChoice ChooseCallerLine(const LineOptions& options, const NodeFiles& files) {
  if (options.stdio || options.socket_fd >= 0 || options.telnet_server) {
    // Any line option decides on its own, so the drop file is not consulted and an empty
    // CallerInfo stands in for it.
    return ChooseCallerLine(options, "", CallerInfo{});
  }
  // A DOOR32.SYS that could not be read leaves caller empty, and the choice falls back to the
  // configuration.
  if (files.drop_file.type != kDoor32Type || !files.caller) return LineChoice{};
  return ChooseCallerLine(options, files.drop_file.type, *files.caller);
}

}  // namespace zandrel
