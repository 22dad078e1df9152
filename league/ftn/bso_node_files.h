#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "league/ftn/flavour.h"
#include "league/ftn/ftn_address.h"

namespace zandrel {

// Where a Binkley-style outbound keeps what is queued for one node:
//
//   node of the default zone:   OUTBOUND/nnnnmmmm.?lo         net nnnn, node mmmm, 4 hex digits
//   node of another zone z:     OUTBOUND.zzz/nnnnmmmm.?lo     zzz: z in 3 hex digits
//   point p of such a node:     .../nnnnmmmm.pnt/0000pppp.?lo
//   busy flag:                  the same folder and stem, extension .bsy
//
// OUTBOUND is the folder the mailer's configuration gives for the default zone; hex digits
// are lower case, as binkd writes them on Linux.
struct BsoNodeFiles {
  std::filesystem::path folder;
  std::string stem;  // "nnnnmmmm" or "0000pppp"

  std::filesystem::path FlowFile(Flavour flavour) const;
  std::filesystem::path FlowFileWithLetter(char letter) const;
  std::filesystem::path BusyFlag() const;
};

// nullopt when the address's zone is not the default one and does not fit the three hex
// digits of an outbound folder's extension.
std::optional<BsoNodeFiles> BsoNodeFilesFor(const std::filesystem::path& outbound, int default_zone,
                                            const FtnAddress& node);

}  // namespace zandrel
