#include "door/bbs/caller_line_choice.h"

#include <optional>

#include "door/bbs/drop_file.h"
#include "nodecfg/node_config.h"
#include "nodecfg/text_lines.h"
#include "platform/files.h"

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

DropFileSource DropFileToRead(std::string_view drop_file_argument, std::string_view configured_path,
                              std::string_view configured_type) {
  if (drop_file_argument.empty()) {
    return {std::string(configured_path), std::string(configured_type)};
  }
  return {std::string(drop_file_argument),
          std::string(DropFileType(drop_file_argument, configured_type))};
}

LineChoice ChooseCallerLine(const LineOptions& options, const std::filesystem::path& directory,
                            std::string_view node_text) {
  if (options.stdio || options.socket_fd >= 0 || options.telnet_server) {
    return ChooseCallerLine(options, "", CallerInfo{});
  }
  const auto config = ReadWholeFile(ResolveNoCase(directory, NodeConfigFileName(node_text)));
  if (!config) return LineChoice{};
  const NodeConfig node = ParseNodeConfig(*config);
  const DropFileSource source =
      DropFileToRead(options.drop_file_path, node.drop_file_path, node.userfile_type);
  if (source.type != kDoor32Type) return LineChoice{};
  const auto content = ReadWholeFile(ResolveNoCase(directory, source.path));
  if (!content) return LineChoice{};
  return ChooseCallerLine(options, source.type, ParseDropFile(source.type, *content));
}

}  // namespace zandrel
