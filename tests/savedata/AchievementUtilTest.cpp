#include <gtest/gtest.h>

#include "savedata/AchievementUtil.h"
#include "savedata/AchievementData.h"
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

}  // namespace
