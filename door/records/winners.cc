/*
 * Keeps the winners file of two CRLF-ended lines, a name then a points text. ReadWinner first
 * reads without the lock. When the file is missing it takes the standings lock and reads again,
 * and only then writes the placeholder champion, while the visit shows the unknown winner.
 * WriteWinner stores the leader's name and the leader's total with its separator.
 */
#include "door/records/winners.h"

#include "door/records/standings_files.h"
#include "door/records/standings_text.h"
#include "door/session/error_log.h"
#include "nodecfg/text_lines.h"
#include "platform/files.h"

namespace zandrel {

namespace {

const WinnerRecord kUnknownWinner{"UnKnown", "000"};
const WinnerRecord kPlaceholderChampion{"The Champion", "5,000"};

void WriteWinnersFile(Session& session, const WinnerRecord& winner) {
  ReplaceFile(StandingsPath(session, kWinnersFileName),
              winner.name + "\r\n" + winner.points + "\r\n");
}

std::optional<WinnerRecord> ReadWinnersFile(Session& session) {
  const std::optional<std::string> content =
      ReadWholeFile(StandingsPath(session, kWinnersFileName));
  if (!content) return std::nullopt;
  const TextLines lines(*content);
  return WinnerRecord{lines.Line(1), lines.Line(2)};
}

}  // namespace

WinnerRead ReadWinner(Session& session) {
  // A read that finds the file needs no lock.
  if (std::optional<WinnerRecord> winner = ReadWinnersFile(session)) return {*winner};
  StandingsLock lock(session);
  // A hang-up or stop request during the wait ends the read with no winner.
  if (const Ending stopped = lock.Take(session); stopped != Ending::kNone) return {{}, stopped};
  // Another node may have made the file while this one waited for the lock; a month's
  // winner must not give way to the placeholder.
  if (std::optional<WinnerRecord> winner = ReadWinnersFile(session)) return {*winner};
  RecreateWinners(session);
  // The file now holds the placeholder, but this visit reports the unknown winner.
  return {kUnknownWinner};
}

void RecreateWinners(Session& session) {
  // The missing file is logged before the placeholder is written.
  AppendErrorLogBlock(session, "        RulkWin.dat Missing!          ",
                      "    Re-Created with \"The Champion\"");
  WriteWinnersFile(session, kPlaceholderChampion);
}

void WriteWinner(Session& session, const PlayerRecord& leader) {
  // The total gets its separator, so "12345" is stored as "12,345".
  WriteWinnersFile(session, {leader.Get(PlayerField::kName),
                             WithThousandsSeparator(leader.Get(PlayerField::kTotalPins))});
}

}  // namespace zandrel
