#pragma once
// A save fixture on the sample game's master data, with a new game record as the current one.
#include "SaveTestFixture.h"
#include "engine/assets/AssetStore.h"
#include "foundation/LocalizeTextHelper.h"
#include "masterdata/MasterDataExtension.h"
#include "savedata/GameDataManager.h"

class SampleGameFixture : public SaveTestFixture {
 protected:
  void SetUp() override {
    SaveTestFixture::SetUp();
    eng::AssetStore::instance().SetRoot(std::string(SCALEGROVE_SOURCE_DIR) + "/assets");
    LocalizeTextHelper::Load(Language::EN);
    MasterData::MasterDataExtension::Preprocess();
    ASSERT_EQ(NewStore().LoadGameDataStep(), std::nullopt);
    game = GameData::current();
    inventory = game->inventory;
  }
  std::shared_ptr<GameData> game;
  std::shared_ptr<Inventory> inventory;
};
