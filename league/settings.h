#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zandrel::league {

// This board's league settings, league/league.conf: one "key value" line per setting that
// differs from its default, "#" lines are comments. The door's zandrel<N>.cfg is left as it
// is; the door reads only door-sends here.
struct SettingRow {
  std::string_view key;
  std::string_view default_value;
  std::string_view meaning;
  // Whether a value may be stored; an empty value always may (it means the default).
  bool (*accepts)(std::string_view value);
};
std::span<const SettingRow> SettingRows();

class Settings {
 public:
  // The settings file, or the defaults when it is missing; FileError when a line is not a
  // known key with an acceptable value.
  static Settings Read(const std::filesystem::path& path);
  // Writes the settings whole, each setting that differs from its default.
  void Write(const std::filesystem::path& path) const;

  std::string Get(std::string_view key) const;
  // False when the key is unknown or the value is not acceptable for it.
  bool Set(std::string_view key, std::string_view value);

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

// The keys, as the program and the door name them.
inline constexpr std::string_view kAddressSetting = "address";
inline constexpr std::string_view kAnsiBulletinSetting = "ansi-bulletin";
inline constexpr std::string_view kAsciiBulletinSetting = "ascii-bulletin";
inline constexpr std::string_view kDoorSendsSetting = "door-sends";
inline constexpr std::string_view kSendToSetting = "send-to";
inline constexpr std::string_view kCloseGraceSetting = "close-grace-hours";

}  // namespace zandrel::league
