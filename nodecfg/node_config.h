#pragma once

#include <string>
#include <string_view>

namespace zandrel {

// zandrel<N>.cfg: seven text lines written by Rulkcfg and read once by the door.
//
//   1  "COM" + port answer            -> ComPortText       (characters 1-4)
//   2  locked rate, "NO" when empty   -> LockedRate        (characters 1-5)
//   3  games per day                  -> GamesPerDayText   (character 1), GamesPerDay
//   4  type digit, space, drop path   -> UserfileType (1), DropFilePath (3-52)
//   5  ANSI bulletin path             -> AnsiBulletinPath  (characters 1-50)
//   6  plain-text bulletin path       -> AsciiBulletinPath (characters 1-50)
//   7  straight roll answer           -> StraightRollAllowed ("Y" or "y" first)
//
// Lines end in CR LF when written; the reader takes CR LF or LF, at most 255 characters a
// line, and missing lines read as empty. Nothing is checked: odd values do what the door's
// readers make of them.
struct NodeConfig {
  std::string com_port_text;
  std::string locked_rate;
  std::string games_per_day_text;
  int games_per_day = 0;
  std::string userfile_type;
  std::string drop_file_path;
  std::string ansi_bulletin_path;
  std::string ascii_bulletin_path;
  bool straight_roll_allowed = false;
};

std::string NodeConfigFileName(std::string_view node_text);

NodeConfig ParseNodeConfig(std::string_view file_content);

}  // namespace zandrel
