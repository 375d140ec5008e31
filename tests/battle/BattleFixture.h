#pragma once
// The sample game's master data on a fresh engine, for the battle's tests.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/test/EngineTest.h"
#include "foundation/Language.h"
#include "foundation/LocalizeTextHelper.h"
#include "masterdata/MasterDataExtension.h"

class BattleFixture : public eng::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    eng::AssetStore::instance().SetRoot(std::string(SCALEGROVE_SOURCE_DIR) + "/assets");
    LocalizeTextHelper::Load(Language::EN);
    MasterData::MasterDataExtension::Preprocess();
  }
};
