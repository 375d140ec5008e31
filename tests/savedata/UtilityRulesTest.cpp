#include <gtest/gtest.h>

#include <array>
#include <map>

#include "SampleGameFixture.h"
#include "engine/random/Random.h"
#include "foundation/MasterEnum/Ability.h"
#include "foundation/MasterEnum/DragonRace.h"
#include "foundation/MasterEnum/Item.h"
#include "foundation/MasterEnum/MapCategory.h"
#include "foundation/MasterEnum/Special.h"
#include "foundation/Utility.h"
#include "foundation/VarietyParam.h"
#include "masterdata/Item.h"
#include "masterdata/Special.h"
#include "savedata/DragonData.h"
#include "savedata/MapData.h"
#include "savedata/UtilityLevelup.h"
#include "savedata/UtilityMap.h"

namespace {

using Cat = MasterEnum::MapCategory;

TEST(UtilityRulesTest, FavoredLevelsAndColoursFollowTheThresholds) {
  struct Case {
    StatusElement status;
    int32_t rate;
    FavoredStatusLevel level;
  };
  const Case cases[] = {
      {StatusElement::HP, 30, FavoredStatusLevel::Weakened}, {StatusElement::HP, 31, FavoredStatusLevel::Normal},
      {StatusElement::HP, 60, FavoredStatusLevel::Favored},  {StatusElement::HP, 80, FavoredStatusLevel::Gifted},
      {StatusElement::HP, 120, FavoredStatusLevel::Blessed}, {StatusElement::POW, 7, FavoredStatusLevel::Weakened},
      {StatusElement::POW, 8, FavoredStatusLevel::Normal},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utility::GetFavoredLevelByGrowRate(c.status, c.rate), c.level) << c.rate;
  }
  const VarietyParam& param = VarietyParam::instance();
  EXPECT_EQ(Utility::GetStatusColorByGrowRate(StatusElement::HP, 30), param.NotGoodStatusColor);
  EXPECT_EQ(Utility::GetStatusColorByGrowRate(StatusElement::HP, 60), param.GoodStatusColor);
  EXPECT_EQ(Utility::GetStatusColorByGrowRate(StatusElement::HP, 31), (eng::Color{1, 1, 1, 1}));
}

TEST(UtilityRulesTest, FinalStatusesAreClampedPerStatus) {
  const std::array<int32_t, 6> base{9990, 1990, -50, 10, 0, 5};
  const std::array<int32_t, 6> grow{20, 20, 10, 5, 0, -10};
  EXPECT_EQ(Utility::CalculateFinalStatusValues(base, grow), (std::array<int32_t, 6>{9999, 1999, 0, 15, 0, 0}));
}

TEST(UtilityRulesTest, MapItemIdsEncodeCategoryAndLevel) {
  EXPECT_EQ(Utility::MakeMapItemID(Cat::Cave, MapLevel::Silver), 802);
  EXPECT_EQ(Utility::MakeMapItemID(Cat::Ability, MapLevel::Gold), 823);
  EXPECT_EQ(Utility::MakeMapItemID(Cat::None, MapLevel::Gold), 0);
  EXPECT_EQ(Utility::MakeMapCategoryAndLevel(static_cast<MasterEnum::Item>(812)),
            std::make_pair(Cat::Special, MapLevel::Silver));
  EXPECT_EQ(Utility::MakeMapCategoryAndLevel(static_cast<MasterEnum::Item>(804)),
            std::make_pair(Cat::None, MapLevel::None));
}

TEST(UtilityRulesTest, UnexpectedMapCategoriesAreLoggedByName) {
  eng::LogCapture log;
  Utility::MakeMapItemID(Cat::None, MapLevel::Gold);
  Utility::CreateMapData(Cat::MaxNum, MapLevel::Gold);
  EXPECT_EQ(log.Count("[MakeMapItemID] Unexpected MapCategory: None"), 1);
  EXPECT_EQ(log.Count("Unexpected MapCategory: MaxNum"), 1);
}

TEST(UtilityRulesTest, TransferCredentialsAreAsciiLettersAndDigits) {
  EXPECT_TRUE(Utility::ValidateBackupDataUserID("ab12CD34"));
  EXPECT_FALSE(Utility::ValidateBackupDataUserID("ab12-D34"));
  EXPECT_FALSE(Utility::ValidateBackupDataUserID("ab12CD3"));
  EXPECT_FALSE(Utility::ValidateBackupDataPassword("abc"));
  EXPECT_TRUE(Utility::ValidateBackupDataPassword("abcd"));
  EXPECT_TRUE(Utility::ValidateBackupDataPassword("abcdefghijk1"));
  EXPECT_FALSE(Utility::ValidateBackupDataPassword("abcdefghijk12"));
  EXPECT_FALSE(Utility::ValidateBackupDataPassword("pässwort"));
}

class UtilityLevelupTest : public SampleGameFixture {
 protected:
  void SetUp() override {
    SampleGameFixture::SetUp();
    game->currentDragon = DragonData::Create(static_cast<MasterEnum::DragonRace>(101), true);
  }
  static MasterEnum::Special S(int32_t id) { return static_cast<MasterEnum::Special>(id); }
};

TEST_F(UtilityLevelupTest, AnItemThatIsNoMapIsLoggedByItsName) {
  const auto apple = static_cast<MasterEnum::Item>(1);
  Utility::MakeMapCategoryAndLevel(apple);
  EXPECT_EQ(log().Count("[MakeMapCategoryAndLevel] Unexpected ItemId: " + MasterData::Item::Select(apple)->name()), 1);
}

TEST_F(UtilityLevelupTest, OnlySpecialsBelowTheTopLevelRiseEachWithEqualChance) {
  game->currentDragon->specials->Set({S(113), S(213), S(313)});
  EXPECT_EQ(Utility::LotteryLevelupSpecial(), MasterEnum::Special::None);
  game->currentDragon->specials->Set({S(111), S(213), S(312)});
  eng::Random::InitState(7);
  std::map<MasterEnum::Special, int> counts;
  for (int i = 0; i < 400; ++i) ++counts[Utility::LotteryLevelupSpecial()];
  ASSERT_EQ(counts.size(), 2u);
  EXPECT_GT(counts[S(111)], 150);
  EXPECT_GT(counts[S(312)], 150);
  const MasterData::Special* next = Utility::SelectNextLevelSpecial(*MasterData::Special::Select(S(111)));
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->id(), S(112));
  EXPECT_EQ(Utility::SelectNextLevelSpecial(*MasterData::Special::Select(S(113))), nullptr);
}

TEST_F(UtilityLevelupTest, MapContentsRepeatForOneSeed) {
  eng::Random::InitState(42);
  const auto first = Utility::CreateMapData(Cat::Cave, MapLevel::Bronze);
  eng::Random::InitState(42);
  const auto again = Utility::CreateMapData(Cat::Cave, MapLevel::Bronze);
  ASSERT_TRUE(first && again);
  EXPECT_EQ(first->masterIDs, again->masterIDs);
  EXPECT_EQ(first->masterIDs.size(), 4u);
  EXPECT_EQ(Utility::CreateMapData(Cat::Ability, MapLevel::Gold)->masterIDs.size(), 4u);
  EXPECT_EQ(Utility::CreateMapData(Cat::Special, MapLevel::Silver)->masterIDs.size(), 3u);
}

}  // namespace
