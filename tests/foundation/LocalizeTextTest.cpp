/*
 * Checks how texts are looked up by id in the table of the loaded language. The fixture overlays
 * small tables in the asset store, Load picks one by language, and the LTX functions read from
 * whichever was loaded last. An absent text comes back as an empty string. The loaded table is
 * process-wide, so it is reset after each test.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "foundation/LTX.h"
#include "foundation/LocalizeTextHelper.h"

namespace {

class LocalizeTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::SetConsole(false);
    auto& store = eng::AssetStore::instance();
    // The two tables cover both accepted shapes: an object keyed by id name, and a plain list read
    // by id number, whose first entry is Common_Yes.
    store.Overlay("Text/LocalizeText_EN",
                  R"({"$type": "LocalizeText", "_texts": {"Common_Yes": "Yes", "Common_No": "No"}})");
    store.Overlay("Text/LocalizeText_JP", R"({"$type": "LocalizeText", "_texts": ["はい", "いいえ"]})");
  }
  void TearDown() override { eng::ResetProcessStatics(); }
};

TEST_F(LocalizeTextTest, TextsFollowTheLoadedLanguage) {
  EXPECT_EQ(LTX::Common_Yes(), "");  // before the first load
  EXPECT_EQ(LocalizeTextHelper::MakeLoadPath(Language::JP), "Text/LocalizeText_JP");
  eng::LogCapture log;
  LocalizeTextHelper::Load(Language::EN);
  EXPECT_TRUE(log.Contains("LocalizedText load from: Text/LocalizeText_EN"));
  EXPECT_EQ(LTX::Common_Yes(), "Yes");
  EXPECT_EQ(LocalizeTextHelper::Get(Localize::TextID::Common_No), "No");
  EXPECT_EQ(LTX::Common_Cancel(), "");  // not in the table
  LocalizeTextHelper::Load(Language::JP);
  EXPECT_EQ(LTX::Common_Yes(), "はい");
  EXPECT_EQ(LTX::Common_Cancel(), "");  // past the end of a short table
  EXPECT_EQ(LTX::LocalNotification_Text(), "");
  // List tables depend on these numbers, so an id inserted in the middle would shift every later
  // text.
  EXPECT_EQ(static_cast<int>(Localize::TextID::LocalNotification_Text), 600);
  EXPECT_EQ(static_cast<int>(Localize::TextID::MasterData_Rod_RareText), 546);
}

TEST_F(LocalizeTextTest, LoadingTheSameLanguageReadsTheAssetAgain) {
  LocalizeTextHelper::Load(Language::EN);
  LocalizeTextHelper::Load(Language::EN);
  // The second load isn't skipped although the path is the same, so a changed table is picked up.
  EXPECT_EQ(eng::AssetStore::instance().fileLoads("Text/LocalizeText_EN"), 2);
  EXPECT_EQ(LocalizeTextHelper::_loadedPath(), std::optional<std::string>("Text/LocalizeText_EN"));
}

TEST_F(LocalizeTextTest, AMissingTableGivesEmptyTexts) {
  eng::AssetStore::instance().RemoveOverlay("Text/LocalizeText_EN");
  eng::LogCapture log;
  LocalizeTextHelper::Load(Language::EN);
  EXPECT_EQ(LTX::Common_Yes(), "");
  // A missing table passes without a warning, while the malformed one below, with a number for its
  // texts, logs one. Both leave the texts empty.
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 0);
  eng::AssetStore::instance().Overlay("Text/LocalizeText_EN", R"({"$type": "LocalizeText", "_texts": 5})");
  LocalizeTextHelper::Load(Language::EN);
  EXPECT_EQ(LTX::Common_Yes(), "");
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1);
}

}  // namespace
