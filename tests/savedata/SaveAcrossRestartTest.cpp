// The whole system set-up on an empty data folder starts a new game; saved through GameData.Save, the
// same record comes back from the encrypted files when the set-up runs again in a fresh engine.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/AudioManager.h"
#include "app/SystemObject.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "engine/sys/File.h"
#include "foundation/LocalizeTextHelper.h"
#include "masterdata/DragonRace.h"
#include "savedata/DragonData.h"
#include "savedata/GameData.h"
#include "savedata/GameDataManager.h"
#include "savedata/MapHistoryData.h"
#include "services/OpeningLink.h"
#include "services/Settings.h"

namespace {

class SaveAcrossRestartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::path(::testing::TempDir()) / ("scalegrove-restart-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    engine_.reset();
    eng::ResetProcessStatics();
    std::filesystem::remove_all(folder_);
  }

  // A process start on the data folder: process state as new, a fresh engine, the system object made
  // from its template in the assets, frames until the set-up is done. The save-data key comes from the
  // deployment's settings, as on every install.
  void StartProcess() {
    engine_.reset();
    eng::ResetProcessStatics();
    eng::Log::SetConsole(false);
    eng::Application::SetPersistentDataPath(folder_.string());
    eng::Application::SetSystemLanguage(eng::SystemLanguage::Japanese);
    const std::string assets = std::string(SCALEGROVE_SOURCE_DIR) + "/assets";
    ASSERT_TRUE(Settings::instance().LoadDeployment(assets + "/" + Settings::DeploymentFile));
    ASSERT_TRUE(Settings::instance().Load(folder_ / "settings.json"));
    eng::AssetStore::instance().SetRoot(assets);
    engine_ = std::make_unique<eng::Engine>();
    SystemObject::EnsureCreated();
    ASSERT_NE(SystemObject::instance(), nullptr);
    ASSERT_TRUE(engine_->RunUntil([] { return *SystemObject::systemSetupDone; }, 60));
    ASSERT_FALSE(eng::Application::quitRequested());
    ASSERT_TRUE(GameData::current());
  }

  static std::vector<uint8_t> Bytes(const GameData& game) {
    SaveWriter w;
    Serialize(w, game);
    return w.bytes();
  }

  std::filesystem::path folder_;
  std::unique_ptr<eng::Engine> engine_;
};

}  // namespace

TEST_F(SaveAcrossRestartTest, ANewGameSavedComesBackAfterARestart) {
  ASSERT_NO_FATAL_FAILURE(StartProcess());
  auto game = GameData::current();
  EXPECT_EQ(game->GetMoney(), 5000);
  EXPECT_EQ(game->releaseVer, 6);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "Daza.sd"));  // nothing is written before the first save

  ASSERT_GE(MasterData::DragonRace::recoards().size(), 2u);
  const MasterEnum::DragonRace race = MasterData::DragonRace::recoards()[1].id();
  game->currentDragon = DragonData::Create(race, false);
  game->currentDragon->name = "Ember";
  game->AddMoney(1234, false);
  game->muteBGM = true;
  GameData::Save();
  const std::vector<uint8_t> saved = Bytes(*game);
  const std::string uuid = *game->uuid;
  game.reset();

  // What lies on disk is the cipher's output, not the record's bytes.
  const auto onDisk = eng::sys::File::ReadAllBytes((folder_ / "Daza.sd").string());
  ASSERT_TRUE(onDisk.value);
  EXPECT_EQ(std::search(onDisk.value->begin(), onDisk.value->end(), uuid.begin(), uuid.end()), onDisk.value->end());
  EXPECT_FALSE(std::filesystem::exists(folder_ / "Daza.sd.sw"));

  ASSERT_NO_FATAL_FAILURE(StartProcess());
  const auto back = GameData::current();
  EXPECT_EQ(Bytes(*back), saved);
  EXPECT_EQ(back->uuid, uuid);
  ASSERT_TRUE(back->currentDragon);
  EXPECT_EQ(back->currentDragon->raceData, MasterData::DragonRace::Select(race));
  EXPECT_EQ(back->GetMoney(), 5000 + 1234);
  // The set-up applied the saved mute choices.
  ASSERT_NE(AudioManager::instance(), nullptr);
  EXPECT_TRUE(AudioManager::instance()->bgmSource(0)->mute);
  EXPECT_FALSE(AudioManager::instance()->seWork(0).source->mute);
}

TEST_F(SaveAcrossRestartTest, TheTextsOfTheSavedLanguageAreLoaded) {
  ASSERT_NO_FATAL_FAILURE(StartProcess());
  EXPECT_EQ(LocalizeTextHelper::_loadedPath(), "Text/LocalizeText_JP");  // first launch: the system's
  LanguageData::current()->language = Language::EN;
  LanguageData::Save();

  ASSERT_NO_FATAL_FAILURE(StartProcess());
  EXPECT_EQ(LocalizeTextHelper::_loadedPath(), "Text/LocalizeText_EN");
}

TEST_F(SaveAcrossRestartTest, ALinkOpeningTheRunningGameIsKeptInTheHistory) {
  ASSERT_NO_FATAL_FAILURE(StartProcess());
  OpeningLink::instance().OpenWhileRunning("");
  EXPECT_TRUE(MapHistoryData::current()->_mapList.empty());
  EXPECT_FALSE(std::filesystem::exists(folder_ / "Caxus.sd"));

  OpeningLink::instance().OpenWhileRunning("https://example.invalid/map?m=1");
  ASSERT_EQ(MapHistoryData::current()->_mapList.size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(folder_ / "Caxus.sd"));

  ASSERT_NO_FATAL_FAILURE(StartProcess());
  ASSERT_EQ(MapHistoryData::current()->_mapList.size(), 1u);
  EXPECT_EQ(MapHistoryData::current()->_mapList[0]->_url, "https://example.invalid/map?m=1");
  EXPECT_TRUE(MapHistoryData::current()->ExistsNew());
}

TEST_F(SaveAcrossRestartTest, AnOverlongLinkNeverReachesTheSaveFiles) {
  ASSERT_NO_FATAL_FAILURE(StartProcess());
  const std::string longLink = "https://example.invalid/map?m=" + std::string(70000, 'a');
  OpeningLink::instance().OpenWhileRunning(longLink);
  EXPECT_TRUE(MapHistoryData::current()->_mapList.empty());
  EXPECT_FALSE(std::filesystem::exists(folder_ / "Caxus.sd"));

  // A record that the reading limits would refuse is not written either.
  MapHistoryData::current()->AddURL(longLink);
  EXPECT_FALSE(GameDataManager::instance()->SaveHistory());
  EXPECT_FALSE(std::filesystem::exists(folder_ / "Caxus.sd"));

  ASSERT_NO_FATAL_FAILURE(StartProcess());
  EXPECT_TRUE(MapHistoryData::current()->_mapList.empty());
}
