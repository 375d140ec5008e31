/*
 * Brings the app far enough up for garden tests: assets, texts, master data, the system object, a
 * loaded game record and the additive CommonUI scene. Derived tests adjust the record through
 * game, enter the garden, then drive the screens in steps and answer message dialogs. game is
 * taken after the load in SetUp; tests that load again later read GameData::current() instead.
 */
#pragma once
// The system object and the common UI on the sample game's master data, with a new game record as the
// current one and a contracted dragon.
#include <gtest/gtest.h>

#include <memory>

#include "app/AudioManager.h"
#include "app/SystemObject.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/test/TestInput.h"
#include "foundation/BackKeyObserver.h"
#include "foundation/Layout.h"
#include "foundation/LocalizeTextHelper.h"
#include "masterdata/MasterDataExtension.h"
#include "savedata/GameData.h"
#include "savedata/GameDataManager.h"
#include "savedata/SaveTestFixture.h"
#include "ui/DialogWindow.h"

class GardenFixture : public SaveTestFixture {
 protected:
  void SetUp() override {
    SaveTestFixture::SetUp();
    eng::AssetStore::instance().SetRoot(SCALEGROVE_SOURCE_DIR "/assets");
    *SystemObject::systemSetupDone = true;
    LocalizeTextHelper::Load(Language::EN);
    MasterData::MasterDataExtension::Preprocess();
    SystemObject::EnsureCreated();
    ASSERT_NE(SystemObject::instance(), nullptr);
    ASSERT_NE(GameDataManager::instance(), nullptr);
    // An empty result means the load succeeded; a held value would be the failure.
    ASSERT_EQ(GameDataManager::instance()->LoadGameDataStep(), std::nullopt);
    game = GameData::current();
    ASSERT_NE(game, nullptr);
    game->currentDragon = DragonData::Create(static_cast<MasterEnum::DragonRace>(101), true);
    AudioManager::instance()->Setup();
    BackKeyObserver::StartObserve();
    Step();
    ASSERT_TRUE(eng::SceneManager::LoadScene("CommonUI", eng::LoadSceneMode::Additive).IsValid());
    Step(2);
  }

  DragonData& dragon() { return *game->currentDragon; }

  // Counts the Layout entries in the whole log, not just those since the previous call, so a test
  // that expects 0 also covers what was logged earlier.
  int LayoutMisses() {
    int n = 0;
    for (const auto& e : log().entries()) n += e.channel == Layout::Channel ? 1 : 0;
    return n;
  }

  // Answers the open message dialog.
  void Answer(bool yes) {
    ASSERT_TRUE(DialogWindow::isOpen());
    if (yes) {
      DialogWindow::instance()->OnClickYes();
    } else {
      DialogWindow::instance()->OnClickNo();
    }
    Step(2);
  }

  std::shared_ptr<GameData> game;
};
