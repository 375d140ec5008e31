/*
 * Tests the PvP prize draw by replacing the master data's prize group for rank 0 with a small
 * known one. UseGroup writes that group, Lottery draws from it and adds the prizes to the
 * inventory, and Buy charges battle points for the draws. The group table is static and shared
 * with the code under test, so a prize removed during one Lottery call is still gone in the next,
 * until the group is written again.
 */
#include <gtest/gtest.h>

#include "SampleGameFixture.h"
#include "app/FooterUICtrl.h"
#include "engine/random/Random.h"
#include "foundation/VarietyParam.h"
#include "masterdata/Item.h"
#include "masterdata/PvPReward.h"
#include "pvp/PvPPrizeAward.h"

namespace {
using MasterData::PvPReward;
using Category = MasterEnum::ItemCategory;

class PvPRewardLotteryTest : public SampleGameFixture {
 protected:
  // The first prize row whose item has this category.
  static const PvPReward* PrizeOf(Category category) {
    for (const PvPReward& row : PvPReward::recoards()) {
      if (row._mstItem() != nullptr && row._mstItem()->category() == category) return &row;
    }
    return nullptr;
  }
  static const PvPReward* PlainPrize() {
    for (const PvPReward& row : PvPReward::recoards()) {
      const auto* item = row._mstItem();
      if (item != nullptr && item->category() != Category::ItemCategory_Contract &&
          item->category() != Category::ItemCategory_Accessory && item->id() != MasterEnum::Item::Item_0501) {
        return &row;
      }
    }
    return nullptr;
  }
  // Rank 0 holds just these prizes, each of weight 100.
  static void UseGroup(std::initializer_list<const PvPReward*> prizes) {
    // totalRate has to equal the sum of rateArray, so both grow together: two prizes give {100,
    // 100} and 200, which is an even chance.
    PvPReward::Group group;
    for (const PvPReward* p : prizes) {
      group.records.push_back(p);
      group.rateArray.push_back(100);
      group.totalRate += 100;
    }
    PvPReward::_groupArray()[0] = group;
  }
};

TEST_F(PvPRewardLotteryTest, AnAccessoryIsDrawnOnceAndStaysOutUntilTheNextPreprocess) {
  const PvPReward* accessory = PrizeOf(Category::ItemCategory_Accessory);
  const PvPReward* food = PlainPrize();
  ASSERT_NE(accessory, nullptr);
  ASSERT_NE(food, nullptr);
  UseGroup({accessory, food});
  const auto accessoryItem = accessory->_mstItem()->id();

  int accessories = 0;
  // Twenty seeds with three draws each make up to 60 draws from one group that is not reset in
  // between, so the accessory counts once in the whole loop, not once per seed.
  for (int seed = 1; seed <= 20; ++seed) {
    eng::Random::InitState(seed);
    for (const PvPReward* prize : PvPPrizeAward::Lottery(0, 3)) accessories += prize == accessory ? 1 : 0;
  }
  EXPECT_EQ(accessories, 1);
  EXPECT_EQ(PvPReward::_groupArray()[0]->records.size(), 1u);
  EXPECT_EQ(inventory->GetItemNum(accessoryItem), accessories);
  EXPECT_FALSE(*FooterUICtrl::muteMoneyCountUpSE);

  // A held accessory is taken out before the first draw; one that is not held comes back.
  MasterData::MasterDataExtension::Preprocess();
  UseGroup({accessory, food});
  PvPReward::_groupArray()[0]->CheckRemoveCandidates(PvPPrizeAward{});
  EXPECT_EQ(PvPReward::_groupArray()[0]->records.size(), 1u);
  // The loop above left one accessory in the inventory; taking it away makes the count 0, so the
  // refilled group keeps both prizes.
  inventory->AddItem(accessoryItem, -1);
  UseGroup({accessory, food});
  PvPReward::_groupArray()[0]->CheckRemoveCandidates(PvPPrizeAward{});
  EXPECT_EQ(PvPReward::_groupArray()[0]->records.size(), 2u);
}

TEST_F(PvPRewardLotteryTest, NothingToDrawGivesNoPrizeAndAddsNothing) {
  const PvPReward* food = PlainPrize();
  ASSERT_NE(food, nullptr);
  UseGroup({food});
  // The prize stays in the group but has no weight, so the draw finds nothing to pick.
  PvPReward::_groupArray()[0]->rateArray = {0};
  PvPReward::_groupArray()[0]->totalRate = 0;
  const int before = inventory->GetItemNum(food->_mstItem()->id());
  EXPECT_TRUE(PvPPrizeAward::Lottery(0, 3).empty());
  EXPECT_EQ(inventory->GetItemNum(food->_mstItem()->id()), before);
  // Ranks just below and just above the table give an empty result too.
  EXPECT_TRUE(PvPPrizeAward::Lottery(-1, 3).empty());
  EXPECT_TRUE(PvPPrizeAward::Lottery(PvPReward::kGroupNum, 3).empty());
}

TEST_F(PvPRewardLotteryTest, TheLotteryIsPaidBeforeItDrawsAndRefusedWithTooFewPoints) {
  const PvPReward* food = PlainPrize();
  ASSERT_NE(food, nullptr);
  UseGroup({food});
  const int32_t price = VarietyParam::instance().GachaConsumeBP;
  ASSERT_GT(price, 0);
  // One point short of ten draws: at a price of 5 the balance is 49, ten draws are refused, and
  // one draw then leaves 44, which is 9 * 5 - 1.
  game->pvpData->totalBp = 10 * price - 1;
  EXPECT_EQ(PvPPrizeAward::Buy(10), std::nullopt);
  EXPECT_EQ(game->pvpData->battlePoint(), 10 * price - 1);

  const int before = inventory->GetItemNum(food->item());
  const auto prizes = PvPPrizeAward::Buy(1);
  ASSERT_TRUE(prizes.has_value());
  EXPECT_EQ(*prizes, std::vector<const PvPReward*>{food});
  EXPECT_EQ(game->pvpData->battlePoint(), 9 * price - 1);
  EXPECT_EQ(inventory->GetItemNum(food->item()), before + food->itemNum());
}
}  // namespace
