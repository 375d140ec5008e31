/*
 * Brings up enough of the game for a UI test: assets, English texts, master data, sound, back key
 * and a loaded game record, then the common UI scene on top. The asset root is set before the
 * steps that load, and the record is in place when the scene starts. Tests change that record
 * through game.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "app/AudioManager.h"
#include "app/SystemObject.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/SceneManager.h"
#include "foundation/BackKeyObserver.h"
#include "foundation/Layout.h"
#include "foundation/LocalizeTextHelper.h"
#include "masterdata/MasterDataExtension.h"
#include "savedata/GameData.h"
#include "savedata/SaveTestFixture.h"

using SE = MasterEnum::SoundEffect;

// The system object, the common UI and a new game record on the sample data.
class GameUiTest : public SaveTestFixture {
 protected:
  void SetUp() override {
    SaveTestFixture::SetUp();
    eng::AssetStore::instance().SetRoot(SCALEGROVE_SOURCE_DIR "/assets");
    *SystemObject::systemSetupDone = true;
    SystemObject::EnsureCreated();
    LocalizeTextHelper::Load(Language::EN);
    MasterData::MasterDataExtension::Preprocess();
    AudioManager::instance()->Setup();
    BackKeyObserver::StartObserve();
    ASSERT_EQ(GameDataManager::instance()->LoadGameDataStep(), std::nullopt);
    game = GameData::current();
    ASSERT_TRUE(eng::SceneManager::LoadScene("CommonUI", eng::LoadSceneMode::Additive).IsValid());
    Step();
    // The first frame of the common UI must raise no layout message; a single entry on that
    // channel fails the test.
    for (const auto& e : log().entries()) EXPECT_NE(e.channel, Layout::Channel) << e.message;
  }
  int Plays(SE id) const { return AudioManager::instance()->sePlayCount(id); }
  std::shared_ptr<GameData> game;
};
