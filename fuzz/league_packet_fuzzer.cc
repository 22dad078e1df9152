// Any bytes as a packet from an inbox: the head read before the signature, the whole toss's
// checks against a league, and the same bytes signed by a member so that the grammar behind
// the signature is reached too. A packet that reads must write back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "league/admission.h"
#include "league/signed_text.h"

namespace {

using namespace zandrel::league;

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

SecretKey KeyOf(char seed) { return SecretKey::FromSeed(std::string(32, seed)).value(); }

LeagueState TestState() {
  LeagueState state;
  state.league.number = 7;
  state.league.name = "Fuzz League";
  state.league.coordinator = KeyOf('c').public_key();
  state.league.hub = {2, 250, 1, 0};
  state.league.members = {{{2, 250, 1, 0}, KeyOf('a').public_key(), "Board A"},
                          {{2, 250, 2, 0}, KeyOf('b').public_key(), "Board B"}};
  return state;
}

constexpr int64_t kNow = 1797141600;  // 2026-12-13 06:00 UTC

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  static const SecretKey member = KeyOf('a');
  ClaimOfPacket(bytes);

  LeagueState state = TestState();
  const Admission unsigned_bytes = Admit(state, bytes, kNow);
  Check(unsigned_bytes.taken == Admission::Taken::kNothing);  // nobody signed them

  const std::string signed_file = SignText(bytes, member);
  const PacketReading reading = VerifiedPacket(signed_file, member.public_key());
  if (reading.packet) {
    Check(reading.packet->players.size() <= kMostPlayersInPacket);
    // Control bytes in names read as the stand-in, so only then may the text differ.
    const std::string written = PacketBody(*reading.packet);
    const PacketReading again = VerifiedPacket(SignText(written, member), member.public_key());
    Check(again.packet && *again.packet == *reading.packet);
  }
  LeagueState toss_state = TestState();
  const LeagueState before = toss_state;
  const Admission admission = Admit(toss_state, signed_file, kNow);
  // The state changes exactly when the file is taken.
  Check((admission.taken == Admission::Taken::kNothing) == (toss_state == before));
  return 0;
}
