/*
 * Reads, validates and writes the board's league settings file, a series of "key value" lines
 * checked against the fixed table kRows. Read, and any other caller, store values only through
 * Set, which applies the row's accepts function. A value that is empty or equals the default is
 * removed from the map instead of stored, so Get falls back to the row's default and Write leaves
 * the key out.
 */
#include "league/settings.h"

#include "door/bbs/visible_text.h"
#include "league/ftn/ftn_address.h"
#include "league/month_close.h"
#include "league/signed_text.h"
#include "platform/files.h"
#include "platform/guarded_files.h"
#include "platform/program_exit.h"

namespace zandrel::league {

namespace {

constexpr size_t kLargestSettingsFile = 64 * 1024;

bool IsAddress(std::string_view value) { return ParseFtnAddress(value).has_value(); }

// A file name or path of printable characters.
bool IsPath(std::string_view value) { return VisibleText(value) == value; }

// The program the door starts: named by its absolute path, so no search path decides it.
bool IsProgram(std::string_view value) { return value.starts_with('/') && IsPath(value); }

// Whole hours of grace after a month's end before the hub closes it.
bool IsGraceHours(std::string_view value) {
  // Accepts whole hours from 0 to kLongestCloseGraceHours, without leading zeros.
  return ParseNumber(value, 0, kLongestCloseGraceHours).has_value();
}

// FindRow searches the keys in this order, and Write emits them in this order.
constexpr SettingRow kRows[] = {
    {kAddressSetting, "", "this board's FTN address in the league (set by join)", IsAddress},
    {kAnsiBulletinSetting, "LeagueRulk.ans",
     "the league's ANSI bulletin, from the node folder unless absolute", IsPath},
    {kAsciiBulletinSetting, "LeagueRulk.asc",
     "the league's plain-text bulletin, from the node folder unless absolute", IsPath},
    {kSendToSetting, "", "the folder send writes packets into when no --to is given", IsPath},
    {kDoorSendsSetting, "",
     "the absolute path of zandrel-league: the door runs `send` after each recorded game",
     IsProgram},
    {kCloseGraceSetting, "48",
     "on the hub: hours into the next UTC month before a league month is closed", IsGraceHours},
};

const SettingRow* FindRow(std::string_view key) {
  for (const SettingRow& row : kRows) {
    if (row.key == key) return &row;
  }
  return nullptr;
}

}  // namespace

std::span<const SettingRow> SettingRows() { return kRows; }

Settings Settings::Read(const std::filesystem::path& path) {
  Settings settings;
  const BoundedRead read = ReadFileAtMost(path, kLargestSettingsFile);
  // A missing file is not an error: every Get then returns the row defaults.
  if (read.outcome == BoundedRead::Outcome::kMissing) return settings;
  if (read.outcome != BoundedRead::Outcome::kRead) {
    throw FileError(path.string(), "cannot be read as a settings file");
  }
  std::string_view rest = read.bytes;
  // The number counts every line, blank and comment lines included, so the error names the line as
  // it stands in the file.
  for (int number = 1; !rest.empty(); ++number) {
    const size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    // Lines ending in CRLF are accepted by dropping the CR.
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty() || line.starts_with('#')) continue;
    const size_t space = line.find(' ');
    const std::string_view key = line.substr(0, space);
    const std::string_view value =
        space == std::string_view::npos ? std::string_view{} : line.substr(space + 1);
    if (!settings.Set(key, value)) {
      const std::string problem =
          "line " + std::to_string(number) + " is not a known setting with a usable value";
      throw FileError(path.string(), problem.c_str());
    }
  }
  return settings;
}

void Settings::Write(const std::filesystem::path& path) const {
  std::string text = "# zandrel-league settings: see zandrel-league(8)\n";
  for (const SettingRow& row : kRows) {
    const auto found = values_.find(row.key);
    // Set refuses unknown keys, so walking the table writes every stored value.
    if (found != values_.end()) text += std::string(row.key) + " " + found->second + "\n";
  }
  ReplaceFile(path, text);
}

std::string Settings::Get(std::string_view key) const {
  const auto found = values_.find(key);
  if (found != values_.end()) return found->second;
  const SettingRow* row = FindRow(key);
  // An unknown key gives an empty string.
  return row ? std::string(row->default_value) : std::string();
}

bool Settings::Set(std::string_view key, std::string_view value) {
  const SettingRow* row = FindRow(key);
  if (row == nullptr) return false;
  // This test comes before accepts, so an empty address passes here even though IsAddress would
  // refuse it.
  if (value.empty() || value == row->default_value) {
    values_.erase(std::string(key));
    return true;
  }
  if (!row->accepts(value)) return false;
  values_[std::string(key)] = std::string(value);
  return true;
}

}  // namespace zandrel::league
