#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "league/ftn/flavour.h"

namespace zandrel {

// Where the board's mailer keeps its folders, as the sysop gave them once (`zandrel-league
// ftn`), kept in a text file of the league's:
//
//   settings   := line*                   each key at most once, in any order
//   line       := key "=" value LF
//   key        := "outbound"              the outbound folder of the default zone   required
//               | "inbound"               the secure inbound                       required
//               | "insecure-inbound"      the non-secure inbound, watched only     optional
//               | "spool"                 where the league keeps files until sent  required
//               | "flavour"               normal | crash | hold                    required
//               | "default-zone"          the zone whose outbound has no extension required
//
// Folders are absolute paths: the mailer reads the spool's paths from its flow files, from a
// folder of its own. A value is everything after the first "=" up to the line end.
struct MailerSettings {
  std::filesystem::path outbound;
  std::filesystem::path secure_inbound;
  std::filesystem::path insecure_inbound;  // empty: not watched
  std::filesystem::path spool;
  Flavour flavour = Flavour::kNormal;
  int default_zone = 0;
};

// nullopt, with the reason in `error`, for text that breaks the grammar.
std::optional<MailerSettings> ParseMailerSettings(std::string_view text, std::string* error);
std::string FormatMailerSettings(const MailerSettings& settings);

}  // namespace zandrel
