/*
 * Writes and reads a coordinator's signed close record of a month. Body renders the fields line by
 * line after the version line, and SignText signs that text. VerifiedCloseRecord checks the
 * signature first; ParseBody then reads the same lines back in the same order. The failed check is
 * named "signature" or "grammar".
 */
#include "league/close_record.h"

#include "door/bbs/visible_text.h"
#include "league/packet.h"
#include "league/signed_text.h"

namespace zandrel::league {

namespace {

// 29700 is the largest standing total ParseStanding accepts.
constexpr long kLargestTotal = 300L * 99;
constexpr size_t kLongestName = 25;

std::string Number(long long value) { return std::to_string(value); }

std::string Body(const CloseRecord& record) {
  std::string text = std::string(kCloseVersionLine) + "\n";
  text += "league " + Number(record.league) + "\n";
  text += "epoch " + Number(record.epoch) + "\n";
  text += "month " + FormatMonth(record.month) + "\n";
  text += "made " + FormatUtc(record.made) + "\n";
  text += "standings " + Number(static_cast<long long>(record.standings.size())) + "\n";
  // The name comes last on each line, so it may hold spaces: ParseStanding takes everything after
  // the address as the name.
  for (const Standing& s : record.standings) {
    text += "standing " + Number(s.total) + " " + FormatFtnAddress(s.board) + " " +
            VisibleText(s.name) + "\n";
  }
  return text;
}

std::optional<Standing> ParseStanding(std::string_view rest) {
  const auto total = ParseNumber(CutWord(rest), 0, kLargestTotal);
  const auto board = ParseFtnAddress(CutWord(rest));
  // The name must be 1 to 25 characters after the address. An empty or longer name fails the whole
  // record.
  if (!total || !board || rest.empty() || rest.size() > kLongestName) return std::nullopt;
  return Standing{static_cast<long>(*total), *board, VisibleText(rest)};
}

std::optional<CloseRecord> ParseBody(std::string_view body) {
  std::optional<FieldLines> lines = FieldLines::AfterVersion(body, kCloseVersionLine);
  const auto head =
      lines ? lines->ExpectEach({"league", "epoch", "month", "made", "standings"}) : std::nullopt;
  if (!head) return std::nullopt;
  const auto& [league, epoch, month, made, count] = *head;
  const auto league_number = ParseNumber(league, 1, kLargestLeagueNumber);
  const auto epoch_number = ParseNumber(epoch, 1, kLargestLeagueNumber);
  const auto month_value = ParseMonth(month);
  const auto made_value = ParseUtc(made);
  const auto standings = ParseNumber(count, 0, kMostStandings);
  if (!league_number || !epoch_number || !month_value || !made_value || !standings) {
    return std::nullopt;
  }
  CloseRecord record{*league_number, *epoch_number, *month_value, *made_value, {}};
  // The count line sets exactly how many standing lines follow. A missing one, or any line left
  // over at AtEnd, fails as grammar.
  for (long long i = 0; i < *standings; ++i) {
    const auto line = lines->Expect("standing");
    const std::optional<Standing> standing = line ? ParseStanding(*line) : std::nullopt;
    if (!standing) return std::nullopt;
    record.standings.push_back(*standing);
  }
  if (!lines->AtEnd()) return std::nullopt;
  return record;
}

}  // namespace

std::string SignedCloseRecord(const CloseRecord& record, const SecretKey& coordinator) {
  return SignText(Body(record), coordinator);
}

bool LooksLikeCloseRecord(std::string_view file) {
  // Only the version line is checked here, not the signature.
  return file.starts_with(std::string(kCloseVersionLine) + "\n");
}

CloseReading VerifiedCloseRecord(std::string_view file, const PublicKey& coordinator) {
  const std::optional<std::string_view> body = VerifiedBody(file, coordinator);
  if (!body) return {std::nullopt, "signature"};
  std::optional<CloseRecord> record = ParseBody(*body);
  if (!record) return {std::nullopt, "grammar"};
  return {std::move(record), {}};
}

// League 7, epoch 1, month 2026-12 gives "7_close_1_2026-12" followed by the extension.
std::string CloseRecordFileName(const CloseRecord& record) {
  return Number(record.league) + "_close_" + Number(record.epoch) + "_" +
         FormatMonth(record.month) + std::string(kCloseRecordExtension);
}

}  // namespace zandrel::league
