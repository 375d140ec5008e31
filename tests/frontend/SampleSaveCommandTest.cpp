/*
 * Runs the sample-save command against a scratch data folder and looks at its exit code, its
 * messages and the files it leaves. One test plants a file first and expects a refusal; the other
 * starts from an empty folder, loads the written save back and asks the launch route where that
 * game would begin.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "engine/sys/File.h"
#include "foundation/MasterEnum/SystemFlag.h"
#include "frontend/SampleSaveCommand.h"
#include "savedata/GameData.h"
#include "savedata/GameDataManager.h"
#include "savedata/SystemFlagData.h"
#include "story/LaunchRoute.h"

namespace {
namespace fs = std::filesystem;

class SampleSaveCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::SetConsole(false);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    fs::remove_all(dir_);
    eng::ResetProcessStatics();
  }
  int Run() {
    // Dropping the previous run's text keeps a message from an earlier loop pass from satisfying a
    // later check. Both output arguments are the same stream, so a message is found whichever one
    // it goes to.
    out_.str("");
    return SampleSaveCommand::Run(
        {"--assets", std::string(SCALEGROVE_SOURCE_DIR) + "/assets", "--data-dir", dir_.string()}, out_, out_);
  }
  // The process id keeps test processes running at the same time out of each other's folder.
  fs::path dir_ = fs::temp_directory_path() / ("sg-sample-save-" + std::to_string(::getpid()));
  std::ostringstream out_;
};

// A game that exists only as a shadow, or in any of the four save files, is never replaced.
TEST_F(SampleSaveCommandTest, RefusesAFolderHoldingAnySaveFileOrShadow) {
  for (const char* name : {"Daza.sd.sw", "Daza.sd", "Caxus.sd.sw", "Indrus.sd"}) {
    // Emptied on each pass, so that only the file named in this pass can cause the refusal.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    std::ofstream(dir_ / name) << "a game";
    EXPECT_EQ(Run(), 1) << name;
    EXPECT_NE(out_.str().find(std::string("already holds a saved game: ") + (dir_ / name).string()), std::string::npos)
        << out_.str();
    // Looks for a main save file the refused run might have written; when Daza.sd is itself the
    // planted file, its shadow is checked instead.
    EXPECT_FALSE(fs::exists(dir_ / (std::string(name) == "Daza.sd" ? "Daza.sd.sw" : "Daza.sd"))) << name;
  }
}

// A sample save is a game already begun: a start without a scene skips consent and prologue.
TEST_F(SampleSaveCommandTest, TheSampleGameHasItsConsentAndStartsInTheGarden) {
  ASSERT_EQ(Run(), 0) << out_.str();
  const auto bytes = eng::sys::File::ReadAllBytes((dir_ / "Daza.sd").string());
  ASSERT_TRUE(bytes.value);
  const auto game = GameDataManager::Load<GameData>(*bytes.value);
  ASSERT_TRUE(game);
  for (auto flag : {MasterEnum::SystemFlag::SystemFlag_PrivacyPolicy, MasterEnum::SystemFlag::SystemFlag_GameInit})
    EXPECT_TRUE(game->systemFlagData->GetFlag(static_cast<int32_t>(flag))) << static_cast<int32_t>(flag);
  // The callback gives no scene, so the route has to come from the loaded game.
  const auto route = Boot::LaunchRoute::For(*game, [] { return std::optional<std::string>(); });
  EXPECT_EQ(route.kind, Boot::LaunchRoute::Kind::General);
  EXPECT_EQ(route.scene, SceneName::Garden);
}
}  // namespace
