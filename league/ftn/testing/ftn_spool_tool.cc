// Drives the league's mailer folders from end-to-end tests before any league program does:
//
//   ftn_spool_tool send SPOOL OUTBOUND DEFAULT-ZONE FLAVOUR TO FILE
//       spools FILE for the address TO under its own name and queues everything spooled;
//       prints "ADDRESS busy" or "ADDRESS queued N" for each destination
//   ftn_spool_tool scan SECURE-INBOUND INSECURE-INBOUND MEMORY
//       prints "league PATH NAME" for each league file in the secure inbound and
//       "insecure NAME" for each new one in the non-secure inbound
//
// League names are those of testing/league_names.h.
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "league/ftn/ftn_address.h"
#include "league/ftn/outbound_spool.h"
#include "league/ftn/secure_inbound.h"
#include "league/ftn/testing/league_names.h"
#include "platform/files.h"

namespace zandrel {
namespace {

int Send(char** argv) {
  const auto flavour = ParseFlavour(argv[5]);
  const auto to = ParseFtnAddress(argv[6]);
  const auto bytes = ReadWholeFile(argv[7]);
  if (!flavour || !to || !bytes) return 2;
  OutboundSpool spool(argv[2], {argv[3], std::stoi(argv[4]), *flavour}, IsTestLeagueName);
  spool.Put(*to, std::filesystem::path(argv[7]).filename().string(), *bytes);
  for (const SpoolReport& report : spool.QueueAll()) {
    const std::string address = FormatFtnAddress(report.to);
    if (report.busy) {
      std::printf("%s busy\n", address.c_str());
    } else {
      std::printf("%s queued %d\n", address.c_str(), report.newly_queued);
    }
  }
  return 0;
}

int Scan(char** argv) {
  for (const InboundFile& file : CarriedFilesIn(argv[2], IsTestLeagueName)) {
    std::printf("league %s %s\n", file.path.c_str(), file.name.c_str());
  }
  for (const std::string& name : NewInsecureArrivals(argv[3], IsTestLeagueName, argv[4])) {
    std::printf("insecure %s\n", name.c_str());
  }
  return 0;
}

}  // namespace
}  // namespace zandrel

int main(int argc, char** argv) {
  try {
    if (argc == 8 && std::strcmp(argv[1], "send") == 0) return zandrel::Send(argv);
    if (argc == 5 && std::strcmp(argv[1], "scan") == 0) return zandrel::Scan(argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "ftn_spool_tool: %s\n", error.what());
    return 1;
  }
  std::fprintf(stderr, "usage: ftn_spool_tool send|scan ...\n");
  return 2;
}
