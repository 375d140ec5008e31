/*
 * Checks which products the shop records of a sample game open, which of them count as new, and
 * how much food may still be used. The tests change the game's rods, skill level or dragon first
 * and then call the method that depends on them, so that order matters. Newness is kept twice, as
 * a flag per kind of product on the shop record and as a mark on each product, and the two are
 * checked separately because they can differ.
 */
#include <gtest/gtest.h>

#include "SampleGameFixture.h"
#include "masterdata/Item.h"
#include "savedata/BreederData.h"
#include "savedata/DPShopOpenData.h"
#include "savedata/FoodConsumeData.h"
#include "savedata/ShopOpenData.h"

namespace {

// Keeps the order of the list, so comparing the result also checks the order in which products
// were opened.
template <class List>
std::vector<int32_t> Ids(const List& list) {
  std::vector<int32_t> ids;
  for (const auto& p : list) ids.push_back(p->masterID);
  return ids;
}

template <class List>
bool AnyMarked(const List& list) {
  for (const auto& p : list) {
    if (p->newMark) return true;
  }
  return false;
}

class ShopOpenDataTest : public SampleGameFixture {};

TEST_F(ShopOpenDataTest, NewGameOpensTheFirstLevelUnmarked) {
  const auto& shop = *game->shopOpenData;
  EXPECT_EQ(Ids(shop.openedRodList), (std::vector<int32_t>{2}));
  EXPECT_EQ(Ids(shop.openedFoodList), (std::vector<int32_t>{1, 2, 3, 7, 10, 15, 16}));
  EXPECT_TRUE(shop.openedAbilityList.empty());
  EXPECT_FALSE(shop.existsAnyNewProduct() || AnyMarked(shop.openedRodList) || AnyMarked(shop.openedFoodList));

  const auto& dp = *game->dpShopOpenData;
  EXPECT_EQ(Ids(dp.openedAcceList), (std::vector<int32_t>{604}));  // 605 comes with a later release
  EXPECT_EQ(Ids(dp.openedContractList), (std::vector<int32_t>{704}));
  EXPECT_FALSE(dp.existsAnyNewProduct() || AnyMarked(dp.openedAcceList));
}

// Rod 3 is in the inventory before it opens, so neither its mark nor the shop's flag is set; rod 4
// is not owned and sets both.
TEST_F(ShopOpenDataTest, ARodAlreadyOwnedOpensUnmarked) {
  auto& shop = *game->shopOpenData;
  inventory->AddRod(static_cast<MasterEnum::Rod>(3));
  shop.OpenNewRod(3);
  EXPECT_FALSE(shop.openedRodList.back()->newMark);
  EXPECT_FALSE(shop.existsAnyNewRod);
  shop.OpenNewRod(4);
  EXPECT_TRUE(shop.openedRodList.back()->newMark);
  EXPECT_TRUE(shop.existsAnyNewRod);
  shop.RemoveRodNewMarks();
  EXPECT_FALSE(shop.existsAnyNewProduct());
  EXPECT_TRUE(shop.openedRodList.back()->newMark);  // the product keeps its own mark
}

TEST_F(ShopOpenDataTest, TheReleaseStepOpensOnlyOnce) {
  auto& shop = *game->shopOpenData;
  // The skill level decides what the release step may open, so it is raised first. The second call
  // then finds nothing left to open and returns false.
  game->breederData->skillLevelByID[MasterEnum::BSkillKind::BSkillKind_Shop] = 2;
  inventory->AddRod(static_cast<MasterEnum::Rod>(3));
  EXPECT_TRUE(shop.OpenNewItemWhenReleaseVerUp());
  EXPECT_EQ(Ids(shop.openedRodList), (std::vector<int32_t>{2, 3}));
  EXPECT_TRUE(shop.openedRodList.back()->newMark);  // owned or not
  EXPECT_TRUE(shop.IsFoodOpened(9));
  EXPECT_FALSE(shop.IsFoodOpened(6));
  EXPECT_FALSE(shop.OpenNewItemWhenReleaseVerUp());

  auto& dp = *game->dpShopOpenData;
  EXPECT_FALSE(dp.OpenNewItemWhenReleaseVerUp());
  // The new game already has its contracts, so the step had nothing to do; emptying the list gives
  // it something to open again, and only the contract flag is set.
  dp.openedContractList.clear();
  EXPECT_TRUE(dp.OpenNewItemWhenReleaseVerUp());
  EXPECT_TRUE(dp.existsAnyNewContract);
  EXPECT_FALSE(dp.existsAnyNewAcce);
}

TEST_F(ShopOpenDataTest, FoodLimitsFollowTheRankAndNeverGoNegative) {
  FoodConsumeData& food = *game->foodConsumeData;
  game->currentDragon = DragonData::Create(static_cast<MasterEnum::DragonRace>(101), true);
  food.Consume(*MasterData::Item::Select(static_cast<MasterEnum::Item>(7)), 4);  // unlimited food
  food.Consume(*MasterData::Item::Select(static_cast<MasterEnum::Item>(1)), 4);
  food.Consume(*MasterData::Item::Select(static_cast<MasterEnum::Item>(6)), 1);
  EXPECT_EQ(food.normal, 4);
  EXPECT_EQ(food.king, 1);
  // The 4 eaten leave 6 of a limit of 10; the unlimited food eaten before does not count. Kinds 0
  // and 4 lie outside 1 to 3 and give 0.
  EXPECT_EQ(food.GetUsableNum(1), 6);
  EXPECT_EQ(food.GetUsableNum(3), 0);
  EXPECT_EQ(food.GetUsableNum(0), 0);
  EXPECT_EQ(food.GetUsableNum(4), 0);
  game->currentDragon->rank = 20;  // past the last row: the last row
  EXPECT_EQ(food.GetUsableNum(2), 17);
  // 30 eaten against a limit of 17 would leave -13, which is held at 0.
  food.rare = 30;
  EXPECT_EQ(food.GetUsableNum(2), 0);
  food.Reset();
  EXPECT_EQ(food.normal + food.rare + food.king, 0);
}

}  // namespace
