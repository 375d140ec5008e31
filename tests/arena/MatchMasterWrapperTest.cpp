// The four match views: what each pays on a first and a later win, a first reward drawn beyond the
// rates, gold as a first reward, and the achievements a win feeds.
#include <gtest/gtest.h>

#include "arena/AreanaMatchMasterWrapper.h"
#include "arena/ChampionMatchMasterWrapper.h"
#include "arena/EventMatchMasterWrapper.h"
#include "arena/ExAreanaMatchMasterWrapper.h"
#include "savedata/AchievementData.h"
#include "savedata/SampleGameFixture.h"
#include "savedata/TableOverlay.h"

namespace {

using Item = MasterEnum::Item;

// Puts a fresh dragon and 1000 money in place, so an expected balance reads as 1000 plus what the
// match paid. Table overlays live in the shared asset store and must be cleared after a test, or
// the next one would read changed rows.
class MatchMasterWrapperTest : public SampleGameFixture {
 protected:
  void SetUp() override {
    SampleGameFixture::SetUp();
    game->currentDragon = DragonData::Create(static_cast<MasterEnum::DragonRace>(101), true);
    game->__money = 1000;
  }
  void TearDown() override {
    eng::AssetStore::instance().ClearOverlays();
    SampleGameFixture::TearDown();
  }
  int32_t Progress(int id) {
    return game->achievementData->GetProgress(static_cast<MasterEnum::Achievement>(id))->progress;
  }
  static Item I(int id) { return static_cast<Item>(id); }
};

TEST_F(MatchMasterWrapperTest, AnArenaMatchPaysItsFirstRewardOnceThenItsNormalReward) {
  const auto& row = *MasterData::Areana::Select(static_cast<MasterEnum::Areana>(1));
  Result::AreanaMatchMasterWrapper match(row);
  EXPECT_TRUE(match.isAreana());
  EXPECT_FALSE(match.isExAreana());
  // The index counts from zero into the row's first-reward candidates, so 1 picks the second, here
  // one piece of item 2.
  game->areanaData->GetOrAddBattle(row.id())->firstRwdItemIndex = 1;
  EXPECT_EQ(match.firstRwdItem(), I(2));
  EXPECT_EQ(match.firstRwdItemNum(), 1);
  EXPECT_EQ(match.rank(), AreanaRank::D);
  EXPECT_EQ(match.GetAdjustValues()[0], row.HPAdjust());

  bool firstClear = false;
  // The flag is an output and starts as the opposite of the expected answer, so the call has to
  // write it. This win also marks the battle cleared, which sends the next call down the normal
  // reward.
  match.ApplyClearRewards(firstClear);
  EXPECT_TRUE(firstClear);
  EXPECT_TRUE(match.IsCleared());
  EXPECT_EQ(game->GetMoney(), 1000 + row.firstRwdMoney());
  EXPECT_EQ(game->currentDragon->prize, row.firstRwdMoney());
  EXPECT_EQ(inventory->GetItemNum(I(2)), 1);
  EXPECT_EQ(Progress(801), 1);  // one win
  // Achievement 901 follows the dragon's prize, while 801 and 802 count wins.
  EXPECT_EQ(Progress(901), row.firstRwdMoney());
  EXPECT_EQ(Progress(101), 1);  // rank D: one of its two battles cleared

  match.ApplyClearRewards(firstClear);
  EXPECT_FALSE(firstClear);
  // The balance holds both payments, the first-clear money from before and the normal reward,
  // while the count of item 2 stays at one.
  EXPECT_EQ(game->GetMoney(), 1000 + row.firstRwdMoney() + row.rewardMoney());
  EXPECT_EQ(inventory->GetItemNum(I(2)), 1);
  EXPECT_EQ(Progress(802), 2);
}

TEST_F(MatchMasterWrapperTest, AFirstRewardDrawnBeyondTheRatesPaysTheFirstItem) {
  const auto& row = *MasterData::Areana::Select(static_cast<MasterEnum::Areana>(3));
  Result::AreanaMatchMasterWrapper match(row);
  // Past the end reads the last of the ten.
  game->areanaData->GetOrAddBattle(row.id())->firstRwdItemIndex = 25;
  EXPECT_EQ(match.firstRwdItem(), row._firstRewardItems().back());

  // Minus one is a draw that hit no candidate. The check against None matters: without it an empty
  // first candidate would let the comparison pass with no item at all.
  game->areanaData->GetOrAddBattle(row.id())->firstRwdItemIndex = -1;
  const Item first = row._firstRewardItems().front();
  ASSERT_NE(first, Item::None);
  EXPECT_EQ(match.firstRwdItem(), first);
  EXPECT_EQ(match.firstRwdItemNum(), 1);
  bool firstClear = false;
  match.ApplyClearRewards(firstClear);
  EXPECT_TRUE(firstClear);
  EXPECT_EQ(game->GetMoney(), 1000 + row.firstRwdMoney());
  EXPECT_EQ(inventory->GetItemNum(first), 1);
}

TEST_F(MatchMasterWrapperTest, AChampionshipMatchOnceClearedPaysMoneyAndOneItem) {
  const auto& row = *MasterData::ChampionShip::Select(static_cast<MasterEnum::ChampionShip>(1));
  Result::ChampionMatchMasterWrapper match(row);
  EXPECT_EQ(match.rank(), AreanaRank::AC);
  game->championshipData->GetOrAddBattle(row.id())->firstRwdItemIndex = -1;
  EXPECT_EQ(match.firstRwdItem(), row._firstRewardItems().front());
  EXPECT_EQ(match.firstRwdItemNum(), 1);
  // Marking the battle cleared by hand reaches the later-win branch without a first payment, so
  // the balance is 1000 plus the normal reward alone.
  match.SetCleared();
  bool firstClear = true;
  match.ApplyClearRewards(firstClear);
  EXPECT_FALSE(firstClear);
  EXPECT_EQ(game->GetMoney(), 1000 + row.rewardMoney());
  EXPECT_EQ(inventory->GetItemNum(row.rewardItem()), 1);
  EXPECT_EQ(Progress(107), 1);  // the championship category of the dragon's race
}

TEST_F(MatchMasterWrapperTest, AnExArenaMatchPaysItsDrawnItemsAndGoldCountsAsPrize) {
  // Match 1's first candidate becomes 300 gold.
  OverlayTable<MasterData::ExAreana>([](nlohmann::json& rows) {
    for (auto& r : rows) {
      if (r["id_"] != 1) continue;
      r["firstRwdItem1_"] = 501;
      r["firstRwdItemNum1_"] = 300;
    }
  });
  // Selected after the overlay, so the view reads the edited row. Its separate first-clear money
  // is 0 and the 300 arrives through the drawn item: 1000 + 300 = 1300, with the prize rising by
  // the same 300.
  const auto& row = *MasterData::ExAreana::Select(static_cast<MasterEnum::ExAreana>(1));
  Result::ExAreanaMatchMasterWrapper match(row);
  game->exAreanaData->GetOrAddBattle(row.id())->firstRwdItemIndex = 0;
  EXPECT_EQ(match.firstRwdMoney(), 0);
  EXPECT_EQ(match.fee(), row.fee());
  bool firstClear = false;
  match.ApplyClearRewards(firstClear);
  EXPECT_TRUE(firstClear);
  EXPECT_EQ(game->GetMoney(), 1300);
  EXPECT_EQ(game->currentDragon->prize, 300);
  EXPECT_EQ(Progress(101), 0);  // the ex-arena reports no rank progress

  // The same -1 that falls back to the first candidate in the arena and the championship gives
  // None and a count of 0 here. The second win then adds the row's reward items and leaves the
  // money at 1300.
  game->exAreanaData->GetOrAddBattle(row.id())->firstRwdItemIndex = -1;
  EXPECT_EQ(match.firstRwdItem(), Item::None);
  EXPECT_EQ(match.firstRwdItemNum(), 0);
  match.ApplyClearRewards(firstClear);
  EXPECT_FALSE(firstClear);
  EXPECT_EQ(game->GetMoney(), 1300);
  EXPECT_EQ(inventory->GetItemNum(row.rewardItem()), row.rewardItemNum());
}

TEST_F(MatchMasterWrapperTest, AnEventBattleCountsEveryWinAsAFirstClearAndPaysNothing) {
  const auto& row = MasterData::EventBattle::recoards().at(1);
  Result::EventMatchMasterWrapper match(row);
  EXPECT_TRUE(match.isEvent());
  EXPECT_EQ(match.GetAdjustValues(), (std::array<float, 6>{}));
  EXPECT_EQ(match.rank(), AreanaRank::D);
  // A prize set beforehand shows that the match does not add to it and that 901 is still reported
  // from it.
  game->currentDragon->prize = 70;
  // The clear is not remembered, so the second pass is a first clear again and 802 goes from 1 to
  // 2.
  for (int i = 1; i <= 2; ++i) {
    bool firstClear = false;
    match.ApplyClearRewards(firstClear);
    EXPECT_TRUE(firstClear);
    EXPECT_FALSE(match.IsCleared());
    EXPECT_EQ(Progress(802), i);
  }
  EXPECT_EQ(game->GetMoney(), 1000);
  EXPECT_EQ(game->currentDragon->prize, 70);
  EXPECT_EQ(Progress(901), 70);
}

}  // namespace
