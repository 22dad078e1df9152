/*
 * Holds a league's snapshots beside its league file, and reads and writes them as one text. Hold
 * and AdoptLeague keep the snapshots sorted by board and then month, with one per pair. Hold keeps
 * only the newest month and the one before it, and AdoptLeague drops the snapshots a new league
 * file no longer vouches for. FormatLeagueState writes the version line, the league body, the
 * snapshots with their player lines, and the optional champion and closed lines; ParseLeagueState
 * reads them back in that order.
 */
#include "league/league_state.h"

#include <algorithm>

#include "league/keys.h"
#include "league/signed_text.h"

namespace zandrel::league {

namespace {

std::string Number(long long value) { return std::to_string(value); }

// The text must decode to exactly kDigestBytes bytes and encode back to itself, so only one
// spelling of each digest is accepted.
bool IsDigestText(std::string_view text) {
  const std::optional<std::string> bytes = FromBase64(text);
  return bytes && bytes->size() == kDigestBytes && Base64(*bytes) == text;
}

// Orders by board address first, then by month within a board.
bool Before(const Snapshot& a, const Snapshot& b) {
  return a.board != b.board ? a.board < b.board : a.month < b.month;
}

}  // namespace

const Snapshot* LeagueState::Find(const FtnAddress& board, LeagueMonth month) const {
  for (const Snapshot& snapshot : snapshots) {
    if (snapshot.board == board && snapshot.month == month) return &snapshot;
  }
  return nullptr;
}

std::optional<LeagueMonth> LeagueState::NewestMonth() const {
  std::optional<LeagueMonth> newest;
  for (const Snapshot& snapshot : snapshots) {
    if (!newest || snapshot.month > *newest) newest = snapshot.month;
  }
  return newest;
}

// The old snapshot for the same board and month is removed first, so there is never more than one
// per pair. upper_bound inserts after any equal entry and keeps the order Before defines.
// NewestMonth cannot be empty here, because a snapshot was just inserted. For example, with
// 2026-11 and 2026-12 held, holding 2027-01 drops every 2026-11 snapshot.
void LeagueState::Hold(Snapshot snapshot) {
  std::erase_if(snapshots, [&](const Snapshot& held) {
    return held.board == snapshot.board && held.month == snapshot.month;
  });
  snapshots.insert(std::upper_bound(snapshots.begin(), snapshots.end(), snapshot, Before),
                   std::move(snapshot));
  const LeagueMonth oldest_kept = MonthBefore(*NewestMonth());
  std::erase_if(snapshots, [&](const Snapshot& held) { return held.month < oldest_kept; });
}

void LeagueState::AdoptLeague(const LeagueFile& newer) {
  // A new epoch drops every snapshot. Otherwise a snapshot stays only while its board is a member
  // in both files with the same key. This has to run before `league` is replaced, because it reads
  // the old members.
  if (newer.epoch != league.epoch) snapshots.clear();
  std::erase_if(snapshots, [&](const Snapshot& held) {
    const Member* before = league.FindMember(held.board);
    const Member* after = newer.FindMember(held.board);
    return after == nullptr || before == nullptr || before->key != after->key;
  });
  league = newer;
}

std::string FormatLeagueState(const LeagueState& state) {
  std::string text = std::string(kStateVersionLine) + "\n" + LeagueFileBody(state.league);
  text += "snapshots " + Number(static_cast<long long>(state.snapshots.size())) + "\n";
  for (const Snapshot& s : state.snapshots) {
    text += "snapshot " + FormatFtnAddress(s.board) + " " + FormatMonth(s.month) + " " +
            Number(s.sequence) + " " + FormatUtc(s.made) + " " +
            Number(static_cast<long long>(s.players.size())) + "\n";
    for (const PlayerLine& player : s.players) text += PlayerLineText(player);
  }
  if (state.champion) {
    const Champion& c = *state.champion;
    text += "champion " + FormatMonth(c.month) + " " + Number(c.total) + " " +
            FormatFtnAddress(c.board) + " " + c.name + "\n";
  }
  if (state.closed) {
    // The digest follows the month only when there is one, and ParseLeagueState accepts the line
    // either way.
    text += "closed " + FormatMonth(*state.closed);
    if (!state.close_digest.empty()) text += " " + state.close_digest;
    text += "\n";
  }
  return text;
}

std::optional<LeagueState> ParseLeagueState(std::string_view text) {
  const std::string head = std::string(kStateVersionLine) + "\n";
  if (!text.starts_with(head)) return std::nullopt;
  text.remove_prefix(head.size());
  // The league body ends at the newline before the snapshots line, and that newline stays with the
  // body, because its last line needs its LF.
  const size_t snapshots_at = text.find("\nsnapshots ");
  if (snapshots_at == std::string_view::npos) return std::nullopt;
  LeagueState state;
  std::optional<LeagueFile> league = ParseLeagueFileBody(text.substr(0, snapshots_at + 1));
  if (!league) return std::nullopt;
  state.league = std::move(*league);
  std::optional<FieldLines> lines = FieldLines::Split(text.substr(snapshots_at + 1));
  if (!lines) return std::nullopt;
  const auto count_text = lines->Expect("snapshots");
  const auto count = count_text ? ParseNumber(*count_text, 0, 100000) : std::nullopt;
  if (!count) return std::nullopt;
  for (long long i = 0; i < *count; ++i) {
    const auto line = lines->Expect("snapshot");
    if (!line) return std::nullopt;
    std::string_view rest = *line;
    const auto board = ParseFtnAddress(CutWord(rest));
    const auto month = ParseMonth(CutWord(rest));
    const auto sequence = ParseNumber(CutWord(rest), 1, kLargestSequence);
    const auto made = ParseUtc(CutWord(rest));
    // The player count is the rest of the line.
    const auto players = ParseNumber(rest, 0, kMostPlayersInPacket);
    if (!board || !month || !sequence || !made || !players) return std::nullopt;
    Snapshot snapshot{*board, *month, *sequence, *made, {}};
    for (long long p = 0; p < *players; ++p) {
      const auto line = lines->Expect("player");
      const std::optional<PlayerLine> player = line ? ParsePlayerLine(*line) : std::nullopt;
      if (!player) return std::nullopt;
      snapshot.players.push_back(*player);
    }
    state.snapshots.push_back(std::move(snapshot));
  }
  if (const auto champion = lines->Expect("champion")) {
    std::string_view rest = *champion;
    const auto month = ParseMonth(CutWord(rest));
    const auto total = ParseNumber(CutWord(rest), 0, 300L * 99);
    const auto board = ParseFtnAddress(CutWord(rest));
    // The champion's name is whatever is left of the line after the board, and it must not be
    // empty.
    if (!month || !total || !board || rest.empty()) return std::nullopt;
    state.champion = Champion{*month, static_cast<long>(*total), *board, std::string(rest)};
  }
  if (const auto closed = lines->Expect("closed")) {
    std::string_view rest = *closed;
    state.closed = ParseMonth(CutWord(rest));
    if (!state.closed || !(rest.empty() || IsDigestText(rest))) return std::nullopt;
    state.close_digest = std::string(rest);
  }
  // Any line left over makes the parse fail.
  if (!lines->AtEnd()) return std::nullopt;
  return state;
}

}  // namespace zandrel::league
