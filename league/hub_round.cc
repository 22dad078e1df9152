/*
 * Runs the hub's side of a toss and holds the hub's own packets for re-sending. RunHubRound takes
 * the league lock, reads the state and then, in this order, forwards each packet the toss took,
 * sends a newer league file, closes due months, prunes held months and makes the daily re-send.
 * Each step only puts files into the one OutboundSpool it is given. The state file and bulletins
 * are rewritten only when a month closed, and the HubFiles marks carry what was sent from one
 * round to the next.
 */
#include "league/hub_round.h"

#include "league/hub_files.h"
#include "league/keys.h"
#include "league/league_bulletins.h"
#include "league/league_lock.h"
#include "league/league_log.h"
#include "league/mailer_link.h"
#include "league/month_close.h"
#include "league/packet.h"
#include "league/settings.h"
#include "league/signed_text.h"
#include "league/state_file.h"
#include "platform/files.h"
#include "platform/program_exit.h"

namespace zandrel::league {

namespace {

// The packet as its board signed it, read again from bytes the toss has already checked.
std::optional<Packet> CheckedPacket(const LeagueState& state, std::string_view bytes) {
  // The claim only names the sender; the bytes are verified again with that member's key from the
  // current state.
  const std::optional<PacketClaim> claim = ClaimOfPacket(bytes);
  const Member* member = claim ? state.league.FindMember(claim->from) : nullptr;
  // A sender that is not a member in this state gives no packet, so nothing is held or forwarded.
  if (member == nullptr) return std::nullopt;
  return VerifiedPacket(bytes, member->key).packet;
}

void Forward(const LeagueState& state, const TossReport& report, HubFiles& hub,
             OutboundSpool& spool) {
  for (const TossedFile& tossed : report.files) {
    // Only files the toss took as packets are forwarded; every other admission is skipped.
    if (tossed.admission.taken != Admission::Taken::kPacket) continue;
    const std::optional<Packet> packet = CheckedPacket(state, tossed.bytes);
    if (!packet) continue;  // its board left the league in the same toss
    hub.HoldPacket(*packet, tossed.bytes);
    // The sending board never gets its own packet back.
    for (const FtnAddress& to : MembersBut(state.league, packet->from)) {
      spool.Put(to, PacketFileName(*packet), tossed.bytes);
    }
  }
}

void SendLeagueFile(const LeaguePaths& paths, const LeagueState& state, OutboundSpool& spool) {
  const std::optional<std::string> bytes = ReadWholeFile(paths.league_file);
  // The hub must have its league file; without it the round stops with errno's reason.
  if (!bytes) throw FileError(paths.league_file.string(), errno);
  for (const FtnAddress& to : MembersBut(state.league, state.league.hub)) {
    spool.Put(to, LeagueFileName(state.league), *bytes);
  }
}

void SendNewLeagueFile(const LeaguePaths& paths, const LeagueState& state, HubFiles& hub,
                       OutboundSpool& spool) {
  // After a mark of 6, serial 7 is spooled and then marked; the next round sees 7 <= 7 and sends
  // nothing.
  if (state.league.serial <= hub.LeagueSerialSent()) return;
  SendLeagueFile(paths, state, spool);
  // Marked only after spooling, so a throw in SendLeagueFile leaves the file due for the next
  // round.
  hub.MarkLeagueSent(state.league.serial);
}

// Closes every month that is due; true when one was.
bool CloseDueMonths(CommandContext& context, LeagueState& state, HubFiles& hub,
                    OutboundSpool& spool) {
  // std::stoi throws when the grace setting is not a number.
  const int grace = std::stoi(Settings::Read(context.paths.settings).Get(kCloseGraceSetting));
  bool closed = false;
  // ApplyClose changes the state, so each pass asks again, and several overdue months all close in
  // one round.
  while (const std::optional<LeagueMonth> month = MonthDueForClose(state, context.now_utc, grace)) {
    const CloseRecord record = MakeCloseRecord(state, *month, context.now_utc);
    const std::string bytes =
        SignedCloseRecord(record, ReadSecretKeyFile(context.paths.coordinator_key));
    // The close is applied to the state before it is held and spooled, so the state the caller
    // writes includes it.
    ApplyClose(state, record, bytes);
    hub.HoldClose(record, bytes);
    for (const FtnAddress& to : MembersBut(state.league, state.league.hub)) {
      spool.Put(to, CloseRecordFileName(record), bytes);
    }
    std::string line = "closed league month " + FormatMonth(*month);
    if (!record.standings.empty()) {
      // The first standing is logged as the champion.
      const Standing& champion = record.standings.front();
      line += ": champion " + champion.name + " of " + FormatFtnAddress(champion.board) + " with " +
              std::to_string(champion.total) + " pins";
    }
    LogLine(context.paths, context.err, context.now_utc, line);
    closed = true;
  }
  return closed;
}

void ResendDaily(CommandContext& context, const LeagueState& state, HubFiles& hub,
                 OutboundSpool& spool) {
  if (!hub.ResendDue(context.now_utc)) return;
  SendLeagueFile(context.paths, state, spool);
  for (const HubFiles::Held& held : hub.AllHeld()) {
    const std::optional<PacketClaim> claim = ClaimOfPacket(held.bytes);
    // Close records have no packet claim and so count as sent by the hub: they go to every member
    // but the hub.
    const FtnAddress sender = claim ? claim->from : state.league.hub;
    for (const FtnAddress& to : MembersBut(state.league, sender)) {
      spool.Put(to, held.name, held.bytes);
    }
  }
  // Marked after everything is spooled, so a failure leaves the re-send due.
  hub.MarkResent(context.now_utc);
}

}  // namespace

void RunHubRound(CommandContext& context, const TossReport& report, OutboundSpool& spool) {
  const LeaguePaths& paths = context.paths;
  LeagueLock lock(paths);
  std::optional<LeagueState> state = ReadStateFile(paths.state);
  if (!state) throw FileError(paths.state.string(), "is missing: this board has joined no league");
  HubFiles hub(paths);
  Forward(*state, report, hub, spool);
  SendNewLeagueFile(paths, *state, hub, spool);
  // Closing months is the only step here that changes the state, so the state and bulletins are
  // written only then.
  if (CloseDueMonths(context, *state, hub, spool)) {
    WriteStateFile(paths.state, *state);
    WriteLeagueBulletins(paths, Settings::Read(paths.settings), *state);
  }
  // Pruning after closing drops the packets of a month closed just now before the re-send can
  // spool them.
  hub.DropOldMonths(*state);
  ResendDaily(context, *state, hub, spool);
}

void HoldOwnPacket(const LeaguePaths& paths, std::string_view bytes) {
  LeagueLock lock(paths);
  const std::optional<LeagueState> state = ReadStateFile(paths.state);
  // A board that has joined no league has nothing to hold.
  if (!state) return;
  // The hub's own packet is checked like any other; if the state does not list its sender as a
  // member, nothing is held.
  if (const std::optional<Packet> packet = CheckedPacket(*state, bytes)) {
    HubFiles(paths).HoldPacket(*packet, bytes);
  }
}

}  // namespace zandrel::league
