/*
 * Exercises the breeder's skills, experience, accessories and rod on a sample game. Each test sets
 * fields of the breeder directly, calls one of its methods and reads the result, often on other
 * parts of the same game: a developed shop skill changes the shop's product lists, a course skill
 * changes the adventure states, and the rod refers to an entry of the inventory. Refused calls are
 * checked through the captured log as well as the unchanged state.
 */
#include <gtest/gtest.h>

#include "SampleGameFixture.h"
#include "engine/core/Log.h"
#include "masterdata/Accessory.h"
#include "savedata/ADVOpenData.h"
#include "savedata/BreederData.h"
#include "savedata/ShopOpenData.h"

namespace {

using Kind = MasterEnum::BSkillKind;

// Keeps the order of the list, so the expected vectors below fix the order of the products as well
// as their ids.
std::vector<int32_t> Ids(const ShopOpenData::ProductList& list) {
  std::vector<int32_t> ids;
  for (const auto& p : list) ids.push_back(p->masterID);
  return ids;
}

class BreederDataTest : public SampleGameFixture {
 protected:
  BreederData& breeder() { return *game->breederData; }
};

TEST_F(BreederDataTest, NewGameLearnsExactlyTheFreeSkills) {
  EXPECT_EQ(breeder().level, 1);
  EXPECT_EQ(breeder().exp, 0);
  EXPECT_EQ(breeder().skillPoint, 0);
  EXPECT_EQ(breeder().equipRod, inventory->_rodList[0]);
  for (int pos = 0; pos < 3; ++pos) {
    EXPECT_EQ(breeder().GetEquipAcceData(Sex::Male, pos), nullptr);
    EXPECT_EQ(breeder().GetEquipAcceData(Sex::Female, pos), nullptr);
  }
  // Every kind of the sample table has a free first level, and no second level is free.
  EXPECT_EQ(breeder().skillLevelByID.size(), 15u);
  for (const auto& [kind, lv] : breeder().skillLevelByID) EXPECT_EQ(lv, 1) << static_cast<int>(kind);
  // The effect value is a whole percentage: 1 becomes 1 / 100 = 0.01 in the percent form.
  EXPECT_EQ(breeder().GetSkillEffValue(Kind::BSkillKind_Shop), 1);
  EXPECT_FLOAT_EQ(breeder().GetSkillEffValuePercent(Kind::BSkillKind_Shop), 0.01f);
}

TEST_F(BreederDataTest, ExperienceGauge) {
  // NextLevelNeedExp is what is still missing, not the full cost. With 60 gained and 60 missing
  // the level costs 120, so the rate is 60 / 120 = 0.5.
  breeder().exp = 60;
  EXPECT_EQ(breeder().NextLevelNeedExp(), 60);
  EXPECT_FLOAT_EQ(breeder().NextLevelNeedRate(), 0.5f);
  breeder().exp = 500;  // more than the next level needs
  EXPECT_FLOAT_EQ(breeder().NextLevelNeedRate(), 1.0f);
  // Level 10 is the last one: the need becomes -1 and the rate 0, even though exp still holds 500.
  breeder().level = 10;
  EXPECT_EQ(breeder().NextLevelNeedExp(), -1);
  EXPECT_FLOAT_EQ(breeder().NextLevelNeedRate(), 0.0f);
}

TEST_F(BreederDataTest, ShopLevelsOpenTheirProducts) {
  auto& shop = *game->shopOpenData;
  // A new game has 0 skill points and the level still rises, so DevelopSkill does not itself
  // require the points to be there.
  breeder().DevelopSkill(Kind::BSkillKind_Shop);  // 1 -> 2
  EXPECT_EQ(Ids(shop.openedRodList), (std::vector<int32_t>{2, 3}));
  // Ids 4, 5, 8, 9 and 14 stand behind 16, so sorting the opened products by id would fail here.
  EXPECT_EQ(Ids(shop.openedFoodList), (std::vector<int32_t>{1, 2, 3, 7, 10, 15, 16, 4, 5, 8, 9, 14}));
  EXPECT_EQ(Ids(shop.openedAbilityList), (std::vector<int32_t>{2011, 2021, 2061, 2221, 2241}));
  EXPECT_TRUE(shop.existsAnyNewRod && shop.existsAnyNewFood && shop.existsAnyNewAbility);
  EXPECT_FALSE(shop.existsAnyNewSpecial);

  breeder().DevelopSkill(Kind::BSkillKind_Shop);  // 2 -> 3: no rod of level 3 in the sample
  EXPECT_EQ(Ids(shop.openedRodList).size(), 2u);
  EXPECT_EQ(Ids(shop.openedFoodList).back(), 13);
  EXPECT_EQ(Ids(shop.openedSpecialList), (std::vector<int32_t>{1111, 1211, 1311, 1611, 1711}));
  EXPECT_EQ(breeder().GetSkillLevel(Kind::BSkillKind_Shop), 3);
}

TEST_F(BreederDataTest, ResetGivesBackThePointsOfEveryLevel) {
  breeder().ResetSkill();
  EXPECT_EQ(breeder().skillPoint, 0);

  breeder().level = 3;
  breeder().DevelopSkill(Kind::BSkillKind_ADVDest);  // opens the level-2 courses
  breeder().DevelopSkill(Kind::BSkillKind_Shop);
  EXPECT_EQ(game->advOpenData->statusOfADVs[static_cast<MasterEnum::ADV>(2)], ADVOpenData::Status::OpenEffect);
  // Set by hand, so the false expected at the end can only come from the reset.
  game->autoBattle = true;
  breeder().ResetSkill();
  EXPECT_EQ(breeder().skillPoint, 2);  // levels 1 and 2
  EXPECT_EQ(breeder().GetSkillLevel(Kind::BSkillKind_Shop), 1);
  EXPECT_EQ(breeder().GetSkillLevel(Kind::BSkillKind_ADVDest), 1);
  // The reset also takes back what the skills had opened: the course is closed again and rod 3
  // leaves the shop.
  EXPECT_EQ(game->advOpenData->statusOfADVs[static_cast<MasterEnum::ADV>(2)], ADVOpenData::Status::Unopen);
  EXPECT_EQ(Ids(game->shopOpenData->openedRodList), (std::vector<int32_t>{2}));
  EXPECT_FALSE(game->autoBattle);
}

TEST_F(BreederDataTest, ShopRefundOfTheOldLevels) {
  eng::LogCapture capture;
  // Writes the level straight into the map, without DevelopSkill. The refund is worked out from
  // the level alone: 7 points for level 4, added to the 1 already held.
  breeder().skillLevelByID[Kind::BSkillKind_Shop] = 4;
  breeder().skillPoint = 1;
  breeder().ResetShopSkillForUpdateOver_v120();
  EXPECT_EQ(breeder().skillPoint, 8);  // 0 + 1 + 2 + 4 back
  EXPECT_EQ(capture.Count("ResetShopSkillForUpdateOver_v120: ConsumeSP:7, SP:8"), 1);
  EXPECT_EQ(breeder().GetSkillLevel(Kind::BSkillKind_Shop), 1);  // the free first level again
}

TEST_F(BreederDataTest, PointsLightTheMarkOnlyWhenTheyPayALevel) {
  breeder().skillPoint = 1;
  // The mark is a stored flag. After skillPoint is assigned directly it has to be updated by this
  // call before it is read.
  breeder().UpdateSkillPointConsumable();
  EXPECT_FALSE(breeder().skillPointConsumable);
  breeder().skillPoint = 2;
  breeder().UpdateSkillPointConsumable();
  EXPECT_TRUE(breeder().skillPointConsumable);
  // Taking 5 from the 2 points held stops at 0 instead of going to -3.
  breeder().ConsumeSkillPoint(5);
  EXPECT_EQ(breeder().skillPoint, 0);
}

TEST_F(BreederDataTest, AccessoriesAndRods) {
  const auto* row = MasterData::Accessory::Select(static_cast<MasterEnum::Accessory>(1));
  ASSERT_NE(row, nullptr);
  breeder().EquipAcceGirl(row->id(), 2);
  EXPECT_TRUE(breeder().IsEquipedAcce(Sex::Female, row->id()));
  EXPECT_EQ(breeder().GetEquipAcce(2), MasterEnum::Accessory{});  // the boy is the current look
  breeder().sex = Sex::Female;
  EXPECT_EQ(breeder().GetEquipAcce(2), row->id());
  // Slots are printed in order 0 to 2, so accessory 1 in slot 2 appears last.
  EXPECT_EQ(breeder().ToStringEquipedAcces(), "Boy:None, None, None | Girl:None, None, 1");
  breeder().SetEquipAcce(Sex::Female, 2, MasterData::Accessory::Select(MasterEnum::Accessory{}));
  EXPECT_EQ(breeder().GetEquipAcceData(Sex::Female, 2), nullptr);
  breeder().EquipAcceBoy(static_cast<MasterEnum::Accessory>(99), 0);  // no such row: empty
  EXPECT_EQ(breeder().boyEquipAcces[0], MasterEnum::Accessory{});

  inventory->AddRod(static_cast<MasterEnum::Rod>(3));
  breeder().EquipRod(inventory->_rodList[1]);
  EXPECT_EQ(breeder().equipRodIndex, 1);
  eng::LogCapture capture;
  // This rod was created without being added to the inventory. EquipRod looks for it in the rod
  // list, logs the failure and leaves the earlier index 1 in place.
  breeder().EquipRod(Inventory::CreateRod(static_cast<MasterEnum::Rod>(2)));
  EXPECT_EQ(capture.Count("EquipRod failed. rodData not found in rodList: "), 1);
  EXPECT_EQ(breeder().equipRodIndex, 1);
}

TEST_F(BreederDataTest, LoadRepairsWhatTheTableNoLongerHas) {
  breeder().level = 40;
  // The inventory has no rod at index 7, so loading falls back to its first rod.
  breeder().equipRodIndex = 7;
  // Only two entries, the second without a row. Loading keeps accessory 1, empties the unknown one
  // and fills the list up to three slots.
  breeder().boyEquipAcces = {static_cast<MasterEnum::Accessory>(1), static_cast<MasterEnum::Accessory>(98)};
  breeder().OnLoad(*inventory);
  EXPECT_EQ(breeder().level, 10);
  EXPECT_EQ(breeder().equipRod, inventory->_rodList[0]);
  EXPECT_NE(breeder().GetEquipAcceData(Sex::Male, 0), nullptr);
  EXPECT_EQ(breeder().boyEquipAcces,
            (std::vector<MasterEnum::Accessory>{static_cast<MasterEnum::Accessory>(1), MasterEnum::Accessory{},
                                                MasterEnum::Accessory{}}));
}

}  // namespace
