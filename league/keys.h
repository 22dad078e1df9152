#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zandrel::league {

// Every board and the coordinator sign with an Ed25519 key pair (libsodium). The public key
// travels as one line of text, "ed25519:" and the 32 key bytes in URL-safe base64 without
// padding (43 characters), so that a sysop can paste it into a mail or a command line.
using PublicKey = std::array<unsigned char, 32>;
using Signature = std::array<unsigned char, 64>;

class SecretKey {
 public:
  static SecretKey Generate();
  // The key pair made again from its 32-byte seed; nullopt for any other length.
  static std::optional<SecretKey> FromSeed(std::string_view seed);
  ~SecretKey();
  SecretKey(const SecretKey& other);
  SecretKey& operator=(const SecretKey& other);

  PublicKey public_key() const;
  Signature Sign(std::string_view message) const;
  // The seed the pair is made from: only ever written to the secret key file.
  std::string Seed() const;

 private:
  SecretKey() = default;
  std::array<unsigned char, 64> secret_{};
};

bool VerifySignature(const PublicKey& key, std::string_view message, const Signature& signature);

std::string PublicKeyText(const PublicKey& key);
std::optional<PublicKey> ParsePublicKeyText(std::string_view text);

// Short enough to read out over the phone: the first 8 bytes of the key's BLAKE2b hash as
// four groups of four hex digits.
std::string Fingerprint(const PublicKey& key);

// The BLAKE2b-256 hash of the bytes in URL-safe base64 (43 characters): two files with the
// same digest are the same file.
inline constexpr size_t kDigestBytes = 32;
std::string Digest(std::string_view bytes);

// URL-safe base64 without padding, as the key and signature texts use it.
std::string Base64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

// The secret key file, mode 0600:
//
//   file := "zandrel-league secret key 1" LF seed LF
//   seed := the 32-byte Ed25519 seed in URL-safe base64 without padding
//
// WriteSecretKeyFile refuses to overwrite a key that exists (FileError): a board's key is its
// identity in the league, and losing it means asking the coordinator for a new membership.
void WriteSecretKeyFile(const std::filesystem::path& path, const SecretKey& key);
// FileError when the file is missing, readable by others, or not a key file.
SecretKey ReadSecretKeyFile(const std::filesystem::path& path);

}  // namespace zandrel::league
