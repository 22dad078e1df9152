#include "nodecfg/drop_file_names.h"

namespace zandrel {

namespace {

struct DropFileType {
  std::string_view type;
  std::string_view file_name;
};

constexpr DropFileType kDropFileTypes[] = {
    {"1", "dorinfo1.def"},  // QBBS/RA
    {"2", "PCBoard.sys"},   // PCBoard 12.x
    {"3", "pcboard.sys"},   // PCBoard 14.x
    {"4", "Callinfo.bbs"},  // Wildcat 2.x
    {"5", "sfdoors.dat"},   // Spitfire
    {"6", "door.sys"},      // Wildcat 3.x
    {"7", "chain.txt"},     // WWIV
    {"8", "door32.sys"},    // DOOR32.SYS: ENiGMA, Synchronet, Mystic and other telnet BBSes
};

}  // namespace

std::string_view DropFileName(std::string_view userfile_type) {
  for (const DropFileType& known : kDropFileTypes) {
    if (userfile_type == known.type) return known.file_name;
  }
  return {};
}

}  // namespace zandrel
