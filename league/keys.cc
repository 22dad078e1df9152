/*
 * Wraps libsodium's Ed25519 signing, BLAKE2b hashing and base64 for the league's keys and files. A
 * SecretKey holds libsodium's 64-byte secret key, from which the public key and the 32-byte seed
 * are derived; only the seed is stored, after a fixed header line, and FromSeed rebuilds the pair
 * on reading. Temporary copies of the seed and of the file text are zeroed after use. Public keys
 * travel as text with the "ed25519:" prefix.
 */
#include "league/keys.h"

#include <sodium.h>

#include <cstdio>
#include <stdexcept>

#include "platform/guarded_files.h"
#include "platform/program_exit.h"

namespace zandrel::league {

namespace {

// These tie the array sizes of keys.h to libsodium's own constants, so a mismatch stops the build.
static_assert(sizeof(PublicKey) == crypto_sign_PUBLICKEYBYTES);
static_assert(sizeof(Signature) == crypto_sign_BYTES);
static_assert(crypto_sign_SECRETKEYBYTES == 64 && crypto_sign_SEEDBYTES == 32);
static_assert(kDigestBytes == crypto_generichash_BYTES);

constexpr std::string_view kKeyPrefix = "ed25519:";
constexpr std::string_view kSecretFileHeader = "zandrel-league secret key 1\n";
constexpr int kBase64Variant = sodium_base64_VARIANT_URLSAFE_NO_PADDING;

// sodium_init returns 1 when it has already run, which is not an error, so each call may start it
// again.
void StartSodium() {
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

SecretKey SecretKey::Generate() {
  StartSodium();
  SecretKey key;
  PublicKey ignored;
  // The public half is discarded; public_key() derives it again from the secret key bytes.
  crypto_sign_keypair(ignored.data(), key.secret_.data());
  return key;
}

std::optional<SecretKey> SecretKey::FromSeed(std::string_view seed) {
  // Any other length is refused before a key is made.
  if (seed.size() != crypto_sign_SEEDBYTES) return std::nullopt;
  StartSodium();
  SecretKey key;
  PublicKey ignored;
  crypto_sign_seed_keypair(ignored.data(), key.secret_.data(), Bytes(seed));
  return key;
}

// Each copy owns its own bytes and zeroes them when it is destroyed.
SecretKey::~SecretKey() { sodium_memzero(secret_.data(), secret_.size()); }
SecretKey::SecretKey(const SecretKey& other) = default;
SecretKey& SecretKey::operator=(const SecretKey& other) = default;

PublicKey SecretKey::public_key() const {
  PublicKey key;
  crypto_sign_ed25519_sk_to_pk(key.data(), secret_.data());
  return key;
}

Signature SecretKey::Sign(std::string_view message) const {
  Signature signature;
  // A detached signature is kept apart from the message; its length is always crypto_sign_BYTES,
  // so the length output is not asked for.
  crypto_sign_detached(signature.data(), nullptr, Bytes(message), message.size(), secret_.data());
  return signature;
}

std::string SecretKey::Seed() const {
  unsigned char seed[crypto_sign_SEEDBYTES];
  crypto_sign_ed25519_sk_to_seed(seed, secret_.data());
  std::string text(reinterpret_cast<const char*>(seed), sizeof seed);
  // The stack copy is wiped here; wiping the returned string is up to the caller, as
  // WriteSecretKeyFile does.
  sodium_memzero(seed, sizeof seed);
  return text;
}

bool VerifySignature(const PublicKey& key, std::string_view message, const Signature& signature) {
  StartSodium();
  return crypto_sign_verify_detached(signature.data(), Bytes(message), message.size(),
                                     key.data()) == 0;
}

std::string Base64(std::string_view bytes) {
  // The encoded length counts a terminating NUL, so the text is cut at the first NUL: 32 bytes
  // give 43 characters.
  std::string text(sodium_base64_encoded_len(bytes.size(), kBase64Variant), '\0');
  sodium_bin2base64(text.data(), text.size(), Bytes(bytes), bytes.size(), kBase64Variant);
  text.resize(text.find('\0'));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  StartSodium();
  // Decoded bytes are never more than the characters read, so text.size() is room enough.
  std::string bytes(text.size(), '\0');
  size_t length = 0;
  const char* end = nullptr;
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(),
                        text.size(), nullptr, &length, &end, kBase64Variant) != 0 ||
      end != text.data() + text.size()) {
    return std::nullopt;
  }
  bytes.resize(length);
  return bytes;
}

std::string PublicKeyText(const PublicKey& key) {
  return std::string(kKeyPrefix) + Base64({reinterpret_cast<const char*>(key.data()), key.size()});
}

std::optional<PublicKey> ParsePublicKeyText(std::string_view text) {
  if (!text.starts_with(kKeyPrefix)) return std::nullopt;
  const std::optional<std::string> bytes = FromBase64(text.substr(kKeyPrefix.size()));
  // Well-formed base64 of any length other than 32 bytes is refused.
  if (!bytes || bytes->size() != sizeof(PublicKey)) return std::nullopt;
  PublicKey key;
  std::copy(bytes->begin(), bytes->end(), key.begin());
  return key;
}

std::string Fingerprint(const PublicKey& key) {
  StartSodium();
  unsigned char hash[8];
  crypto_generichash(hash, sizeof hash, key.data(), key.size(), nullptr, 0);
  std::string text;
  for (size_t i = 0; i < sizeof hash; ++i) {
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02x", hash[i]);
    // A colon comes before every second byte after the first: bytes b0 to b7 give
    // "b0b1:b2b3:b4b5:b6b7", each byte as two hex digits.
    if (i > 0 && i % 2 == 0) text += ':';
    text += digits;
  }
  return text;
}

std::string Digest(std::string_view bytes) {
  StartSodium();
  unsigned char hash[kDigestBytes];
  crypto_generichash(hash, sizeof hash, Bytes(bytes), bytes.size(), nullptr, 0);
  return Base64({reinterpret_cast<const char*>(hash), sizeof hash});
}

void WriteSecretKeyFile(const std::filesystem::path& path, const SecretKey& key) {
  std::error_code error;
  // symlink_status, so that even a link pointing nowhere counts as a key already there.
  if (std::filesystem::exists(std::filesystem::symlink_status(path, error))) {
    throw FileError(path.string(), "holds a key already; remove it first to make a new one");
  }
  std::string seed = key.Seed();
  std::string text = std::string(kSecretFileHeader) + Base64(seed) + "\n";
  // The seed is wiped as soon as it is encoded, and the file text right after it is written.
  sodium_memzero(seed.data(), seed.size());
  ReplaceSecretFile(path, text);
  sodium_memzero(text.data(), text.size());
}

SecretKey ReadSecretKeyFile(const std::filesystem::path& path) {
  std::string text = ReadSecretFile(path);
  std::optional<SecretKey> key;
  // Both the header and the final newline are required, and the text between must decode to
  // exactly 32 bytes for FromSeed to accept it.
  if (text.starts_with(kSecretFileHeader) && text.ends_with("\n")) {
    std::string_view seed_text(text);
    seed_text.remove_prefix(kSecretFileHeader.size());
    seed_text.remove_suffix(1);
    std::optional<std::string> seed = FromBase64(seed_text);
    if (seed) {
      key = SecretKey::FromSeed(*seed);
      sodium_memzero(seed->data(), seed->size());
    }
  }
  // The file text is wiped whether parsing worked or not, before any throw.
  sodium_memzero(text.data(), text.size());
  if (!key) throw FileError(path.string(), "is not a zandrel-league secret key file");
  return *key;
}

}  // namespace zandrel::league
