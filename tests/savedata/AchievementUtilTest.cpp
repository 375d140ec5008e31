#include <gtest/gtest.h>

#include "savedata/AchievementData.h"
#include "savedata/AchievementUtil.h"
#include "savedata/IHeaderDisplay.h"
#include "savedata/RecordData.h"
#include "savedata/SampleGameFixture.h"

namespace {

using Kind = MasterEnum::AchievementKind;

class AchievementUtilTest : public SampleGameFixture {
 protected:
  std::shared_ptr<AchievementData::Progress> P(int id) {
    return game->achievementData->GetProgress(static_cast<MasterEnum::Achievement>(id));
  }
};

TEST_F(AchievementUtilTest, EveryLevelOfTheKindTakesTheValue) {
  AchievementUtil::SetProgress(Kind::HP, 650);
  EXPECT_TRUE(P(201)->achieved);
  EXPECT_TRUE(P(202)->achieved);
  EXPECT_FALSE(P(203)->achieved);
  EXPECT_EQ(P(201)->progress, 300);
  EXPECT_EQ(P(203)->progress, 650);
  EXPECT_EQ(game->recordData->achievedNum, 2);
  AchievementUtil::AddProgress(Kind::HP, 300);
  EXPECT_TRUE(P(203)->achieved);
  EXPECT_EQ(game->recordData->achievedNum, 3);
}

// Only a base status that rises feeds its kind.
TEST_F(AchievementUtilTest, RisingBaseStatusesFeedTheirKinds) {
  game->currentDragon = DragonData::Create(static_cast<MasterEnum::DragonRace>(101), true);
  DragonData& dragon = *game->currentDragon;
  AchievementUtil::CheckOnContract();
  const int32_t hp = dragon.GetBaseStatusValues()[0];
  EXPECT_EQ(P(201)->progress, std::min(hp, 300));
  EXPECT_EQ(P(1001)->progress, std::min(dragon.GetLearnedAiblityNum(), 1));

  game->achievementData->Reset();
  auto values = dragon.GetBaseStatusValues();
  values[0] += 250;
  values[1] -= 10;
  dragon.SetBaseStatusValues(values);
  EXPECT_EQ(P(203)->progress, values[0]);
  EXPECT_EQ(P(303)->progress, 0);
}

// A smaller value lowers the progress again, but an achieved level stays achieved and counts once.
TEST_F(AchievementUtilTest, ALowerValueLowersProgressButAchievedIsCountedOnce) {
  struct Header : IHeaderDisplay {
    void RefreshAchievementNewMark() override { markShown = GameData::current()->achievementData->newMark; }
    bool markShown = false;
  } header;
  IHeaderDisplay::slot().Install(&header);
  AchievementUtil::SetProgress(Kind::Ability, 1);
  EXPECT_TRUE(P(1001)->achieved);
  EXPECT_TRUE(game->achievementData->newMark);
  EXPECT_TRUE(header.markShown);
  AchievementUtil::SetProgress(Kind::Ability, 0);
  EXPECT_EQ(P(1001)->progress, 0);
  EXPECT_TRUE(P(1001)->achieved);
  AchievementUtil::SetProgress(Kind::Ability, 1);
  EXPECT_EQ(game->recordData->achievedNum, 1);
  // A kind without rows changes nothing.
  AchievementUtil::SetProgress(static_cast<Kind>(99), 5);
  AchievementUtil::AddProgress(Kind::None, 5);
  EXPECT_EQ(game->recordData->achievedNum, 1);
}

TEST_F(AchievementUtilTest, RankProgressFeedsOnlyTheFirstLevelOfThatRank) {
  game->currentDragon = DragonData::Create(static_cast<MasterEnum::DragonRace>(101), true);
  game->areanaData->GetOrAddBattle(static_cast<MasterEnum::Areana>(9))->cleared = true;
  game->areanaData->GetOrAddBattle(static_cast<MasterEnum::Areana>(10))->cleared = true;
  AchievementUtil::RankProgress(3);
  EXPECT_EQ(P(104)->progress, 2);
  EXPECT_FALSE(P(104)->achieved);  // rank A has three battles
  for (int other : {101, 102, 103, 105, 106, 107}) EXPECT_EQ(P(other)->progress, 0);
  game->championshipData->GetOrAddBattle(static_cast<MasterEnum::ChampionShip>(1))->cleared = true;
  AchievementUtil::RankProgress(6);
  EXPECT_EQ(P(107)->progress, 1);
}

TEST_F(AchievementUtilTest, EarlierRankClearCompletesOnlyWithinTheTurnLimit) {
  game->currentDragon = DragonData::Create(static_cast<MasterEnum::DragonRace>(101), true);
  game->currentDragon->__contractTurn = 30;
  AchievementUtil::EarlierRankClear(1);  // limit 20
  EXPECT_FALSE(P(1501)->achieved);
  AchievementUtil::EarlierRankClear(2);  // limit 30: the limit itself counts
  EXPECT_TRUE(P(1502)->achieved);
  EXPECT_EQ(P(1502)->progress, 30);
  EXPECT_FALSE(P(1503)->achieved);  // another rank
  game->currentDragon->__contractTurn = 45;
  AchievementUtil::EarlierRankClear(2);
  EXPECT_TRUE(P(1502)->achieved);
  EXPECT_EQ(game->recordData->achievedNum, 1);
}

}  // namespace
