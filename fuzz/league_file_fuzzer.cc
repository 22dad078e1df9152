// Any bytes as a league file (signed by the coordinator, so the grammar behind the signature
// is reached) and as a league state: whatever reads must write back and read the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "league/admission.h"
#include "league/league_state.h"
#include "league/league_table.h"
#include "league/signed_text.h"

namespace {

using namespace zandrel::league;

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  static const SecretKey coordinator = SecretKey::FromSeed(std::string(32, 'c')).value();

  if (const auto league = ParseLeagueFileBody(bytes)) {
    Check(league->members.size() <= kMostMembers);
    Check(ParseLeagueFileBody(LeagueFileBody(*league)) == league);
    LeagueState state;
    state.league = *league;
    state.league.serial = 0;
    state.league.epoch = 1;
    state.league.coordinator = coordinator.public_key();
    const LeagueFileReading reading =
        VerifiedLeagueFile(SignText(bytes, coordinator), coordinator.public_key());
    if (reading.league) Admit(state, SignText(bytes, coordinator), 1797141600);
  }
  if (const auto state = ParseLeagueState(bytes)) {
    Check(ParseLeagueState(FormatLeagueState(*state)) == state);
    const LeagueTable table = RankLeague(*state);
    Check(table.month.has_value() == !state->snapshots.empty());
  }
  return 0;
}
