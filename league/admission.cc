#include "league/admission.h"

#include "league/month_close.h"
#include "league/plausibility.h"

namespace zandrel::league {

namespace {

// True when the packet, its signature checked, is the one the state holds of its board and
// month: the same sequence, time and players. Its board signed those lines once, and a
// signature is the same each time the same lines are signed, so the file is the one taken.
bool IsHeld(const Snapshot& held, const Packet& packet) {
  return held.sequence == packet.sequence && held.made == packet.made &&
         held.players == packet.players;
}

Admission AdmitPacket(LeagueState& state, std::string_view file, int64_t now) {
  const std::optional<PacketClaim> claim = ClaimOfPacket(file);
  if (!claim) return Refused("version or head lines");
  if (claim->league != state.league.number) return Refused("league number");
  if (claim->epoch < state.league.epoch) return Refused("older epoch");
  if (claim->epoch > state.league.epoch) return Refused("epoch newer than the league file held");
  const Member* member = state.league.FindMember(claim->from);
  if (member == nullptr) return Refused("member address");
  PacketReading reading = VerifiedPacket(file, member->key);
  if (!reading.packet) return Refused(reading.failed_check);
  Packet& packet = *reading.packet;
  if (state.closed && packet.month <= *state.closed) return Refused("month closed");
  if (MonthStartUtc(packet.month) > now + kMonthClockSlack) return Refused("month in the future");
  const Snapshot* held = state.Find(packet.from, packet.month);
  if (held != nullptr && held->sequence >= packet.sequence) {
    return IsHeld(*held, packet) ? AlreadyHeld() : Refused("sequence not newer");
  }
  if (const auto broken = BrokenRule(packet)) {
    return Refused("plausibility: " + std::string(*broken));
  }
  state.Hold({packet.from, packet.month, packet.sequence, packet.made, std::move(packet.players)});
  Admission admission;
  admission.taken = Admission::Taken::kPacket;
  admission.from = packet.from;
  admission.sequence = packet.sequence;
  return admission;
}

Admission AdmitLeagueFile(LeagueState& state, std::string_view file) {
  LeagueFileReading reading = VerifiedLeagueFile(file, state.league.coordinator);
  if (!reading.league) return Refused(reading.failed_check);
  const LeagueFile& league = *reading.league;
  if (league.number != state.league.number) return Refused("league number");
  if (league.epoch < state.league.epoch) return Refused("older epoch");
  // The coordinator signed the league held once; the same lines verified again are that file.
  if (league.serial <= state.league.serial) {
    return league == state.league ? AlreadyHeld() : Refused("serial not newer");
  }
  state.AdoptLeague(league);
  Admission admission;
  admission.taken = Admission::Taken::kLeagueFile;
  return admission;
}

}  // namespace

Admission Refused(std::string check) {
  Admission admission;
  admission.failed_check = std::move(check);
  return admission;
}

Admission AlreadyHeld() {
  Admission admission;
  admission.already_held = true;
  return admission;
}

Admission Admit(LeagueState& state, std::string_view file, int64_t now) {
  if (LooksLikeLeagueFile(file)) return AdmitLeagueFile(state, file);
  if (LooksLikeCloseRecord(file)) return AdmitCloseRecord(state, file, now);
  return AdmitPacket(state, file, now);
}

}  // namespace zandrel::league
