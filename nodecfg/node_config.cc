/*
 * Names a node's configuration file and splits its seven lines into fields by fixed character
 * positions, the way the door reads them.
 */
#include "nodecfg/node_config.h"

#include "nodecfg/text_lines.h"

namespace zandrel {

std::string NodeConfigFileName(std::string_view node_text) {
  return "zandrel" + std::string(node_text) + ".cfg";
}

NodeConfig ParseNodeConfig(std::string_view file_content) {
  const TextLines lines(file_content);
  NodeConfig config;
  config.com_port_text = Characters(lines.Line(1), 1, 4);
  config.locked_rate = Characters(lines.Line(2), 1, 5);
  // Only one character is read, so a games answer of "12" gives 1.
  config.games_per_day_text = Characters(lines.Line(3), 1, 1);
  config.games_per_day = static_cast<int>(ValueOf(config.games_per_day_text));
  config.userfile_type = Characters(lines.Line(4), 1, 1);
  // Character 2, the space after the type digit, is skipped.
  config.drop_file_path = Characters(lines.Line(4), 3, 52);
  config.ansi_bulletin_path = Characters(lines.Line(5), 1, 50);
  config.ascii_bulletin_path = Characters(lines.Line(6), 1, 50);
  const std::string roll = Characters(lines.Line(7), 1, 1);
  config.straight_roll_allowed = roll == "Y" || roll == "y";
  return config;
}

}  // namespace zandrel
