#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "services/Settings.h"

namespace {

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("scalegrove-settings-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    eng::Log::SetConsole(false);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir_);
    eng::ResetProcessStatics();
  }
  std::filesystem::path dir_;
};

TEST_F(SettingsTest, MissingFileGivesDefaultsAndSaveIsOwnerOnly) {
  auto& s = Settings::instance();
  ASSERT_TRUE(s.Load(dir_ / "settings.json"));
  EXPECT_EQ(s.Get("SaveDataCryptoKey", "fallback"), "fallback");
  s.Set("SaveDataCryptoKey", "k1");
  ASSERT_TRUE(s.Save());
  struct stat st {};
  ASSERT_EQ(::stat((dir_ / "settings.json").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  Settings fresh;
  fresh.Load(dir_ / "settings.json");
  EXPECT_EQ(fresh.Get("SaveDataCryptoKey"), "k1");
}

TEST_F(SettingsTest, ListsAndMalformedFile) {
  std::ofstream(dir_ / "a.json") << R"({"hosts": ["h1", "h2"], "one": "x", "n": 3})";
  Settings s;
  s.Load(dir_ / "a.json");
  EXPECT_EQ(s.GetList("hosts"), (std::vector<std::string>{"h1", "h2"}));
  EXPECT_EQ(s.GetList("one"), (std::vector<std::string>{"x"}));
  EXPECT_EQ(s.Get("n"), "3");

  std::ofstream(dir_ / "b.json") << "{ not json";
  eng::LogCapture capture;
  EXPECT_FALSE(s.Load(dir_ / "b.json"));
  EXPECT_EQ(capture.Count(eng::LogLevel::Error), 1);
  EXPECT_TRUE(std::filesystem::exists(dir_ / "b.json.bad"));
  EXPECT_EQ(s.Get("hosts", "none"), "none");
}

}  // namespace
