// create, restart, member add, member remove, publish: the coordinator's member list, kept
// unsigned in league/draft.zlf until it is published as a signed league file.

#include <filesystem>

#include "door/bbs/visible_text.h"
#include "league/admission.h"
#include "league/command_table.h"
#include "league/keys.h"
#include "league/league_bulletins.h"
#include "league/league_file.h"
#include "league/league_lock.h"
#include "league/league_log.h"
#include "league/settings.h"
#include "league/signed_text.h"
#include "league/state_file.h"
#include "platform/files.h"
#include "platform/guarded_files.h"
#include "platform/program_exit.h"

namespace zandrel::league {

namespace {

namespace fs = std::filesystem;

// A bad address ends with exit code 2; the echoed text goes through VisibleText before it reaches
// the message.
FtnAddress AddressArgument(const std::string& text) {
  const std::optional<FtnAddress> address = ParseFtnAddress(text);
  if (!address)
    throw CommandError{kUnusable,
                       "not an FTN address (zone:net/node[.point]): " + VisibleText(text)};
  return *address;
}

std::string NameArgument(const std::string& text, size_t longest, const char* what) {
  // Any name that VisibleText would alter is refused, so only text it leaves unchanged passes. The
  // length limit counts bytes.
  if (text.empty() || text.size() > longest || VisibleText(text) != text) {
    throw CommandError{kUnusable, std::string(what) + " must be 1 to " + std::to_string(longest) +
                                      " printable characters"};
  }
  return text;
}

LeagueFile ReadDraft(const LeaguePaths& paths) {
  // The read is capped at kLargestLeagueFile. A missing draft means create was never run here; any
  // other outcome that is not a read, or a body that will not parse, ends in FileError naming the
  // draft.
  const BoundedRead read = ReadFileAtMost(paths.draft, kLargestLeagueFile);
  if (read.outcome == BoundedRead::Outcome::kMissing) {
    throw CommandError{kUnusable, "no league is kept here: zandrel-league create comes first"};
  }
  std::optional<LeagueFile> draft =
      read.outcome == BoundedRead::Outcome::kRead ? ParseLeagueFileBody(read.bytes) : std::nullopt;
  if (!draft) throw FileError(paths.draft.string(), "is damaged: not a member list");
  return *draft;
}

void WriteDraft(const LeaguePaths& paths, const LeagueFile& draft) {
  // The draft holds only the league file's body; a signature is added only by SignedLeagueFile at
  // publish.
  ReplaceFile(paths.draft, LeagueFileBody(draft));
}

int CreateLeague(CommandContext& context, const Invocation& invocation) {
  const LeaguePaths& paths = context.paths;
  // ParseNumber bounds the number to 1..kLargestLeagueNumber; text that is not a number or falls
  // outside that range ends with exit code 2.
  const std::optional<long long> number =
      ParseNumber(invocation.arguments[0], 1, kLargestLeagueNumber);
  if (!number) throw CommandError{kUnusable, "the league number must be 1 to 999999"};
  LeagueFile draft;
  draft.number = *number;
  draft.name = NameArgument(invocation.arguments[1], kLongestLeagueName, "the league's name");
  draft.hub = AddressArgument(invocation.arguments[2]);
  // All arguments are checked before anything is written to disk, and the draft's existence is
  // tested only after the lock is taken.
  fs::create_directories(paths.folder);
  LeagueLock lock(paths);
  if (fs::exists(paths.draft)) {
    throw CommandError{kUnusable, "a league is kept here already (" + paths.draft.string() + ")"};
  }
  // An existing coordinator key is reused, so creating a league again after its draft is gone
  // keeps the public key that members already hold.
  if (!fs::exists(paths.coordinator_key)) {
    WriteSecretKeyFile(paths.coordinator_key, SecretKey::Generate());
  }
  draft.coordinator = ReadSecretKeyFile(paths.coordinator_key).public_key();
  WriteDraft(paths, draft);
  context.out << "league " << draft.number << " created; the coordinator's key, to send with "
              << "every invitation:\n"
              << PublicKeyText(draft.coordinator) << "\n";
  return kDone;
}

int RestartLeague(CommandContext& context, const Invocation&) {
  LeagueLock lock(context.paths);
  LeagueFile draft = ReadDraft(context.paths);
  // Only the draft's epoch rises; nothing reaches members until publish signs it.
  ++draft.epoch;
  WriteDraft(context.paths, draft);
  context.out << "epoch " << draft.epoch << ": publish to restart the league\n";
  return kDone;
}

int AddMember(CommandContext& context, const Invocation& invocation) {
  const FtnAddress address = AddressArgument(invocation.arguments[0]);
  const std::string board =
      NameArgument(invocation.arguments[1], kLongestBoardName, "the board's name");
  const std::optional<PublicKey> key = ParsePublicKeyText(invocation.arguments[2]);
  if (!key)
    throw CommandError{kUnusable,
                       "not a public key (ed25519:...): " + VisibleText(invocation.arguments[2])};
  LeagueLock lock(context.paths);
  LeagueFile draft = ReadDraft(context.paths);
  // Checked against the draft as read under the lock. The size test refuses the add once
  // kMostMembers entries are already listed.
  if (draft.FindMember(address)) {
    throw CommandError{kUnusable, FormatFtnAddress(address) + " is a member already"};
  }
  if (draft.members.size() >= kMostMembers) throw CommandError{kUnusable, "the league is full"};
  draft.members.push_back({address, *key, board});
  WriteDraft(context.paths, draft);
  context.out << FormatFtnAddress(address) << " " << board << " added, key fingerprint "
              << Fingerprint(*key) << "\n";
  return kDone;
}

int RemoveMember(CommandContext& context, const Invocation& invocation) {
  const FtnAddress address = AddressArgument(invocation.arguments[0]);
  LeagueLock lock(context.paths);
  LeagueFile draft = ReadDraft(context.paths);
  if (!draft.FindMember(address)) {
    throw CommandError{kUnusable, FormatFtnAddress(address) + " is no member"};
  }
  // FindMember succeeded above, so at least one entry goes; every entry with that address is
  // removed.
  std::erase_if(draft.members, [&](const Member& m) { return m.address == address; });
  WriteDraft(context.paths, draft);
  context.out << FormatFtnAddress(address) << " removed\n";
  return kDone;
}

// The coordinator's own board, when it has joined this league, takes the new file at once.
void AdoptOnThisBoard(CommandContext& context, const std::string& file) {
  std::optional<LeagueState> state = ReadStateFile(context.paths.state);
  // When ReadStateFile yields nothing, this board holds no state to update, and publishing goes on
  // unaffected.
  if (!state) return;
  // The new file is admitted against this board's own state, like any received league file. A
  // refusal is only logged, because the publish has already written its file.
  const Admission admission = Admit(*state, file, context.now_utc);
  if (admission.taken != Admission::Taken::kLeagueFile) {
    LogLine(context.paths, context.err, context.now_utc,
            "this board's state did not take the new league file: " + admission.failed_check);
    return;
  }
  // The league file is written first, then the state that admitted it, then the bulletins built
  // from that state.
  ReplaceFile(context.paths.league_file, file);
  WriteStateFile(context.paths.state, *state);
  WriteLeagueBulletins(context.paths, Settings::Read(context.paths.settings), *state);
}

int Publish(CommandContext& context, const Invocation& invocation) {
  LeagueLock lock(context.paths);
  LeagueFile draft = ReadDraft(context.paths);
  // The serial rises before signing, but the draft is rewritten only after FILE is written. If
  // writing FILE throws, the stored serial is unchanged and the next publish uses the same number.
  ++draft.serial;
  const std::string file =
      SignedLeagueFile(draft, ReadSecretKeyFile(context.paths.coordinator_key));
  const fs::path target = invocation.arguments[0];
  ReplaceFile(target, file);
  WriteDraft(context.paths, draft);
  AdoptOnThisBoard(context, file);
  context.out << "league file serial " << draft.serial << " written to " << target.string() << " ("
              << draft.members.size()
              << " members); its name for an inbox: " << LeagueFileName(draft) << "\n";
  return kDone;
}

// Each row's argument bounds equal the number of words in its usage. ReadInvocation therefore
// rejects any other count before run indexes arguments[0..2] without checking; create, for
// example, is 3..3.
constexpr Command kCoordinatorCommands[] = {
    {"create",
     "NUMBER NAME ADDRESS",
     "the coordinator's league: its number, its name and the hub's FTN address; makes the "
     "coordinator's key (league/coordinator.key) and prints its public key",
     3,
     3,
     {},
     CreateLeague},
    {"member add",
     "ADDRESS NAME KEY",
     "a board joins the member list (KEY: its public key)",
     3,
     3,
     {},
     AddMember},
    {"member remove", "ADDRESS", "a board leaves the member list", 1, 1, {}, RemoveMember},
    {"restart",
     "",
     "raises the game epoch: the next league file published starts the game anew",
     0,
     0,
     {},
     RestartLeague},
    {"publish",
     "FILE",
     "writes the member list as the signed league file FILE, with the next serial",
     1,
     1,
     {},
     Publish},
};

}  // namespace

// The span views a static array, so it stays valid for the whole program.
std::span<const Command> CoordinatorCommands() { return kCoordinatorCommands; }

}  // namespace zandrel::league
