/*
 * Checks that preprocessing the master data copies the text of the saved language into the current
 * text of an item row.
 */
#include <gtest/gtest.h>

#include "SaveTestFixture.h"
#include "engine/assets/AssetStore.h"
#include "masterdata/Item.h"
#include "masterdata/MasterDataExtension.h"
#include "savedata/LanguageData.h"

namespace {
class MasterDataLanguageTest : public SaveTestFixture {};

TEST_F(MasterDataLanguageTest, TheLanguageStepFollowsTheSavedLanguage) {
  eng::AssetStore::instance().SetRoot(std::string(SCALEGROVE_SOURCE_DIR) + "/assets");
  NewStore();
  ASSERT_NE(LanguageData::current(), nullptr);
  // Two languages in a row show that a repeated Preprocess replaces the text chosen before, so it
  // must run again after a language change.
  for (Language language : {Language::EN, Language::JP}) {
    LanguageData::current()->language = language;
    MasterData::MasterDataExtension::Preprocess();
    const MasterData::Item& row = MasterData::Item::recoards()[1];
    EXPECT_EQ(row.orgName().current, row.orgName().Get(language));
    EXPECT_FALSE(row.orgName().current.empty());
  }
}
}  // namespace
