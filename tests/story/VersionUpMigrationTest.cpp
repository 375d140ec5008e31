// The version-up's changes to an older release's save: the breeder level caught up over several levels,
// and each older release's migrations with the notices they bring.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/MasterEnum/Episode.h"
#include "foundation/MasterEnum/Item.h"
#include "masterdata/BLvTable.h"
#include "savedata/SampleGameFixture.h"
#include "savedata/SystemFlagData.h"
#include "story/VersionUpMigration.h"

namespace {

using Boot::VersionUpMigration;
using Localize::TextID;
constexpr auto kItem = MasterEnum::Item::Item_0131;

std::vector<TextID> Texts(const std::vector<VersionUpMigration::Notice>& notices) {
  std::vector<TextID> texts;
  for (const auto& n : notices) texts.push_back(n.text);
  return texts;
}

class VersionUpMigrationTest : public SampleGameFixture {
 protected:
  void SetUp() override {
    SampleGameFixture::SetUp();
    game->storyProgress = StoryProgress::DoneTutorial;
  }
  // Notices other than the shops' (whose goods depend on the sample tables).
  static std::vector<TextID> OwnNotices(const std::vector<VersionUpMigration::Notice>& notices) {
    std::vector<TextID> texts;
    for (TextID t : Texts(notices)) {
      if (t != TextID::Common_VersionUp_Shop && t != TextID::Common_VersionUp_DPShop) texts.push_back(t);
    }
    return texts;
  }
};

TEST_F(VersionUpMigrationTest, TheBreederRisesByEveryLevelItsExperiencePassed) {
  BreederData& breeder = *game->breederData;
  const auto* one = MasterData::BLvTable::Select(1);
  const auto* two = MasterData::BLvTable::Select(2);
  const auto* three = MasterData::BLvTable::Select(3);
  ASSERT_TRUE(one && two && three);
  breeder.level = 1;
  breeder.exp = three->totalExp();  // past the thresholds of levels 1, 2 and 3
  breeder.skillPoint = 4;
  const auto catchUp = VersionUpMigration::CheckBreederLevel(breeder);
  EXPECT_TRUE(catchUp.raised);
  EXPECT_EQ(catchUp.level, 4);
  EXPECT_EQ(catchUp.gainedPoints, one->skillPoint() + two->skillPoint() + three->skillPoint());
  VersionUpMigration::ApplyBreederLevel(breeder, catchUp);
  EXPECT_EQ(breeder.level, 4);
  EXPECT_EQ(breeder.skillPoint, 4 + catchUp.gainedPoints);

  breeder.exp = three->totalExp() + 1;  // short of level 4's threshold: nothing more
  EXPECT_FALSE(VersionUpMigration::CheckBreederLevel(breeder).raised);
  breeder.level = MasterData::BLvTable::maxLevel();
  breeder.exp = 999999999;
  EXPECT_FALSE(VersionUpMigration::CheckBreederLevel(breeder).raised);
}

TEST_F(VersionUpMigrationTest, ReleaseOneResetsTheShopSkillAndSuppliesItemsOutsideTheTutorial) {
  struct Case {
    bool tutorial;
    bool chapter3;
    int32_t items;
    std::vector<TextID> notices;
  };
  const std::vector<TextID> reset = {TextID::Common_VersionUp120_BSkillReset, TextID::Common_VersionUp120_ShopOpen,
                                     TextID::Common_VersionUp120_AcceInfo};
  auto with = [&](std::vector<TextID> more) {
    std::vector<TextID> all = reset;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  const Case cases[] = {
      {false, false, 5, with({TextID::Common_VersionUp120_ItemSupply1})},
      {false, true, 10, with({TextID::Common_VersionUp120_ItemSupply1, TextID::Common_VersionUp120_ItemSupply2})},
      {true, true, 5, with({TextID::Common_VersionUp120_ItemSupply2})},
      {true, false, 0, reset},
  };
  const int32_t startingShopLevel = game->breederData->GetSkillLevel(MasterEnum::BSkillKind::BSkillKind_Shop);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tutorial << c.chapter3);
    ASSERT_EQ(NewStore().LoadGameDataStep(), std::nullopt);
    game = GameData::current();
    game->storyProgress = c.tutorial ? StoryProgress::SelectEnemy : StoryProgress::DoneTutorial;
    SystemFlagData::SetEpisodeFlag(static_cast<int32_t>(MasterEnum::Episode::Episode_Chapter3_3), c.chapter3);
    game->breederData->skillLevelByID[MasterEnum::BSkillKind::BSkillKind_Shop] = 3;
    const int32_t points = game->breederData->skillPoint;
    const auto notices = VersionUpMigration::Migrate(*game, 1);
    EXPECT_EQ(OwnNotices(notices), c.notices);
    EXPECT_EQ(notices.front().sound, MasterEnum::SoundEffect::JingleEventOpen);
    EXPECT_EQ(game->inventory->GetItemNum(kItem), c.items);
    EXPECT_EQ(game->breederData->GetSkillLevel(MasterEnum::BSkillKind::BSkillKind_Shop), startingShopLevel);
    EXPECT_EQ(game->breederData->skillPoint, points + 0 + 1 + 2);  // the refund of levels 1 to 3
  }
}

TEST_F(VersionUpMigrationTest, TheExArenaOpensForACompletedChampionshipOnlyUpToReleaseTwo) {
  auto category = game->championshipData->GetCategory(static_cast<MasterEnum::DragonRaceCategory>(1));
  category->everCompleteStat = true;
  for (const int32_t release : {3, 5}) {
    EXPECT_TRUE(OwnNotices(VersionUpMigration::Migrate(*game, release)).empty()) << release;
    EXPECT_FALSE(game->exAreanaData->IsOpened(ExAreanaRank::D));
  }
  const auto notices = VersionUpMigration::Migrate(*game, 2);
  ASSERT_EQ(OwnNotices(notices), std::vector<TextID>{TextID::Areana_UnlockExAreana});
  EXPECT_EQ(notices.back().sound, MasterEnum::SoundEffect::JingleStoryDialog);
  EXPECT_TRUE(notices.back().okButton);
  EXPECT_TRUE(game->exAreanaData->IsOpened(ExAreanaRank::D));
  EXPECT_EQ(game->inventory->GetItemNum(kItem), 0);
}

}  // namespace
