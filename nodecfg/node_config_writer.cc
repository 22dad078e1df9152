#include "nodecfg/node_config_writer.h"

#include <string_view>

#include "nodecfg/node_config.h"
#include "platform/files.h"
#include "platform/program_exit.h"

namespace zandrel {

namespace {

constexpr char kPathSeparator = '/';
constexpr std::string_view kLineEnd = "\r\n";

struct UserfileType {
  std::string_view answer;
  std::string_view drop_file_name;
};

// The BBS types the door can read, with the name of the drop file each one writes.
constexpr UserfileType kUserfileTypes[] = {
    {"1", "dorinfo1.def"},  // QBBS/RA
    {"2", "PCBoard.sys"},   // PCBoard 12.x
    {"3", "pcboard.sys"},   // PCBoard 14.x
    {"4", "Callinfo.bbs"},  // Wildcat 2.x
    {"5", "sfdoors.dat"},   // Spitfire
    {"6", "door.sys"},      // Wildcat 3.x
    {"7", "chain.txt"},     // WWIV
};

std::string OrDefault(const std::string& answer, std::string_view fallback) {
  return answer.empty() ? std::string(fallback) : answer;
}

std::string UserfileLine(const NodeAnswers& answers) {
  std::string path = answers.drop_file_path;
  if (path.empty() || path.back() != kPathSeparator) path += kPathSeparator;
  for (const UserfileType& type : kUserfileTypes) {
    if (answers.userfile_type == type.answer) {
      return std::string(type.answer) + " " + path + std::string(type.drop_file_name);
    }
  }
  return path;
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
