#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "engine/sys/DateTime.h"
#include "engine/sys/FakeWallClock.h"
#include "engine/sys/TimeZone.h"
#include "engine/sys/WallClock.h"
#include "foundation/SceneName.h"
#include "frontend/GameRunner.h"
#include "frontend/SampleSaveCommand.h"
#include "golden/GoldenDigest.h"
#include "savedata/Crypto.h"
#include "savedata/CryptoKeys.h"
#include "services/Settings.h"

namespace {

const char* const kScript = SCALEGROVE_FIXTURES_DIR "/golden/run.txt";
const char* const kDigestFile = SCALEGROVE_FIXTURES_DIR "/golden/digest.txt";
const char* const kGardenScript = SCALEGROVE_FIXTURES_DIR "/golden/garden.txt";
const char* const kGardenDigestFile = SCALEGROVE_FIXTURES_DIR "/golden/garden-digest.txt";
const char* const kBattleScript = SCALEGROVE_FIXTURES_DIR "/golden/battle.txt";
const char* const kBattleDigestFile = SCALEGROVE_FIXTURES_DIR "/golden/battle-digest.txt";

const char* const kDigestHeader =
    "# The golden run's digest: tests/golden/GoldenRunTest.cpp boots the game runner on assets/ with\n"
    "# seed 20240101, the wall clock standing at 2024-04-01 09:00 UTC, a UTC time zone, language EN, the\n"
    "# garden opened after the set-up and the commands of its script, then digests the scene tree, the shared\n"
    "# generator's state and the decrypted save files. A change that alters them on purpose regenerates\n"
    "# this file with\n"
    "#   SCALEGROVE_UPDATE_GOLDEN=1 build/dev/tests/test_golden\n"
    "# and says so in its commit message. Lines starting with # are not compared.\n";

std::string WithoutComments(const std::string& text) {
  std::istringstream in(text);
  std::string line, kept;
  while (std::getline(in, line)) {
    if (!line.empty() && line[0] != '#') kept += line + '\n';
  }
  return kept;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class GoldenRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::SetConsole(false);
    InstallClock();
    dir_ = std::filesystem::temp_directory_path() / ("sg-golden-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
  }
  static void InstallClock() {
    eng::sys::WallClock::Install(std::make_shared<eng::sys::FakeWallClock>(
        eng::sys::DateTime(2024, 4, 1, 9, 0, 0, eng::sys::DateTimeKind::Utc)));
    eng::sys::TimeZone::SetLocal(eng::sys::TimeZone::Fixed(eng::sys::TimeSpan::Zero()));
  }
  void TearDown() override {
    std::filesystem::remove_all(dir_);
    eng::ResetProcessStatics();
    eng::sys::WallClock::Install(nullptr);
    eng::sys::TimeZone::SetLocal(nullptr);
  }
  // The game on the sample save, started from nothing but the saved files in `scene`; the digest
  // without the game record, whose new game's id is drawn from the system's entropy.
  std::string RunOnSampleSave(const char* script, SceneName scene, std::string& printed);

  std::filesystem::path dir_;
};

void ExpectDigest(const char* digestFile, const std::string& digest, const std::string& printed) {
  if (const char* update = std::getenv("SCALEGROVE_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    std::ofstream(digestFile) << kDigestHeader << digest;
    std::cout << "rewrote " << digestFile << ":\n" << digest;
    return;
  }
  EXPECT_EQ(WithoutComments(ReadFile(digestFile)), digest)
      << "The golden run changed. If the change is meant, regenerate the digest with\n"
         "  SCALEGROVE_UPDATE_GOLDEN=1 build/dev/tests/test_golden\n"
         "The new digest:\n"
      << digest << "The scene tree it digests:\n"
      << GoldenDigest::SceneTree() << "The front end printed:\n"
      << printed;
}

CommandLine GoldenOptions(const std::filesystem::path& dir, const char* script) {
  CommandLine options;
  options.assets = SCALEGROVE_SOURCE_DIR "/assets";
  options.dataDir = (dir / "data").string();
  options.lang = "EN";
  options.seed = 20240101;
  options.script = script;
  return options;
}

TEST_F(GoldenRunTest, ScriptedRunMatchesTheCommittedDigest) {
  CommandLine options = GoldenOptions(dir_, kScript);
  options.scene = SceneName::Garden;
  std::istringstream in;
  std::ostringstream out;
  GameRunner runner(options, in, out);
  ASSERT_EQ(runner.Run(), 0) << out.str();
  ExpectDigest(kDigestFile, GoldenDigest::Compute(options.dataDir), out.str());
}

std::string GoldenRunTest::RunOnSampleSave(const char* script, SceneName scene, std::string& printed) {
  CommandLine options = GoldenOptions(dir_, script);
  std::ostringstream made;
  EXPECT_EQ(SampleSaveCommand::Run({"--assets", options.assets, "--data-dir", options.dataDir, "--seed", "20240101"},
                                   made, made),
            0)
      << made.str();
  eng::ResetProcessStatics();
  InstallClock();
  options.scene = scene;
  std::istringstream in;
  std::ostringstream out;
  GameRunner runner(options, in, out);
  EXPECT_EQ(runner.Run(), 0) << out.str();
  printed = out.str();
  std::istringstream lines(GoldenDigest::Compute(options.dataDir));
  std::string line, digest;
  while (std::getline(lines, line)) {
    if (line.rfind("save Daza.sd ", 0) != 0) digest += line + '\n';
  }
  return digest;
}

// The garden on the sample save: the status view opened, paged and closed.
TEST_F(GoldenRunTest, GardenVisitOnTheSampleSaveMatchesItsDigest) {
  std::string printed;
  const std::string digest = RunOnSampleSave(kGardenScript, SceneName::Garden, printed);
  ExpectDigest(kGardenDigestFile, digest, printed);
}

// A battle by hand on the sample save: speed, a special, the pause dialog paged, the retire question
// answered No and then Yes, and the way back to the battle-prepare scene.
TEST_F(GoldenRunTest, BattleByHandOnTheSampleSaveMatchesItsDigest) {
  std::string printed;
  const std::string digest = RunOnSampleSave(kBattleScript, SceneName::BattlePrepare, printed);
  ExpectDigest(kBattleDigestFile, digest, printed);
  EXPECT_NE(printed.find("pause dialog open"), std::string::npos) << printed;
  EXPECT_NE(printed.find("battle: Ending"), std::string::npos) << printed;
  EXPECT_EQ(printed.substr(printed.rfind("scene: ")).rfind("scene: BattlePrepare", 0), 0u) << printed;
}

// The save files' IVs differ on every write; the digest must follow the document alone.
TEST_F(GoldenRunTest, SaveFilesAreDigestedByTheirDocument) {
  std::filesystem::create_directories(dir_);
  Settings::instance().Load(dir_ / "settings.json");
  Settings::instance().Set(CryptoKeys::SaveDataKeySetting, "golden-save-key-0123456789abcdef");
  auto write = [this](const std::vector<uint8_t>& bytes) {
    std::ofstream(dir_ / "Daza.sd", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  };
  auto saveLine = [this] {
    std::istringstream lines(GoldenDigest::Compute(dir_.string()));
    std::string line;
    while (std::getline(lines, line) && line.rfind("save Daza.sd ", 0) != 0) {
    }
    return line;
  };
  const std::vector<uint8_t> document{0x81, 0xa1, 'a', 0x01};
  const auto first = Crypto::Encrypt(document), second = Crypto::Encrypt(document);
  ASSERT_TRUE(first && second);
  ASSERT_NE(*first, *second);
  write(*first);
  const std::string line = saveLine();
  write(*second);
  EXPECT_EQ(saveLine(), line);

  write(*Crypto::Encrypt(std::vector<uint8_t>{0x81, 0xa1, 'a', 0x02}));
  EXPECT_NE(saveLine(), line);
  write({1, 2, 3});
  EXPECT_EQ(saveLine(), "save Daza.sd undecryptable");
  std::filesystem::remove(dir_ / "Daza.sd");
  EXPECT_EQ(saveLine(), "save Daza.sd absent");
}

}  // namespace
