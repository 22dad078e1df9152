/*
 * Turns the sysop's answers into the seven CR LF lines the door reads and writes them to
 * zandrel<node>.cfg, refusing a node answer that holds a slash.
 */
#include "nodecfg/node_config_writer.h"

#include <string_view>

#include "nodecfg/drop_file_names.h"
#include "nodecfg/node_config.h"
#include "platform/files.h"
#include "platform/program_exit.h"

namespace zandrel {

namespace {

constexpr char kPathSeparator = '/';
constexpr std::string_view kLineEnd = "\r\n";

// Only an empty answer is replaced; a blank one is written as typed.
std::string OrDefault(const std::string& answer, std::string_view fallback) {
  return answer.empty() ? std::string(fallback) : answer;
}

std::string UserfileLine(const NodeAnswers& answers) {
  std::string path = answers.drop_file_path;
  // An empty path becomes "/", and a path already ending in "/" keeps just that one.
  if (path.empty() || path.back() != kPathSeparator) path += kPathSeparator;
  const std::string_view drop_file_name = DropFileName(answers.userfile_type);
  // Without a known type the line is the bare path, and the reader then takes its first character
  // as the type.
  if (drop_file_name.empty()) return path;
  // Type "1" with the path "/srv/bbs/node1" gives "1 /srv/bbs/node1/dorinfo1.def".
  return answers.userfile_type + " " + path + std::string(drop_file_name);
}

}  // namespace

std::string NodeConfigText(const NodeAnswers& answers) {
  const std::string lines[] = {
      "COM" + answers.com_port,
      OrDefault(answers.locked_rate, "NO"),
      answers.games_per_day,
      UserfileLine(answers),
      OrDefault(answers.ansi_bulletin_path, "HiRulk.ans"),
      OrDefault(answers.ascii_bulletin_path, "HiRulk.asc"),
      answers.straight_roll,
  };
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += kLineEnd;
  }
  return text;
}

void WriteNodeConfig(const NodeAnswers& answers, const std::filesystem::path& directory) {
  const std::string name = NodeConfigFileName(answers.node);
  if (answers.node.find(kPathSeparator) != std::string::npos) {
    throw FileError(name, "a node answer containing \"/\" would name a file in another directory");
  }
  ReplaceFile(directory / name, NodeConfigText(answers));
}

}  // namespace zandrel
