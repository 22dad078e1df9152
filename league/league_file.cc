/*
 * Writes, reads and verifies the league file. LeagueFileBody prints the fields in the grammar's
 * fixed order, SignedLeagueFile signs that text, and ParseLeagueFileBody reads the same order
 * back, refusing any line that is out of place, out of range or left over. VerifiedLeagueFile
 * checks the signature before it parses anything, then checks that the file names the verifying
 * key as its coordinator.
 */
#include "league/league_file.h"

#include "door/bbs/visible_text.h"
#include "league/signed_text.h"

namespace zandrel::league {

namespace {

// Upper bound for the league number, the epoch and the serial.
constexpr long long kLargestNumber = 999999;

std::string Number(long long value) { return std::to_string(value); }

// The address and the key are the first two words. The rest of the line, 1 to kLongestBoardName
// bytes as read, is the board's name, with its control bytes made visible.
std::optional<Member> ParseMember(std::string_view rest) {
  const std::optional<FtnAddress> address = ParseFtnAddress(CutWord(rest));
  const std::optional<PublicKey> key = ParsePublicKeyText(CutWord(rest));
  if (!address || !key || rest.empty() || rest.size() > kLongestBoardName) return std::nullopt;
  return Member{*address, *key, VisibleText(rest)};
}

}  // namespace

const Member* LeagueFile::FindMember(const FtnAddress& address) const {
  for (const Member& member : members) {
    if (member.address == address) return &member;
  }
  return nullptr;
}

std::string LeagueFileBody(const LeagueFile& league) {
  std::string text = std::string(kLeagueFileVersionLine) + "\n";
  text += "league " + Number(league.number) + "\n";
  text += "name " + VisibleText(league.name) + "\n";
  text += "epoch " + Number(league.epoch) + "\n";
  text += "serial " + Number(league.serial) + "\n";
  text += "coordinator " + PublicKeyText(league.coordinator) + "\n";
  text += "hub " + FormatFtnAddress(league.hub) + "\n";
  // The count is taken from the vector, so a body this function made always passes the parser's
  // count check.
  text += "members " + Number(static_cast<long long>(league.members.size())) + "\n";
  for (const Member& member : league.members) {
    text += "member " + FormatFtnAddress(member.address) + " " + PublicKeyText(member.key) + " " +
            VisibleText(member.board) + "\n";
  }
  return text;
}

std::string SignedLeagueFile(const LeagueFile& league, const SecretKey& coordinator) {
  return SignText(LeagueFileBody(league), coordinator);
}

bool LooksLikeLeagueFile(std::string_view file) {
  return file.starts_with(std::string(kLeagueFileVersionLine) + "\n");
}

std::optional<LeagueFile> ParseLeagueFileBody(std::string_view body) {
  std::optional<FieldLines> lines = FieldLines::AfterVersion(body, kLeagueFileVersionLine);
  const auto head = lines ? lines->ExpectEach({"league", "name", "epoch", "serial", "coordinator",
                                               "hub", "members"})
                          : std::nullopt;
  if (!head) return std::nullopt;
  const auto& [number, name, epoch, serial, coordinator, hub, members] = *head;
  LeagueFile league;
  // Number and epoch start at 1, the serial starts at 0, and the member count runs from 0 to
  // kMostMembers.
  const auto number_value = ParseNumber(number, 1, kLargestNumber);
  const auto epoch_value = ParseNumber(epoch, 1, kLargestNumber);
  const auto serial_value = ParseNumber(serial, 0, kLargestNumber);
  const auto coordinator_key = ParsePublicKeyText(coordinator);
  const auto hub_address = ParseFtnAddress(hub);
  const auto count = ParseNumber(members, 0, kMostMembers);
  // The name's length is checked on its bytes as read, before VisibleText changes them.
  if (!number_value || !epoch_value || !serial_value || !coordinator_key || !hub_address ||
      !count || name.empty() || name.size() > kLongestLeagueName) {
    return std::nullopt;
  }
  league = {*number_value,
            VisibleText(name),
            *epoch_value,
            *serial_value,
            *coordinator_key,
            *hub_address,
            {}};
  for (long long i = 0; i < *count; ++i) {
    const auto line = lines->Expect("member");
    const std::optional<Member> member = line ? ParseMember(*line) : std::nullopt;
    // One entry per address: a second would make the member's key ambiguous.
    if (!member || league.FindMember(member->address)) return std::nullopt;
    league.members.push_back(*member);
  }
  // A line after the last member makes the whole file fail.
  if (!lines->AtEnd()) return std::nullopt;
  return league;
}

LeagueFileReading VerifiedLeagueFile(std::string_view file, const PublicKey& coordinator) {
  // The signature is checked before anything is parsed, so text that fails it never reaches the
  // grammar. A file signed by `coordinator` but naming another key is refused at the last step.
  const std::optional<std::string_view> body = VerifiedBody(file, coordinator);
  if (!body) return {std::nullopt, "coordinator's signature"};
  std::optional<LeagueFile> league = ParseLeagueFileBody(*body);
  if (!league) return {std::nullopt, "grammar"};
  if (league->coordinator != coordinator) return {std::nullopt, "coordinator key"};
  return {std::move(league), {}};
}

// League 7 at serial 12 gets the name "7_league_12.zlf".
std::string LeagueFileName(const LeagueFile& league) {
  return Number(league.number) + "_league_" + Number(league.serial) +
         std::string(kLeagueFileExtension);
}

}  // namespace zandrel::league
