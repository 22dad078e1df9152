/*
 * Tests the league's keys: a signature checked against every byte of its message and against
 * another key, the public key's text form and its refusals, the fingerprint, and the secret key
 * file's mode and refusals. The file tests run in a ScratchFolder, an empty folder made for each
 * test and removed after it.
 */
#include "league/keys.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/program_exit.h"

namespace zandrel::league {
namespace {

namespace fs = std::filesystem;

// The folder's name joins the process id and the test's name, so no two tests or concurrent runs
// share one; remove_all first clears whatever an interrupted run left.
class ScratchFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("league-keys-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path folder_;
};

TEST(KeysTest, ASignatureCoversEveryByte) {
  const SecretKey key = SecretKey::Generate();
  const std::string message = "league 7\nsequence 12\n";
  const Signature signature = key.Sign(message);
  EXPECT_TRUE(VerifySignature(key.public_key(), message, signature));
  // Flipping the lowest bit of each byte in turn, one byte at a time, shows that no byte of the
  // message escapes the signature.
  for (size_t byte = 0; byte < message.size(); ++byte) {
    std::string flipped = message;
    flipped[byte] ^= 0x01;
    EXPECT_FALSE(VerifySignature(key.public_key(), flipped, signature)) << "byte " << byte;
  }
  // The public half of a fresh key must refuse a signature made by another key.
  EXPECT_FALSE(VerifySignature(SecretKey::Generate().public_key(), message, signature));
}

TEST(KeysTest, PublicKeyTextRoundTrips) {
  const PublicKey key = SecretKey::Generate().public_key();
  const std::string text = PublicKeyText(key);
  // The text is an 8-character prefix followed by 43 characters of key.
  EXPECT_EQ(text.size(), 8u + 43u);
  EXPECT_EQ(ParsePublicKeyText(text), key);
}

TEST(KeysTest, RefusesPublicKeyTextsThatAreNotOneKey) {
  const std::string good = PublicKeyText(SecretKey::Generate().public_key());
  // Each case is a single edit of a good text, a trailing space included, and ParsePublicKeyText
  // must return nothing for every one of them.
  const std::string cases[] = {
      "",
      good.substr(8),                              // no prefix
      "ED25519:" + good.substr(8),                 // prefix in another case
      good.substr(0, good.size() - 1),             // a character short
      good + "A",                                  // a character over
      good.substr(0, 20) + "=" + good.substr(21),  // not base64
      good + " ",
  };
  for (const std::string& text : cases) EXPECT_FALSE(ParsePublicKeyText(text)) << text;
}

TEST(KeysTest, FingerprintIsShortAndStable) {
  const PublicKey key = SecretKey::Generate().public_key();
  EXPECT_EQ(Fingerprint(key).size(), 19u);
  EXPECT_EQ(Fingerprint(key), Fingerprint(key));
  EXPECT_NE(Fingerprint(key), Fingerprint(SecretKey::Generate().public_key()));
}

TEST_F(ScratchFolder, SecretKeyFileIsTheOwnersAlone) {
  const fs::path path = folder_ / "board.key";
  const SecretKey key = SecretKey::Generate();
  WriteSecretKeyFile(path, key);
  struct stat status {};
  ASSERT_EQ(stat(path.c_str(), &status), 0);
  // Only the owner's read and write bits may be set; the mask drops the file type bits that
  // st_mode also carries.
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  EXPECT_EQ(ReadSecretKeyFile(path).public_key(), key.public_key());
}

TEST_F(ScratchFolder, RefusesToOverwriteAKey) {
  const fs::path path = folder_ / "board.key";
  const SecretKey first = SecretKey::Generate();
  WriteSecretKeyFile(path, first);
  // The second write throws, and the read below shows that the first key is still in the file.
  EXPECT_THROW(WriteSecretKeyFile(path, SecretKey::Generate()), FileError);
  EXPECT_EQ(ReadSecretKeyFile(path).public_key(), first.public_key());
}

TEST_F(ScratchFolder, RefusesAKeyOthersCanRead) {
  const fs::path path = folder_ / "board.key";
  WriteSecretKeyFile(path, SecretKey::Generate());
  // Each mode adds group or other bits to 0600, so the read must refuse even when others are
  // granted only writing.
  for (mode_t mode : {0640, 0604, 0620, 0602, 0660}) {
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
    EXPECT_THROW(ReadSecretKeyFile(path), FileError) << std::oct << mode;
  }
}

TEST_F(ScratchFolder, RefusesAFileThatIsNoKey) {
  const fs::path path = folder_ / "board.key";
  // An empty file, a first line followed by too little, and a first line with another number; each
  // is written fresh with mode 0600 so that only its content can be the reason it is refused.
  for (const char* text :
       {"", "zandrel-league secret key 1\nAAAA\n", "zandrel-league secret key 2\n"}) {
    fs::remove(path);
    std::ofstream(path) << text;
    ASSERT_EQ(chmod(path.c_str(), 0600), 0);
    EXPECT_THROW(ReadSecretKeyFile(path), FileError) << text;
  }
}

}  // namespace
}  // namespace zandrel::league
