/*
 * Reads and writes the mailer settings text. ReadLines splits the text into a key-to-value map,
 * refusing unknown keys, CR or NUL, repeated keys and a missing final line end.
 * ParseMailerSettings then checks required keys, absolute folders, the flavour and the zone range,
 * stopping at the first failure with its reason in error. FormatMailerSettings writes the keys in
 * a fixed order and omits an empty insecure inbound, so parsing its output gives the same settings
 * back.
 */
#include "league/ftn/mailer_settings.h"

#include <map>

#include "league/ftn/ftn_address.h"
#include "nodecfg/text_lines.h"

namespace zandrel {
namespace {

constexpr std::string_view kKeys[] = {"outbound",         "spool",   "inbound",
                                      "insecure-inbound", "flavour", "default-zone"};
// The one key that may be absent; the required-key loop skips it.
constexpr std::string_view kOptionalKey = "insecure-inbound";
constexpr std::string_view kFolderKeys[] = {"outbound", "spool", "inbound", "insecure-inbound"};

bool Known(std::string_view key) {
  for (std::string_view known : kKeys) {
    if (key == known) return true;
  }
  return false;
}

bool Fail(std::string* error, std::string reason) {
  *error = std::move(reason);
  return false;
}

// The lines as key and value, each key once; false with the reason otherwise.
bool ReadLines(std::string_view text, std::map<std::string, std::string, std::less<>>& values,
               std::string* error) {
  // With the final LF guaranteed, find('\n') below always finds a line end, so end is never npos
  // and end + 1 never wraps.
  if (!text.empty() && text.back() != '\n') return Fail(error, "the last line has no end");
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    const size_t equals = line.find('=');
    const std::string_view key = line.substr(0, equals);
    // An empty line has no '=' and an empty key, so it is refused as "unknown line: " with nothing
    // after it.
    if (equals == std::string_view::npos || !Known(key)) {
      return Fail(error, "unknown line: " + std::string(line));
    }
    // The NUL needs the explicit length 2, since a plain literal would end at it. CR catches files
    // saved with CRLF line ends.
    if (line.find_first_of(std::string_view("\r\0", 2)) != std::string_view::npos) {
      return Fail(error, "a control character in " + std::string(key));
    }
    // emplace returns false when the key is already in the map.
    if (!values.emplace(std::string(key), std::string(line.substr(equals + 1))).second) {
      return Fail(error, std::string(key) + " is given twice");
    }
  }
  return true;
}

}  // namespace

std::optional<MailerSettings> ParseMailerSettings(std::string_view text, std::string* error) {
  std::map<std::string, std::string, std::less<>> values;
  if (!ReadLines(text, values, error)) return std::nullopt;
  for (std::string_view key : kKeys) {
    if (key != kOptionalKey && !values.contains(key)) {
      *error = std::string(key) + " is missing";
      return std::nullopt;
    }
  }
  for (std::string_view key : kFolderKeys) {
    const auto value = values.find(key);
    // An absent insecure-inbound is not found and so passes.
    if (value != values.end() && !std::filesystem::path(value->second).is_absolute()) {
      *error = std::string(key) + " is not an absolute path";
      return std::nullopt;
    }
  }
  // operator[] is safe here: every required key is present. For the optional inbound it yields an
  // empty path, meaning not watched.
  const std::optional<Flavour> flavour = ParseFlavour(values["flavour"]);
  const std::optional<int> zone = WholeNumber(values["default-zone"]);
  if (!flavour) {
    *error = "flavour is not normal, crash or hold";
    return std::nullopt;
  }
  // 1..32767 is the zone range that FtnAddress allows.
  if (!zone || *zone < 1 || *zone > kLargestFtnNumber) {
    *error = "default-zone is not a zone number";
    return std::nullopt;
  }
  return MailerSettings{values["outbound"], values["inbound"], values["insecure-inbound"],
                        values["spool"],    *flavour,          *zone};
}

std::string FormatMailerSettings(const MailerSettings& settings) {
  std::string text = "outbound=" + settings.outbound.string() + "\n" +
                     "spool=" + settings.spool.string() + "\n" +
                     "inbound=" + settings.secure_inbound.string() + "\n";
  // An absent key parses back to an empty path, so omitting the line keeps the round trip exact.
  if (!settings.insecure_inbound.empty()) {
    text += "insecure-inbound=" + settings.insecure_inbound.string() + "\n";
  }
  text += "flavour=" + std::string(FlavourName(settings.flavour)) + "\n" +
          "default-zone=" + std::to_string(settings.default_zone) + "\n";
  return text;
}

}  // namespace zandrel
