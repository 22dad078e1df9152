#pragma once

#include <chrono>
#include <filesystem>
#include <vector>

#include "league/ftn/bso_node_files.h"
#include "league/ftn/flavour.h"

namespace zandrel {

struct QueueResult {
  // False when another program held the node's busy flag: nothing was queued this time.
  bool taken = false;
  int newly_queued = 0;
};

// Adds a line "^<path>" (send, then delete) to the node's flow file of the flavour for each
// of `files` (absolute paths) that none of the node's flow files names yet, so queueing the
// same files again changes nothing. The node's busy flag is held meanwhile, as every program
// that writes a Binkley-style outbound must; when it is held by another, this gives up at once.
// A flag older than kStaleBusyFlag is one a crashed program left: it is removed, as binkd's
// kill-old-bsy does with the same age in its sample configuration. All new lines go to the flow
// file in one synced write. FileError when a folder or file cannot be used.
QueueResult QueueForNode(const BsoNodeFiles& node, Flavour flavour,
                         const std::vector<std::filesystem::path>& files);

inline constexpr std::chrono::hours kStaleBusyFlag{12};

}  // namespace zandrel
