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

void WriteWinnersFile(Door& door, const WinnerRecord& winner) {
  ReplaceFile(StandingsPath(door, kWinnersFileName), winner.name + "\r\n" + winner.points + "\r\n");
}

std::optional<WinnerRecord> ReadWinnersFile(Door& door) {
  const std::optional<std::string> content = ReadWholeFile(StandingsPath(door, kWinnersFileName));
  if (!content) return std::nullopt;
  const TextLines lines(*content);
  return WinnerRecord{lines.Line(1), lines.Line(2)};
}

}  // namespace

WinnerRecord ReadWinner(Door& door) {
  if (std::optional<WinnerRecord> winner = ReadWinnersFile(door)) return *winner;
  const StandingsLock lock(door);
  // Another node may have made the file while this one waited for the lock; a month's
  // winner must not give way to the placeholder.
  if (std::optional<WinnerRecord> winner = ReadWinnersFile(door)) return *winner;
  RecreateWinners(door);
  return kUnknownWinner;
}

void RecreateWinners(Door& door) {
  AppendErrorLogBlock(door, "        RulkWin.dat Missing!          ",
                      "    Re-Created with \"The Champion\"");
  WriteWinnersFile(door, kPlaceholderChampion);
}

void WriteWinner(Door& door, const PlayerRecord& leader) {
  WriteWinnersFile(door, {leader.Get(PlayerField::kName),
                          WithThousandsSeparator(leader.Get(PlayerField::kTotalPins))});
}

}  // namespace zandrel
