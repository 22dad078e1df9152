/*
 * Builds this board's monthly packet from the door's player file and writes it, signed, into a
 * folder. SendPacket holds the league lock throughout. It reads the state, settings and board key,
 * then turns the standings (read under the door's own lock) into a packet with PacketOfPlayerFile.
 * It checks size and plausibility, then runs the signed file through Admit on a copy of the state,
 * so a packet other boards would refuse is never written. Only then does it write the sequence
 * file, the packet, the state and the bulletins, in that order.
 */
#include "league/board_send.h"

#include <algorithm>

#include "door/bbs/visible_text.h"
#include "door/records/standings_files.h"
#include "league/admission.h"
#include "league/keys.h"
#include "league/league_bulletins.h"
#include "league/league_lock.h"
#include "league/plausibility.h"
#include "league/settings.h"
#include "league/signed_text.h"
#include "league/state_file.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/guarded_files.h"
#include "platform/program_exit.h"

namespace zandrel::league {

namespace fs = std::filesystem;

namespace {

using F = PlayerField;

// MM-DD-YYYY as a month; nullopt for a date the door would not have written.
std::optional<LeagueMonth> MonthOfDate(const std::string& date) {
  // Turns "MM-DD-YYYY" into "YYYY-MM" for ParseMonth: "12-13-2026" becomes "2026-12". Any other
  // length fails here, and other malformed dates are left to ParseMonth to refuse.
  if (date.size() != 10) return std::nullopt;
  return ParseMonth(date.substr(6, 4) + "-" + date.substr(0, 2));
}

PlayerLine LineOfRecord(const PlayerRecord& record) {
  return {VisibleText(record.Get(F::kName)),
          record.Get(F::kLastDate),
          record.Number(F::kTotalPins),
          static_cast<int>(record.Number(F::kHighGame)),
          static_cast<int>(record.Number(F::kAverage)),
          record.PlayedDays(),
          static_cast<int>(record.Number(F::kGamesPlayed))};
}

// Zandrel.dat as the door keeps it, read under the door's lock, which lies beside the file a
// link in the node folder may lead to.
std::vector<PlayerRecord> ReadStandings(const fs::path& node) {
  const fs::path player_file = ResolveNoCase(node, kPlayerFileName);
  if (!fs::exists(player_file)) return {};
  // The lock file is looked up beside the player file's link target, so this tool and the door
  // take the same lock even when the node folder holds only a link.
  FileLock lock(ResolveNoCase(FollowLinks(player_file).parent_path(), kStandingsLockName));
  SystemClock clock;
  const FileLock::Wait wait = lock.Take(clock, LeagueLock::kWaitMs, [] { return true; });
  // A signal to end, or a hang-up, ends the tool in order while it waits.
  if (wait == FileLock::Wait::kStopped) EndProgram(0);
  if (wait == FileLock::Wait::kTimedOut) {
    throw FileError(player_file.string(), "its lock is held by another program for 30 s");
  }
  return ReadPlayerFile(player_file);
}

// Example: the sequence file holds 500 and now is 1000, so this gives 1000; it holds 1000 and now
// is 1000, so this gives 1001. A missing file or unparsable text counts as 0, so the result is
// now.
long long NextSequence(const LeaguePaths& paths, int64_t now) {
  const BoundedRead read = ReadFileAtMost(paths.sequence, 64);
  long long last = 0;
  if (read.outcome == BoundedRead::Outcome::kRead) {
    std::string_view text = read.bytes;
    if (text.ends_with('\n')) text.remove_suffix(1);
    last = ParseNumber(text, 0, kLargestSequence).value_or(0);
  }
  return std::max<long long>(last + 1, now);
}

}  // namespace

Packet PacketOfPlayerFile(const std::vector<PlayerRecord>& records, int64_t now) {
  Packet packet;
  packet.month = MonthAt(now);
  // The first pass picks the newest month among the dates that parse. Records with unparsable
  // dates play no part, and with none left the clock's month stands.
  std::optional<LeagueMonth> newest;
  for (const PlayerRecord& record : records) {
    const std::optional<LeagueMonth> month = MonthOfDate(record.Get(F::kLastDate));
    if (month && (!newest || *month > *newest)) newest = month;
  }
  if (newest) packet.month = *newest;
  for (const PlayerRecord& record : records) {
    // A record whose date does not parse gives nullopt, which never equals packet.month, so it is
    // left out.
    if (MonthOfDate(record.Get(F::kLastDate)) == packet.month) {
      packet.players.push_back(LineOfRecord(record));
    }
  }
  return packet;
}

SentPacket SendPacket(const LeaguePaths& paths, const fs::path& folder, int64_t now,
                      Resend resend) {
  LeagueLock lock(paths);
  std::optional<LeagueState> state = ReadStateFile(paths.state);
  if (!state) throw FileError(paths.state.string(), "is missing: this board has joined no league");
  const Settings settings = Settings::Read(paths.settings);
  const std::optional<FtnAddress> address = ParseFtnAddress(settings.Get(kAddressSetting));
  if (!address) throw FileError(paths.settings.string(), "names no address for this board");
  const SecretKey key = ReadSecretKeyFile(paths.board_key);

  Packet packet = PacketOfPlayerFile(ReadStandings(paths.node), now);
  packet.league = state->league.number;
  packet.epoch = state->league.epoch;
  packet.from = *address;
  packet.sequence = NextSequence(paths, now);
  packet.made = now;
  // The size is checked before plausibility and signing, so an oversized file is refused without a
  // signature being made.
  if (packet.players.size() > kMostPlayersInPacket) {
    return {{}, "more players than a packet holds", {}, {}};
  }
  if (const auto broken = BrokenRule(packet)) {
    return {{}, "plausibility: " + std::string(*broken), {}, {}};
  }
  const std::string file = SignedPacket(packet, key);
  // The board's own state takes it as every other board will: a packet the others would
  // refuse is not sent.
  LeagueState own = *state;
  // Admit works on the copy `own`. The state on disk changes only at the WriteStateFile below,
  // after the packet itself is written.
  const Admission admission = Admit(own, file, now);
  if (admission.taken != Admission::Taken::kPacket) {
    SentPacket refused{{}, admission.failed_check, {}, {}};
    // closed_month is set only when the packet's month is at or before the league's closed month,
    // so the caller can tell that case from other refusals.
    if (state->closed && packet.month <= *state->closed) refused.closed_month = packet.month;
    return refused;
  }
  // The lookup uses the state from before admission, so `last` is the snapshot of the previous
  // send and not of this packet.
  const Snapshot* last = state->Find(packet.from, packet.month);
  if (resend == Resend::kOnlyWhenChanged && last != nullptr && last->players == packet.players) {
    // Taking the earlier sequence makes PacketFileName name the file already sent. Nothing is
    // written, and the sequence file keeps its number.
    packet.sequence = last->sequence;
    return {{}, {}, PacketFileName(packet), {}};
  }

  // The sequence is stored before the packet is written, so a later send never reuses this number
  // even if writing the packet fails.
  ReplaceFile(paths.sequence, std::to_string(packet.sequence) + "\n");
  fs::create_directories(folder);
  const fs::path path = folder / PacketFileName(packet);
  ReplaceFile(path, file);
  WriteStateFile(paths.state, own);
  WriteLeagueBulletins(paths, settings, own);
  return {path, {}, {}, {}};
}

std::string UnchangedLine(const SentPacket& sent) {
  return "unchanged since " + sent.unchanged_since + ": no new packet\n";
}

}  // namespace zandrel::league
