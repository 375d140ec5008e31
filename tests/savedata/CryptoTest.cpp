#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "savedata/Crypto.h"
#include "savedata/CryptoKeys.h"
#include "services/Settings.h"

namespace {

const std::string kKey = "0123456789abcdef0123456789ABCDEF";

class CryptoTest : public ::testing::Test {
 protected:
  void TearDown() override { eng::ResetProcessStatics(); }
};

}  // namespace

TEST_F(CryptoTest, SizesAreWholeBlocksPlusTheIV) {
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
  EXPECT_NE(std::vector<uint8_t>(a->end() - 16, a->end()), std::vector<uint8_t>(b->end() - 16, b->end()));
  EXPECT_EQ(Crypto::Decrypt(*a, kKey), plain);
  EXPECT_EQ(Crypto::Decrypt(*b, kKey), plain);
}

TEST_F(CryptoTest, FailuresLogAndGiveNone) {
  eng::LogCapture log;
  EXPECT_FALSE(Crypto::Decrypt(std::vector<uint8_t>(15), kKey));
  EXPECT_FALSE(Crypto::Decrypt(std::vector<uint8_t>(16), kKey));
  EXPECT_FALSE(Crypto::Decrypt(std::vector<uint8_t>(33), kKey));
  EXPECT_EQ(log.Count("Decryption failure"), 3);

  // A key text that is not 32 bytes is refused rather than read past its end.
  EXPECT_FALSE(Crypto::Encrypt(std::vector<uint8_t>(4), std::string("short")));
  EXPECT_FALSE(Crypto::Encrypt(std::vector<uint8_t>(4), std::string("")));
  EXPECT_EQ(log.Count("Encryption failure"), 2);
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
    opened += back && *back == plain;
  }
  EXPECT_EQ(opened, 0);
}

TEST_F(CryptoTest, FirstRunMakesAndStoresTheSaveDataKey) {
  const auto dir = std::filesystem::path(::testing::TempDir()) / "crypto-key";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  Settings::instance().Load(dir / "settings.json");

  const auto stored = Crypto::Encrypt(std::vector<uint8_t>{1, 2, 3});
  ASSERT_TRUE(stored);
  const std::string key = Settings::instance().Get(CryptoKeys::SaveDataKeySetting);
  EXPECT_EQ(key.size(), 32u);

  struct stat st {};
  ASSERT_EQ(::stat((dir / "settings.json").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600);

  // A fresh process reads the same key back from the file.
  Settings::instance().Clear();
  Settings::instance().Load(dir / "settings.json");
  EXPECT_EQ(Settings::instance().Get(CryptoKeys::SaveDataKeySetting), key);
  EXPECT_EQ(Crypto::Decrypt(*stored), (std::vector<uint8_t>{1, 2, 3}));
}

TEST_F(CryptoTest, NoKeyIsUsedWhenItCannotBeStored) {
  Settings::instance().Clear();  // no settings file to store a new key in
  eng::LogCapture log;
  EXPECT_FALSE(Crypto::Encrypt(std::vector<uint8_t>{1}));
  EXPECT_TRUE(log.Contains("Encryption failure"));
  EXPECT_EQ(Settings::instance().Get(CryptoKeys::SaveDataKeySetting), "");
}
