#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "league/ftn/file_name_check.h"
#include "league/ftn/flavour.h"
#include "league/ftn/ftn_address.h"

namespace zandrel {

// The mailer's side of sending: where its Binkley-style outbound is and how urgently it sends.
struct MailerOutbound {
  std::filesystem::path folder;  // the outbound of the default zone
  int default_zone = 0;
  Flavour flavour = Flavour::kNormal;
};

// What one run did for one destination.
struct SpoolReport {
  FtnAddress to;
  bool busy = false;  // the mailer held the node: its files stay spooled for the next run
  int newly_queued = 0;
};

// The league's own copies of the files it sends, one folder per destination, each file queued
// in the mailer's outbound to be sent and then deleted by the mailer:
//
//   SPOOL/<zone>.<net>.<node>.<point>/<name>
//
// Each destination gets its own copy, since the mailer deletes a file once it has sent it.
// A file stays here until the mailer has sent it, so a run that finds a node busy, or that
// crashed between writing and queueing, leaves nothing lost: the next run queues what is not
// queued yet.
class OutboundSpool {
 public:
  // The folder is made absolute: flow files name the files by absolute path. Only names that
  // pass `is_league_name` are spooled or queued.
  OutboundSpool(const std::filesystem::path& folder, MailerOutbound outbound,
                FileNameCheck is_league_name);

  // Writes the file for `to`, whole (a reader never sees part of it); not queued yet.
  // std::invalid_argument for a name the check refuses.
  void Put(const FtnAddress& to, std::string_view name, std::string_view bytes);

  // Queues every spooled file that the mailer's flow files do not name yet; one report per
  // destination that has files waiting, in address order. FileError when a folder of the
  // mailer's cannot be used.
  std::vector<SpoolReport> QueueAll() const;

  std::filesystem::path FolderFor(const FtnAddress& to) const;

 private:
  std::filesystem::path folder_;
  MailerOutbound outbound_;
  FileNameCheck is_league_name_;
};

}  // namespace zandrel
