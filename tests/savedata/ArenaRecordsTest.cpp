// The arena, championship and ex-arena progress records: a new game's shape and its save, entries
// made on reads, first-reward draws (with draws beyond the rates and excluded rewards), and the
// reset of a new contract.
#include <gtest/gtest.h>

#include <set>

#include "engine/random/Random.h"
#include "savedata/SampleGameFixture.h"
#include "savedata/TableOverlay.h"

namespace {

using Rank = AreanaRank;

class ArenaRecordsTest : public SampleGameFixture {
 protected:
  void TearDown() override {
    eng::AssetStore::instance().ClearOverlays();
    SampleGameFixture::TearDown();
  }

  static MasterEnum::Areana A(int id) { return static_cast<MasterEnum::Areana>(id); }
  static MasterEnum::ExAreana X(int id) { return static_cast<MasterEnum::ExAreana>(id); }
  static MasterEnum::ChampionShip C(int id) { return static_cast<MasterEnum::ChampionShip>(id); }
};

TEST_F(ArenaRecordsTest, ANewGameHoldsSixRanksOfEachArenaAndReadsThemBack) {
  ASSERT_EQ(game->areanaData->ranks.size(), 6u);
  ASSERT_EQ(game->exAreanaData->ranks.size(), 6u);
  for (int r = 0; r < 6; ++r) {
    EXPECT_EQ(game->areanaData->ranks[r]->opened, r == 0);
    EXPECT_FALSE(game->exAreanaData->IsOpened(static_cast<ExAreanaRank>(r)));
  }
  EXPECT_TRUE(game->championshipData->_categoryByRaceCategory.empty());
  // The ex-arena's first rewards are drawn for every match.
  EXPECT_EQ(game->exAreanaData->ranks[1]->battleList.size(), 2u);
  std::vector<int32_t> drawn;
  for (const auto& rank : game->exAreanaData->ranks)
    for (const auto& b : rank->battleList) drawn.push_back(b->firstRwdItemIndex);

  GameData::Save();
  NewStore().LoadGameDataStep();
  const auto loaded = GameData::current();
  ASSERT_NE(loaded, game);
  ASSERT_EQ(loaded->areanaData->ranks.size(), 6u);
  EXPECT_TRUE(loaded->areanaData->ranks[0]->opened);
  std::vector<int32_t> read;
  for (const auto& rank : loaded->exAreanaData->ranks)
    for (const auto& b : rank->battleList) read.push_back(b->firstRwdItemIndex);
  EXPECT_EQ(read, drawn);
}

TEST_F(ArenaRecordsTest, ADamagedRecordIsMadeToHoldSixRanks) {
  game->areanaData->ranks.resize(2);
  game->areanaData->ranks[1] = nullptr;
  game->exAreanaData->ranks.resize(9);
  game->areanaData->OnLoad();
  game->exAreanaData->OnLoad();
  EXPECT_EQ(game->areanaData->ranks.size(), 6u);
  EXPECT_NE(game->areanaData->ranks[1], nullptr);
  EXPECT_EQ(game->exAreanaData->ranks.size(), 6u);
  EXPECT_FALSE(game->areanaData->IsBattleCleared(A(999)));  // no row: an entry of no rank
}

TEST_F(ArenaRecordsTest, ReadingAMatchMakesItsEntryButAllClearMakesNone) {
  AreanaData& arena = *game->areanaData;
  EXPECT_FALSE(arena.IsRankAllClear(0));
  EXPECT_TRUE(arena.ranks[0]->battleList.empty());
  EXPECT_FALSE(arena.IsBattleCleared(A(1)));
  ASSERT_EQ(arena.ranks[0]->battleList.size(), 1u);
  arena.GetOrAddBattle(A(1))->cleared = true;
  arena.GetOrAddBattle(A(2))->cleared = true;
  EXPECT_TRUE(arena.IsRankAllClear(0));
  EXPECT_EQ(arena.GetClearedBattleNum(0), 2);
  EXPECT_EQ(arena.ranks[1]->battleList.size(), 0u);
  EXPECT_FALSE(arena.IsRankAllClear(1));

  ChampionshipData& champ = *game->championshipData;
  const auto category = static_cast<MasterEnum::DragonRaceCategory>(1);
  EXPECT_FALSE(champ.IsCategoryAllClear(category));
  EXPECT_TRUE(champ._categoryByRaceCategory.empty());
  champ.GetOrAddBattle(C(1))->cleared = true;
  champ.GetOrAddBattle(C(2))->cleared = true;
  EXPECT_TRUE(champ.IsCategoryAllClear(category));
  EXPECT_EQ(champ.GetCategory(category)->GetClearedBattleNum(), 2);
}

TEST_F(ArenaRecordsTest, FirstRewardDrawsBeyondTheRatesStoreMinusOne) {
  // Rows 1 and 2 of rank D only share 40 of the hundred.
  OverlayTable<MasterData::Areana>([](nlohmann::json& rows) {
    for (auto& row : rows) {
      if (row["id_"] == 1 || row["id_"] == 2) {
        row["firstRwdItemRate1_"] = 20;
        row["firstRwdItemRate2_"] = 20;
        row["firstRwdItemRate3_"] = 0;
      }
    }
  });
  std::set<int32_t> seen;
  for (int32_t seed = 0; seed < 40; ++seed) {
    eng::Random::InitState(seed);
    game->areanaData->ResetFirstRewardItemIndex();
    seen.insert(game->areanaData->GetOrAddBattle(A(1))->firstRwdItemIndex);
    // Every match of every rank is drawn, within its rates.
    const int32_t rank4 = game->areanaData->GetOrAddBattle(A(12))->firstRwdItemIndex;
    EXPECT_GE(rank4, 0);
    EXPECT_LE(rank4, 3);
  }
  EXPECT_EQ(seen, (std::set<int32_t>{-1, 0, 1}));
  // The same seed draws the same.
  eng::Random::InitState(7);
  game->areanaData->ResetFirstRewardItemIndex();
  const int32_t first = game->areanaData->GetOrAddBattle(A(5))->firstRwdItemIndex;
  eng::Random::InitState(7);
  game->areanaData->ResetFirstRewardItemIndex();
  EXPECT_EQ(game->areanaData->GetOrAddBattle(A(5))->firstRwdItemIndex, first);
}

TEST_F(ArenaRecordsTest, TheExArenaLeavesOutRewardsThePlayerCannotReceive) {
  // Match 1: a held accessory (601) and empty entries; match 2: the held accessory in all twenty.
  OverlayTable<MasterData::ExAreana>([](nlohmann::json& rows) {
    for (auto& row : rows) {
      if (row["id_"] != 1 && row["id_"] != 2) continue;
      for (int i = 1; i <= 20; ++i) {
        row["firstRwdItem" + std::to_string(i) + "_"] = row["id_"] == 2 ? 601 : 0;
        row["firstRwdItemRate" + std::to_string(i) + "_"] = 0;
      }
      row["firstRwdItem1_"] = 601;
      row["firstRwdItemRate1_"] = 50;
      if (row["id_"] == 1) row["firstRwdItemRate2_"] = 50;
    }
  });
  inventory->AddItem(static_cast<MasterEnum::Item>(601), 1);
  inventory->AddItem(static_cast<MasterEnum::Item>(701), 1);
  ExAreanaData& ex = *game->exAreanaData;
  for (int32_t seed = 0; seed < 30; ++seed) {
    eng::Random::InitState(seed);
    ex.GetOrAddBattle(X(2))->firstRwdItemIndex = 7;
    ex.GetOrAddBattle(X(5))->firstRwdItemIndex = 19;
    ex.ResetFirstRewardItemIndex(ExAreanaRank::S);
    EXPECT_EQ(ex.GetOrAddBattle(X(5))->firstRwdItemIndex, 19);  // rank A: below the redraw
    ex.ResetFirstRewardItemIndex(ExAreanaRank::C);
    EXPECT_GE(ex.GetOrAddBattle(X(1))->firstRwdItemIndex, 1);  // only the empty entries are left
    EXPECT_EQ(ex.GetOrAddBattle(X(2))->firstRwdItemIndex, 7);  // nothing left: the old draw stays
    // Match 6 (rank A) offers the held 601 and 701 first: neither is ever drawn.
    EXPECT_GE(ex.GetOrAddBattle(X(6))->firstRwdItemIndex, 2);
  }
}

TEST_F(ArenaRecordsTest, ANewContractKeepsTheEverCompleteStateAndTheExArena) {
  const auto category = game->championshipData->GetCategory(static_cast<MasterEnum::DragonRaceCategory>(1));
  category->opened = category->complete = category->everCompleteStat = true;
  game->championshipData->GetOrAddBattle(C(1))->cleared = true;
  game->areanaData->ranks[2]->opened = true;
  game->areanaData->GetOrAddBattle(A(1))->cleared = true;
  game->exAreanaData->SetOpen(ExAreanaRank::D);
  game->ResetAreanaData();
  EXPECT_FALSE(category->opened);
  EXPECT_FALSE(category->complete);
  EXPECT_TRUE(category->battleList.empty());
  EXPECT_TRUE(game->championshipData->IsCompleteInAnyOneOfCategories());
  EXPECT_TRUE(game->areanaData->ranks[0]->opened);
  EXPECT_FALSE(game->areanaData->ranks[2]->opened);
  EXPECT_EQ(game->areanaData->GetClearedBattleNum(0), 0);
  EXPECT_FALSE(game->areanaData->newOpened);
  EXPECT_TRUE(game->exAreanaData->IsOpened(ExAreanaRank::D));
}

}  // namespace
