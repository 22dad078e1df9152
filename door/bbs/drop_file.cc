#include "door/bbs/drop_file.h"

#include <strings.h>

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "door/bbs/visible_text.h"
#include "nodecfg/drop_file_names.h"
#include "nodecfg/text_lines.h"
#include "platform/cp437.h"

namespace zandrel {

namespace {

// What one rule of a drop-file layout does with the characters it takes.
enum class Action {
  kBaud,               // the line speed text
  kBaudLocalIfLoca,    // PCBoard: "Loca" marks a local session
  kBaudFromSpeedCode,  // Wildcat 2.x: a digit standing for a speed
  kBaudLocalIfZero,    // Spitfire: a line that is exactly "0" is local, else the speed
  kLocalIfExactly,     // the taken text equal to the rule's text marks a local session
  kLocalIfBeginsWith,  // the taken text starting with the rule's text marks a local session
  kGraphics,
  kGraphicsMinusOneIsOne,  // PCBoard 12: "-1" is graphics
  kGraphicsTrueFalse,      // Spitfire
  kGraphicsGrNg,           // Wildcat 3.x
  kMinutes,
  kMinutesFromSeconds,  // WWIV gives seconds
  kFirstName,
  kLastName,
  kSplitName,           // first word, then the following `width` characters
  kSplitPcBoardName,    // first word, then up to the first pair of spaces
  kFixedMinutes,        // the BBS does not say; the text is the rule's text
  kGraphicsZeroIsNone,  // DOOR32.SYS emulation: 0 is plain ASCII, every other value has ANSI
  kCommType,
  kCommHandle,
};

struct Rule {
  int line;  // 0 for rules that take nothing
  int first;
  int last;  // 0: to the end of the line
  Action action;
  const char* text = "";  // what kLocalIf* compare with, or kFixedMinutes's value
  int width = 0;          // the name limit of kSplitName
};

struct Layout {
  const char* type;
  std::array<Rule, 8> rules;
  int rule_count;
};

// One layout per BBS type, walked rule by rule in order.
const Layout kLayouts[] = {
    {"1",
     {{{5, 1, 4, Action::kBaud},
       {7, 1, 15, Action::kFirstName},
       {8, 1, 15, Action::kLastName},
       {10, 1, 1, Action::kGraphics},
       {12, 1, 3, Action::kMinutes}}},
     5},
    {"2",
     {{{1, 11, 14, Action::kBaudLocalIfLoca},
       {1, 15, 39, Action::kSplitPcBoardName},
       {1, 57, 58, Action::kGraphicsMinusOneIsOne},
       {0, 0, 0, Action::kFixedMinutes, "30"}}},
     4},
    {"3",
     {{{1, 12, 12, Action::kGraphics},
       {1, 19, 22, Action::kBaudLocalIfLoca},
       {1, 85, 108, Action::kSplitPcBoardName},
       {0, 0, 0, Action::kFixedMinutes, "30"}}},
     4},
    {"4",
     {{{1, 1, 0, Action::kSplitName, "", 15},
       {2, 1, 0, Action::kBaudFromSpeedCode},
       {5, 1, 4, Action::kMinutes},
       {6, 1, 10, Action::kGraphics},
       {28, 1, 6, Action::kLocalIfExactly, "LOCAL"}}},
     5},
    {"5",
     {{{2, 1, 0, Action::kSplitName, "", 15},
       {5, 1, 0, Action::kBaudLocalIfZero},
       {7, 1, 4, Action::kMinutes},
       {10, 1, 0, Action::kGraphicsTrueFalse}}},
     4},
    {"6",
     {{{2, 1, 4, Action::kBaud},
       {10, 1, 0, Action::kSplitName, "", 15},
       {19, 1, 4, Action::kMinutes},
       {20, 1, 2, Action::kGraphicsGrNg},
       {1, 1, 0, Action::kLocalIfBeginsWith, "COM0"},
       {2, 1, 0, Action::kLocalIfBeginsWith, "Local"},
       {2, 1, 0, Action::kLocalIfBeginsWith, "LOCAL"}}},
     7},
    {"7",
     {{{2, 1, 0, Action::kSplitName, "", 25},
       {14, 1, 1, Action::kGraphics},
       {16, 1, 0, Action::kMinutesFromSeconds},
       {20, 1, 4, Action::kBaud},
       {15, 1, 0, Action::kLocalIfExactly, "0"}}},
     5},
    {"8",
     {{{1, 1, 0, Action::kCommType},
       {2, 1, 0, Action::kCommHandle},
       {3, 1, 4, Action::kBaud},
       {6, 1, 0, Action::kSplitName, "", 15},
       {9, 1, 4, Action::kMinutes},
       {10, 1, 0, Action::kGraphicsZeroIsNone},
       {1, 1, 0, Action::kLocalIfExactly, "0"}}},
     7},
};

constexpr char kLocalBaud[] = "0 BA";

const Layout* FindLayout(std::string_view type) {
  for (const Layout& layout : kLayouts) {
    if (type == layout.type) return &layout;
  }
  return nullptr;
}

void SplitAtFirstSpace(std::string_view line, size_t width, CallerInfo& caller) {
  const size_t space = line.find(' ');
  if (space == std::string_view::npos) {
    caller.first_name.clear();
    caller.last_name = std::string(line.substr(0, width));
    return;
  }
  caller.first_name = std::string(line.substr(0, space));
  caller.last_name = std::string(line.substr(space + 1, width));
}

void SplitPcBoardName(std::string_view field, CallerInfo& caller) {
  // Positions counted from 1 within the field, 0 when absent, as the BBS's own software does.
  const size_t space = field.find(' ');
  const size_t pair = field.find("  ");
  const long p1 = space == std::string_view::npos ? 0 : static_cast<long>(space) + 1;
  const long p2 = pair == std::string_view::npos ? 0 : static_cast<long>(pair) + 1;
  caller.first_name = p1 > 1 ? std::string(field.substr(0, static_cast<size_t>(p1 - 1))) : "";
  const long last_length = p2 - p1 - 1;
  caller.last_name = last_length > 0 ? Characters(field, static_cast<size_t>(p1 + 1),
                                                  static_cast<size_t>(p1 + last_length))
                                     : "";
}

std::string BaudFromSpeedCode(std::string_view code) {
  static constexpr std::pair<const char*, const char*> kCodes[] = {
      {"0", "2400"}, {"1", " 300"}, {"2", "1200"}, {"3", "9600"}, {"4", "1920"}, {"5", "3840"}};
  for (const auto& [digit, baud] : kCodes) {
    if (code == digit) return baud;
  }
  return "";
}

std::string MinutesFromSeconds(std::string_view line) {
  std::string text(line);
  if (const size_t dot = text.find('.'); dot != std::string::npos) text.erase(dot, 3);
  std::erase(text, ' ');
  return std::to_string(ValueOf(text) / 60);
}

void Apply(const Rule& rule, std::string_view taken, CallerInfo& caller) {
  switch (rule.action) {
    case Action::kBaud:
      caller.baud_text = std::string(taken);
      break;
    case Action::kBaudLocalIfLoca:
      caller.baud_text = taken == "Loca" ? kLocalBaud : std::string(taken);
      break;
    case Action::kBaudFromSpeedCode:
      caller.baud_text = BaudFromSpeedCode(taken);
      break;
    case Action::kBaudLocalIfZero:
      caller.baud_text = taken == "0" ? kLocalBaud : Characters(taken, 1, 4);
      break;
    case Action::kLocalIfExactly:
      if (taken == rule.text) caller.baud_text = kLocalBaud;
      break;
    case Action::kLocalIfBeginsWith:
      if (taken.starts_with(rule.text)) caller.baud_text = kLocalBaud;
      break;
    case Action::kGraphics:
      caller.graphics_text = std::string(taken);
      break;
    case Action::kGraphicsMinusOneIsOne:
      caller.graphics_text = taken == "-1" ? "1" : std::string(taken);
      break;
    case Action::kGraphicsTrueFalse:
      caller.graphics_text = taken == "TRUE" ? "1" : taken == "FALSE" ? "0" : "";
      break;
    case Action::kGraphicsGrNg:
      caller.graphics_text = taken == "GR" ? "1" : taken == "NG" ? "0" : std::string(taken);
      break;
    case Action::kMinutes:
      caller.drop_minutes_text = std::string(taken);
      break;
    case Action::kMinutesFromSeconds:
      caller.drop_minutes_text = MinutesFromSeconds(taken);
      break;
    case Action::kFirstName:
      caller.first_name = std::string(taken);
      break;
    case Action::kLastName:
      caller.last_name = std::string(taken);
      break;
    case Action::kSplitName:
      SplitAtFirstSpace(taken, static_cast<size_t>(rule.width), caller);
      break;
    case Action::kSplitPcBoardName:
      SplitPcBoardName(taken, caller);
      break;
    case Action::kFixedMinutes:
      caller.drop_minutes_text = rule.text;
      break;
    case Action::kGraphicsZeroIsNone:
      caller.graphics_text = taken == "0" ? "0" : "1";
      break;
    case Action::kCommType:
      caller.comm_type_text = std::string(taken);
      break;
    case Action::kCommHandle:
      caller.comm_handle_text = std::string(taken);
      break;
  }
}

bool TakesName(Action action) {
  return action == Action::kFirstName || action == Action::kLastName ||
         action == Action::kSplitName || action == Action::kSplitPcBoardName;
}

// Hosts of today may write the name in UTF-8, while the door shows and keeps names in code page
// 437. The whole line is read as UTF-8 before the layout takes its characters, so that a name's
// limit counts letters, not bytes. A line that is not valid UTF-8 is code page 437 already.
std::string NameLineInCp437(const std::string& line) {
  std::optional<std::string> converted = Utf8ToCp437(line);
  return converted ? std::move(*converted) : line;
}

}  // namespace

std::string_view DropFileType(std::string_view path, std::string_view configured_type) {
  const std::string name = std::filesystem::path(path).filename().string();
  const std::string door32(DropFileName(kDoor32Type));
  return strcasecmp(name.c_str(), door32.c_str()) == 0 ? kDoor32Type : configured_type;
}

CallerInfo ParseDropFile(std::string_view userfile_type, std::string_view content) {
  CallerInfo caller;
  const Layout* layout = FindLayout(userfile_type);
  if (!layout) return caller;
  const TextLines lines(content);
  for (int i = 0; i < layout->rule_count; ++i) {
    const Rule& rule = layout->rules[static_cast<size_t>(i)];
    const std::string& read = lines.Line(static_cast<size_t>(rule.line));
    const std::string line = TakesName(rule.action) ? NameLineInCp437(read) : read;
    const std::string taken =
        rule.last == 0
            ? Characters(line, static_cast<size_t>(rule.first), line.size())
            : Characters(line, static_cast<size_t>(rule.first), static_cast<size_t>(rule.last));
    Apply(rule, taken, caller);
  }
  caller.first_name = VisibleText(caller.first_name);
  caller.last_name = VisibleText(caller.last_name);
  return caller;
}

}  // namespace zandrel
