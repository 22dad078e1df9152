#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "league/ftn/file_name_check.h"

namespace zandrel {

// A league file that the mailer received.
struct InboundFile {
  std::filesystem::path path;
  // The name it was sent under: binkd keeps a second file of an existing name as
  // "NAME.1", "NAME.2" and so on, and such a copy is read as NAME.
  std::string name;
};

// The regular files in the mailer's secure inbound (files from password-protected sessions
// only) whose names, or names before binkd's clash number, pass `is_league_name`, in order of
// name and then clash number. Everything else in the folder is no business of the league's.
std::vector<InboundFile> CarriedFilesIn(const std::filesystem::path& secure_inbound,
                                        const FileNameCheck& is_league_name);

// The league file names in the non-secure inbound that no earlier run reported: such files
// came from sessions without a password, so the league never reads them, but the sysop
// should hear of each once. `memory` is a file of the league's that keeps the names reported,
// one a line, for as long as they lie there.
std::vector<std::string> NewInsecureArrivals(const std::filesystem::path& insecure_inbound,
                                             const FileNameCheck& is_league_name,
                                             const std::filesystem::path& memory);

}  // namespace zandrel
