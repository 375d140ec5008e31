/*
 * Checks how Settings merges two JSON files and how it refuses unusable ones, with real files in a
 * temporary directory. The fixture gives each test a fresh directory; a test puts files there,
 * loads them and compares the values, the error text and the directory listing. The refusal test
 * runs a table of bad paths through one loop, each with a new Settings that already holds known
 * values.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "services/Settings.h"

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<std::string> Listing(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests that run side by side apart, and remove_all
    // clears what an aborted run under the same name left.
    dir_ = fs::temp_directory_path() / ("scalegrove-settings-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    eng::Log::SetConsole(false);
  }
  void TearDown() override {
    fs::remove_all(dir_);
    eng::ResetProcessStatics();
  }
  // The temporary stream closes at the end of its statement, so the text is written out before the
  // path is returned.
  fs::path Write(const char* name, const std::string& text) const {
    std::ofstream(dir_ / name, std::ios::binary) << text;
    return dir_ / name;
  }
  fs::path dir_;
};

TEST_F(SettingsTest, TheInstallOverridesTheDeploymentAndAMissingFileIsEmpty) {
  Settings s;
  ASSERT_TRUE(s.LoadDeployment(Write("deployment.json", R"({"key": "shared", "hosts": ["h1", "h2"], "n": 3})")));
  ASSERT_TRUE(s.Load(Write("settings.json", R"({"key": "own", "extra": "x"})")));
  EXPECT_EQ(s.Get("key"), "own");
  EXPECT_EQ(s.Get("extra"), "x");
  EXPECT_EQ(s.GetList("hosts"), (std::vector<std::string>{"h1", "h2"}));
  // A plain string reads as a list of one.
  EXPECT_EQ(s.GetList("extra"), (std::vector<std::string>{"x"}));
  EXPECT_EQ(s.Get("n"), "3");

  // An absent file loads successfully and drops the values of the file loaded before, so "key"
  // falls back to the deployment's "shared" and "extra" to the caller's default.
  ASSERT_TRUE(s.Load(dir_ / "absent.json"));
  EXPECT_EQ(s.Get("key"), "shared");
  EXPECT_EQ(s.Get("extra", "none"), "none");
  s.Set("key", "in memory");
  EXPECT_EQ(s.Get("key"), "in memory");
  EXPECT_EQ(Listing(dir_), (std::set<std::string>{"deployment.json", "settings.json"}));  // nothing written
}

// A settings file that cannot be used is refused with its name and the cause; it stays exactly as it was,
// nothing is put beside it, and none of its text reaches the message.
TEST_F(SettingsTest, AFileThatCannotBeUsedIsRefusedAndKept) {
  const std::string secret = "do-not-show-this-key-0123456789ab";
  ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0600), 0);
  fs::create_directories(dir_ / "folder");
  fs::create_symlink(dir_ / "gone.json", dir_ / "dangling.json");
  // The case closes these 1000 brackets again, so the JSON is well formed and its depth is the one
  // reason to refuse it.
  std::string deep(1000, '[');
  struct Case {
    fs::path path;
    std::string cause;
  };
  // In typo.json the second line is a space, the quoted x, a space and 1, so the 1 that stands
  // where a colon belongs is at column 6.
  const Case cases[] = {
      {.path = Write("typo.json", "{\"SaveDataCryptoKey\": \"" + secret + "\",\n \"x\" 1}"),
       .cause = "not valid JSON at line 2, column 6"},
      {.path = Write("cut.json", "{\"SaveDataCryptoKey\": \"" + secret), .cause = "not valid JSON at line 1"},
      {.path = Write("list.json", "[\"" + secret + "\"]"), .cause = "does not hold a JSON object"},
      {.path = Write("huge-number.json", "{\"SaveDataCryptoKey\": \"" + secret + "\", \"n\": 1e400}"),
       .cause = "a number out of range"},
      {.path = Write("deep.json", "{\"a\": " + deep + std::string(1000, ']') + "}"),
       .cause = "nested deeper than 64 levels"},
      {.path = dir_ / "folder", .cause = "not a file"},
      {.path = dir_ / "pipe", .cause = "not a file"},
      {.path = "/dev/zero", .cause = "not a file"},
      {.path = dir_ / "dangling.json", .cause = "not a file"},
  };
  // Bigger than any settings file: refused, never read to the end.
  std::ofstream(dir_ / "big.json") << "{\"pad\": \"" << std::string(Settings::MaxFileBytes, ' ') << "\"}";
  std::vector<Case> all(std::begin(cases), std::end(cases));
  all.push_back({.path = dir_ / "big.json", .cause = "larger than"});
  // Root reads files whatever their mode, so the permission case would not fail for it.
  if (::geteuid() != 0) {
    const fs::path locked = Write("locked.json", "{}");
    fs::permissions(locked, fs::perms::none);
    all.push_back({.path = locked, .cause = "Permission denied"});
  }

  const fs::path deployment = Write("deployment.json", R"({"kept": "yes"})");
  const std::set<std::string> before = Listing(dir_);
  for (const Case& c : all) {
    // Reading is limited to regular files, as the pipe would block and /dev/zero never ends.
    const std::string contents = fs::is_regular_file(c.path) ? ReadText(c.path) : "";
    Settings s;
    ASSERT_TRUE(s.LoadDeployment(deployment));
    s.Set("stale", "from before");
    const auto result = s.Load(c.path);
    EXPECT_FALSE(result) << c.path;
    EXPECT_NE(result.error.find(c.path.string()), std::string::npos) << result.error;
    EXPECT_NE(result.error.find(c.cause), std::string::npos) << result.error;
    // Searching for the first ten characters also catches a message that quotes just the start of
    // the value.
    EXPECT_EQ(result.error.find(secret.substr(0, 10)), std::string::npos) << result.error;
    // A refused load still empties the install's values, including those from Set, while the
    // deployment's stay.
    EXPECT_EQ(s.Get("stale", "gone"), "gone");
    EXPECT_EQ(s.Get("kept"), "yes");
    if (fs::is_regular_file(c.path)) {
      EXPECT_EQ(ReadText(c.path), contents) << c.path;
    }
  }
  EXPECT_EQ(Listing(dir_), before);
}

}  // namespace
