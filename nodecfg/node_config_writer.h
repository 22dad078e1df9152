#pragma once

#include <filesystem>
#include <string>

namespace zandrel {

// The sysop's answers to Rulkcfg's questions, each exactly as typed.
struct NodeAnswers {
  std::string userfile_type;
  std::string node;
  std::string drop_file_path;
  std::string games_per_day;
  std::string straight_roll;
  std::string com_port;
  std::string locked_rate;
  std::string ansi_bulletin_path;
  std::string ascii_bulletin_path;
};

// The seven CR LF lines of zandrel<N>.cfg (the layout is described in node_config.h). The
// answers go in as typed, with only these changes: "COM" in front of the port; "NO" for an
// empty locked rate; "/" after a drop-file path that does not end in one; for a type answer of
// exactly "1" to "8", the digit and a space in front of that path and the type's drop-file
// name (drop_file_names.h) after it; "HiRulk.ans" and "HiRulk.asc" for empty bulletin answers.
std::string NodeConfigText(const NodeAnswers& answers);

// Creates or replaces zandrel<node answer>.cfg in `directory` with NodeConfigText. The node
// answer is part of the file name, so one containing "/" is refused: it would name a file in
// another directory. Throws FileError naming the file when it cannot be written.
void WriteNodeConfig(const NodeAnswers& answers, const std::filesystem::path& directory);

}  // namespace zandrel
