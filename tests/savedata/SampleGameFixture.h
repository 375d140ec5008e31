#pragma once
// A save fixture on the sample game's master data, with a new game record as the current one.
#include "SaveTestFixture.h"
#include "app/LocalizeTextHelper.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "masterdata/MasterDataExtension.h"
#include "savedata/GameDataManager.h"

class SampleGameFixture : public SaveTestFixture {
 protected:
  void SetUp() override {
    SaveTestFixture::SetUp();
    eng::Log::SetConsole(false);
    eng::AssetStore::instance().SetRoot(std::string(SCALEGROVE_SOURCE_DIR) + "/assets");
    LocalizeTextHelper::Load(Language::EN);
    MasterData::MasterDataExtension::Preprocess();
    store = std::make_unique<GameDataManager>();
    ASSERT_EQ(store->LoadGameDataStep(), std::nullopt);
    game = GameData::current();
    inventory = game->inventory;
  }
  void TearDown() override {
    store.reset();
    SaveTestFixture::TearDown();
  }

  std::unique_ptr<GameDataManager> store;
  std::shared_ptr<GameData> game;
  std::shared_ptr<Inventory> inventory;
};
