/*
 * Writes and reads the signed league packet text. PacketBody renders a Packet line by line, and
 * SignedPacket appends a signature over it. ClaimOfPacket reads only the first four lines, before
 * any signature check, so the caller can pick the sender's key. VerifiedPacket checks the
 * signature first, then parses the whole body through FieldLines, and reports which of those two
 * steps failed. PlayerLineText and ParsePlayerLine are the two directions of a player line.
 */
#include "league/packet.h"

#include "door/bbs/visible_text.h"
#include "league/signed_text.h"

namespace zandrel::league {

namespace {

// The highest total is 300 pins for each of at most 99 games, which is 29700.
constexpr long kLargestTotal = 300L * 99;
constexpr size_t kLongestName = 25;

std::string Number(long long value) { return std::to_string(value); }

// MM-DD-YYYY with a real month and day.
bool IsDate(std::string_view text) {
  if (text.size() != 10 || text[2] != '-' || text[5] != '-') return false;
  // The date is rearranged to YYYY-MM so that ParseMonth checks the year and month. For 02-30-2026
  // it gets 2026-02, and the day test below then fails because 30 is above the 28 days of that
  // February.
  const std::string month_text =
      std::string(text.substr(6, 4)) + "-" + std::string(text.substr(0, 2));
  const std::optional<LeagueMonth> month = ParseMonth(month_text);
  if (!month) return false;
  const char d0 = text[3], d1 = text[4];
  // The day digits are read by hand because ParseNumber refuses a leading zero such as 05.
  if (d0 < '0' || d0 > '9' || d1 < '0' || d1 > '9') return false;
  const int day = (d0 - '0') * 10 + (d1 - '0');
  return day >= 1 && day <= DaysIn(*month);
}

// The head lines every packet starts with, after its version line.
std::optional<PacketClaim> ReadClaim(FieldLines& lines) {
  const auto head = lines.ExpectEach({"league", "epoch", "from"});
  if (!head) return std::nullopt;
  const auto& [league, epoch, from] = *head;
  const auto league_number = ParseNumber(league, 1, kLargestLeagueNumber);
  // The epoch shares the league number's limit of 1..999999.
  const auto epoch_number = ParseNumber(epoch, 1, kLargestLeagueNumber);
  const auto address = ParseFtnAddress(from);
  if (!league_number || !epoch_number || !address) return std::nullopt;
  return PacketClaim{*league_number, *epoch_number, *address};
}

std::optional<Packet> ParseBody(std::string_view body) {
  std::optional<FieldLines> lines = FieldLines::AfterVersion(body, kPacketVersionLine);
  // Each step runs only when the one before succeeded, so the single check on head covers a
  // missing version line, a bad claim and a bad second head block.
  const std::optional<PacketClaim> claim = lines ? ReadClaim(*lines) : std::nullopt;
  const auto head =
      claim ? lines->ExpectEach({"month", "sequence", "made", "players"}) : std::nullopt;
  if (!head) return std::nullopt;
  const auto& [month, sequence, made, players] = *head;
  // Month, sequence and made are filled in below once they parse; a packet with the zero
  // placeholders is never returned.
  Packet packet{claim->league, claim->epoch, claim->from, {}, 0, 0, {}};
  const auto month_value = ParseMonth(month);
  const auto sequence_value = ParseNumber(sequence, 1, kLargestSequence);
  const auto made_value = ParseUtc(made);
  // The count is bounded by kMostPlayersInPacket before it drives the loop, so the loop runs at
  // most 99 times.
  const auto count = ParseNumber(players, 0, kMostPlayersInPacket);
  if (!month_value || !sequence_value || !made_value || !count) return std::nullopt;
  packet.month = *month_value;
  packet.sequence = *sequence_value;
  packet.made = *made_value;
  // Exactly count player lines must follow: too few fail Expect, and any extra line fails AtEnd.
  for (long long i = 0; i < *count; ++i) {
    const auto line = lines->Expect("player");
    const std::optional<PlayerLine> player = line ? ParsePlayerLine(*line) : std::nullopt;
    if (!player) return std::nullopt;
    packet.players.push_back(*player);
  }
  if (!lines->AtEnd()) return std::nullopt;
  return packet;
}

}  // namespace

std::string PlayerLineText(const PlayerLine& p) {
  return "player " + Number(p.total) + " " + Number(p.high) + " " + Number(p.average) + " " +
         Number(p.days) + " " + Number(p.games) + " " + p.last_date + " " + VisibleText(p.name) +
         "\n";
}

std::optional<PlayerLine> ParsePlayerLine(std::string_view rest) {
  // CutWord takes the fields off the front of rest in order; whatever is left after the date is
  // the name, spaces included.
  const auto total = ParseNumber(CutWord(rest), 0, kLargestTotal);
  const auto high = ParseNumber(CutWord(rest), 0, 300);
  const auto average = ParseNumber(CutWord(rest), 0, 300);
  const auto days = ParseNumber(CutWord(rest), 0, 31);
  const auto games = ParseNumber(CutWord(rest), 0, 99);
  const std::string_view date = CutWord(rest);
  // The name's 1..25 bytes are measured before VisibleText replaces anything.
  if (!total || !high || !average || !days || !games || !IsDate(date) || rest.empty() ||
      rest.size() > kLongestName) {
    return std::nullopt;
  }
  return PlayerLine{VisibleText(rest),       std::string(date),          static_cast<long>(*total),
                    static_cast<int>(*high), static_cast<int>(*average), static_cast<int>(*days),
                    static_cast<int>(*games)};
}

std::string PacketBody(const Packet& packet) {
  std::string text = std::string(kPacketVersionLine) + "\n";
  text += "league " + Number(packet.league) + "\n";
  text += "epoch " + Number(packet.epoch) + "\n";
  text += "from " + FormatFtnAddress(packet.from) + "\n";
  text += "month " + FormatMonth(packet.month) + "\n";
  text += "sequence " + Number(packet.sequence) + "\n";
  text += "made " + FormatUtc(packet.made) + "\n";
  // The count is taken from the vector, so the players line always matches the player lines that
  // follow.
  text += "players " + Number(static_cast<long long>(packet.players.size())) + "\n";
  for (const PlayerLine& player : packet.players) text += PlayerLineText(player);
  return text;
}

std::string SignedPacket(const Packet& packet, const SecretKey& key) {
  return SignText(PacketBody(packet), key);
}

std::optional<PacketClaim> ClaimOfPacket(std::string_view file) {
  // Only the head is split: the rest may be anything until the signature is checked.
  constexpr int kHeadLines = 4;
  size_t head_size = 0;
  for (int line = 0; line < kHeadLines; ++line) {
    const size_t end = file.find('\n', head_size);
    // A file with fewer than four LF-ended lines yields no claim.
    if (end == std::string_view::npos) return std::nullopt;
    head_size = end + 1;
  }
  std::optional<FieldLines> lines =
      FieldLines::AfterVersion(file.substr(0, head_size), kPacketVersionLine);
  return lines ? ReadClaim(*lines) : std::nullopt;
}

PacketReading VerifiedPacket(std::string_view file, const PublicKey& key) {
  const std::optional<std::string_view> body = VerifiedBody(file, key);
  // Callers see "signature" or "grammar" as failed_check, and the tests compare against these
  // exact strings.
  if (!body) return {std::nullopt, "signature"};
  std::optional<Packet> packet = ParseBody(*body);
  if (!packet) return {std::nullopt, "grammar"};
  return {std::move(packet), {}};
}

std::string PacketFileName(const Packet& packet) {
  const FtnAddress& a = packet.from;
  // The name is built only from parsed numbers, so it holds digits, '_' and '-' besides the
  // extension. With league 7, member 1's address and sequence 42, the test expects
  // 7_2-250-2-0_42.zlp.
  return Number(packet.league) + "_" + Number(a.zone) + "-" + Number(a.net) + "-" + Number(a.node) +
         "-" + Number(a.point) + "_" + Number(packet.sequence) + std::string(kPacketExtension);
}

}  // namespace zandrel::league
