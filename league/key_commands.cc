// keygen and coordinator-key: the keys a board and a coordinator sign with.

#include <filesystem>

#include "league/command_table.h"
#include "league/keys.h"

namespace zandrel::league {

namespace {

int MakeBoardKey(CommandContext& context, const Invocation&) {
  // On a new board the league folder may not exist yet.
  std::filesystem::create_directories(context.paths.folder);
  const SecretKey key = SecretKey::Generate();
  // WriteSecretKeyFile refuses when a key is already there, so keygen never replaces a board's
  // key, and the public key is printed only once the write succeeded.
  WriteSecretKeyFile(context.paths.board_key, key);
  context.out << PublicKeyText(key.public_key()) << "\n";
  return kDone;
}

int ShowCoordinatorKey(CommandContext& context, const Invocation&) {
  // The public key is derived from the secret key file; a missing or wrongly protected file raises
  // FileError.
  const SecretKey key = ReadSecretKeyFile(context.paths.coordinator_key);
  context.out << PublicKeyText(key.public_key()) << "\n";
  return kDone;
}

constexpr Command kKeyCommands[] = {
    {"keygen",
     "",
     "makes this board's key pair (league/board.key, mode 0600) and prints the public key",
     0,
     0,
     {},
     MakeBoardKey},
    {"coordinator-key",
     "",
     "prints the coordinator's public key, to send with every invitation",
     0,
     0,
     {},
     ShowCoordinatorKey},
};

}  // namespace

std::span<const Command> KeyCommands() { return kKeyCommands; }

}  // namespace zandrel::league
