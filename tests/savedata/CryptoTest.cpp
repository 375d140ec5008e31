/*
 * Checks the encryption of save data and the settings its keys come from. Encrypt and Decrypt are
 * run as a pair with an explicit key for sizes, fresh IVs, refused input and wrong keys. The later
 * tests go through the process-wide Settings instead, where an absent or wrongly sized key must be
 * reported and must not be replaced by a generated one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "savedata/Crypto.h"
#include "savedata/CryptoKeys.h"
#include "services/Settings.h"

namespace {

// 32 characters of one byte each, the exact length the cipher takes.
const std::string kKey = "0123456789abcdef0123456789ABCDEF";

// Resets the process statics after each test, because the later ones load and change process-wide
// settings.
class CryptoTest : public ::testing::Test {
 protected:
  void TearDown() override { eng::ResetProcessStatics(); }
};

}  // namespace

TEST_F(CryptoTest, SizesAreWholeBlocksPlusTheIV) {
  // Padding adds 1 to 16 bytes, then the IV adds 16. So 15 becomes 16 + 16 = 32, while 16 is
  // already whole and still gets a full block of padding: 32 + 16 = 48.
  const struct { size_t plain, stored; } cases[] = {{0, 32}, {15, 32}, {16, 48}, {17, 48}, {1000, 1024}};
  for (const auto& c : cases) {
    const std::vector<uint8_t> plain(c.plain, 0x5a);
    const auto stored = Crypto::Encrypt(plain, kKey);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->size(), c.stored) << c.plain;
    EXPECT_EQ(Crypto::Decrypt(*stored, kKey), plain);
  }
}

TEST_F(CryptoTest, EveryEncryptionDrawsAFreshIV) {
  const std::vector<uint8_t> plain(40, 7);
  const auto a = Crypto::Encrypt(plain, kKey);
  const auto b = Crypto::Encrypt(plain, kKey);
  ASSERT_TRUE(a && b);
  EXPECT_NE(*a, *b);
  // The IV is the last 16 bytes of the stored data, so these must differ too.
  EXPECT_NE(std::vector<uint8_t>(a->end() - 16, a->end()), std::vector<uint8_t>(b->end() - 16, b->end()));
  EXPECT_EQ(Crypto::Decrypt(*a, kKey), plain);
  EXPECT_EQ(Crypto::Decrypt(*b, kKey), plain);
}

TEST_F(CryptoTest, FailuresLogAndGiveNone) {
  eng::LogCapture log;
  // 15 bytes cannot hold an IV, 16 hold an IV but no block, and 33 leave 17 bytes, which is not a
  // whole number of blocks.
  EXPECT_FALSE(Crypto::Decrypt(std::vector<uint8_t>(15), kKey));
  EXPECT_FALSE(Crypto::Decrypt(std::vector<uint8_t>(16), kKey));
  EXPECT_FALSE(Crypto::Decrypt(std::vector<uint8_t>(33), kKey));
  EXPECT_EQ(log.Count("Decryption failure"), 3);

  // A key text that is not 32 bytes is refused rather than read past its end.
  EXPECT_FALSE(Crypto::Encrypt(std::vector<uint8_t>(4), std::string("short")));
  EXPECT_FALSE(Crypto::Encrypt(std::vector<uint8_t>(4), std::string("")));
  EXPECT_EQ(log.Count("Encryption failure"), 2);
  // Failure messages must not carry the key text.
  for (const auto& e : log.entries()) EXPECT_EQ(e.message.find(kKey), std::string::npos);
}

TEST_F(CryptoTest, AnotherKeyDoesNotDecrypt) {
  const std::vector<uint8_t> plain(100, 1);
  const auto stored = Crypto::Encrypt(plain, kKey);
  ASSERT_TRUE(stored);
  int opened = 0;
  for (char c = 'a'; c <= 'z'; ++c) {
    std::string other = kKey;
    other[0] = c;
    const auto back = Crypto::Decrypt(*stored, other);
    // A wrong key can by chance leave padding that looks valid, so Decrypt may return some bytes.
    // Only a result equal to the plain text counts as opened.
    opened += back && *back == plain;
  }
  EXPECT_EQ(opened, 0);
}

// Without a configured key nothing is encrypted and no key is made up, so no save is written that
// another install (or this one, once the key is set) could not open.
TEST_F(CryptoTest, NoKeyIsMadeUp) {
  const auto dir = std::filesystem::path(::testing::TempDir()) / "crypto-key";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  ASSERT_TRUE(Settings::instance().Load(dir / "settings.json"));
  eng::LogCapture log;
  // The overload without a key argument takes its key from the settings.
  EXPECT_FALSE(Crypto::Encrypt(std::vector<uint8_t>{1, 2, 3}));
  EXPECT_TRUE(log.Contains("Encryption failure\nthe setting SaveDataCryptoKey is not set"));
  EXPECT_FALSE(CryptoKeys::SaveDataKey());
  // Neither the settings file nor a key file may have been created by the failed attempt.
  EXPECT_TRUE(std::filesystem::is_empty(dir));
  std::filesystem::remove_all(dir);
}

TEST_F(CryptoTest, TheSettingsMustHoldAWholeSaveDataKey) {
  const struct {
    const char* save;
    const char* backup;
    const char* problem;
  } cases[] = {
      {.save = "", .backup = "", .problem = "no save-data key: the setting SaveDataCryptoKey is not set"},
      {.save = "short", .backup = "", .problem = "the setting SaveDataCryptoKey is 5 bytes long; the cipher needs 32"},
      {.save = "0123456789abcdef0123456789abcdef",
       .backup = "0123456789abcdef0123456789abcdef!",
       .problem = "the setting BackupDataCryptoKey is 33 bytes long; the cipher needs 32"},
      {.save = "0123456789abcdef0123456789abcdef", .backup = "", .problem = ""},
      {.save = "0123456789abcdef0123456789abcdef", .backup = "0123456789abcdef0123456789abcdef", .problem = ""},
  };
  for (const auto& c : cases) {
    // Both settings are set on every pass, so no value of the case before remains.
    Settings::instance().Set(CryptoKeys::SaveDataKeySetting, c.save);
    Settings::instance().Set(CryptoKeys::BackupDataKeySetting, c.backup);
    EXPECT_EQ(CryptoKeys::Problem(), c.problem) << c.save << " / " << c.backup;
  }
}
