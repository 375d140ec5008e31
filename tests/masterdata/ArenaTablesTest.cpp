/*
 * Checks how the three kinds of match table group their rows and turn numbered reward columns into
 * lists. A shared builder makes the common match columns, and the arena, championship and ex-arena
 * builders add their own rewards and grouping column. After LoadTable and Preprocess, rows are
 * fetched by id, rank or category. The ex-arena rows also carry a weighted rate set, which is
 * tested for its total, for copying and for removal of entries.
 */
#include "MasterDataFixture.h"
#include "masterdata/Areana.h"
#include "masterdata/ChampionShip.h"
#include "masterdata/ExAreana.h"

namespace {
using namespace mdtest;
using MasterData::Areana;
using MasterData::ChampionShip;
using MasterData::ExAreana;

// The name of the grouping column is a parameter, because its value is what Preprocess later
// groups by.
json MatchRow(const char* groupColumn, int id, int group) {
  json r = {{"id_", id},          {"value_", 0},          {"name_", L("試合", "Bout")},
            {"person_", 20},      {groupColumn, group},   {"chara_", "npc"},
            {"rod_", 1},          {"rounds_", {1, 0, 2}}, {"HPAdjust_", 1.0},
            {"POWAdjust_", 1.1},  {"HITAdjust_", 1.2},    {"DEFAdjust_", 1.3},
            {"AVOAdjust_", 1.4},  {"SPDAdjust_", 1.5},    {"ABILvUpRate_", 0.1},
            {"SPLvUpRate_", 0.2}, {"winExp_", 10},        {"loseExp_", 2},
            {"help_", L("", "")}};
  return r;
}

json ArenaRow(int id, int rank) {
  json r = MatchRow("rank_", id, rank);
  r["rewardMoney_"] = 100;
  r["firstRwdMoney_"] = 500;
  for (int i = 1; i <= 10; ++i) {
    // Items run from 101 to 110 and their rates from 1 to 10, so a value tells which column it
    // came from.
    r["firstRwdItem" + std::to_string(i) + "_"] = 100 + i;
    r["firstRwdItemRate" + std::to_string(i) + "_"] = i;
  }
  return r;
}

json ChampionRow(int id, int category) {
  json r = ArenaRow(id, 0);
  // Swaps the grouping column: the rank inherited from the arena row goes out and the category
  // comes in.
  r.erase("rank_");
  r["category_"] = category;
  r["rewardItem_"] = 7;
  r["releaseVer_"] = 1;
  return r;
}

// Rates fill the slots from the first one on. The remaining slots of the twenty get item 0 and
// weight 0 but keep their item number. With {10, 20, 30}, slot 2 holds item 202, number 2 and
// weight 20, while slot 4 has item 0 and weight 0.
json ExRow(int id, int rank, const std::vector<int>& rates) {
  json r = MatchRow("rank_", id, rank);
  r["rewardItem_"] = 5;
  r["rewardItemNum_"] = 2;
  for (int i = 1; i <= 20; ++i) {
    size_t k = static_cast<size_t>(i - 1);
    r["firstRwdItem" + std::to_string(i) + "_"] = k < rates.size() ? 200 + i : 0;
    r["firstRwdItemNum" + std::to_string(i) + "_"] = i;
    r["firstRwdItemRate" + std::to_string(i) + "_"] = k < rates.size() ? rates[k] : 0;
  }
  r["fee_"] = 300;
  return r;
}

class ArenaTablesTest : public MasterDataTest {};

TEST_F(ArenaTablesTest, ArenaRowsGroupByRankWithTheirFirstRewardsInColumnOrder) {
  LoadTable<Areana>(json::array({ArenaRow(0, 0), ArenaRow(1, 0), ArenaRow(2, 1), ArenaRow(3, 0)}));
  Areana::Preprocess();
  // A second run must not add rows again, or rank 0 would count four.
  Areana::Preprocess();
  ASSERT_EQ(Areana::GetRankRecordNum(0), 2);  // the None row joins no rank
  EXPECT_EQ(Areana::SelectByRank(0)[0], Areana::Select(MasterEnum::Areana(1)));
  EXPECT_EQ(Areana::SelectByRank(0)[1], Areana::Select(MasterEnum::Areana(3)));
  EXPECT_EQ(Areana::GetRankRecordNum(1), 1);
  // A rank without rows is a normal query that gives a count of zero and an empty list.
  EXPECT_EQ(Areana::GetRankRecordNum(4), 0);
  EXPECT_TRUE(Areana::SelectByRank(4).empty());
  const Areana* row = Areana::Select(MasterEnum::Areana(2));
  ASSERT_EQ(row->_firstRewardItems().size(), 10u);
  EXPECT_EQ(row->_firstRewardItems()[9], MasterEnum::Item(110));
  EXPECT_EQ(row->_firstRewrdItemRates()[0], 1);
  EXPECT_EQ(row->_firstRewrdItemRates()[9], 10);
  // A zero in the middle of the rounds stays as None, so the later enemies keep their positions.
  EXPECT_EQ(row->rounds(),
            (std::vector<MasterEnum::Enemy>{MasterEnum::Enemy(1), MasterEnum::Enemy::None, MasterEnum::Enemy(2)}));
  // The None row was built with ten rewards like the others, yet its list stays empty because
  // Preprocess passes it over.
  EXPECT_TRUE(Areana::Select(MasterEnum::Areana::None)->_firstRewardItems().empty());
}

TEST_F(ArenaTablesTest, ChampionshipRowsGroupByCategoryEvenWithoutARaceCategory) {
  LoadTable<ChampionShip>(json::array({ChampionRow(0, 0), ChampionRow(1, 2), ChampionRow(2, 99), ChampionRow(3, 2)}));
  ChampionShip::Preprocess();
  EXPECT_EQ(ChampionShip::SelectByCategory(2).size(), 2u);
  EXPECT_EQ(ChampionShip::SelectByCategory(MasterEnum::DragonRaceCategory(2))[1]->id(), MasterEnum::ChampionShip(3));
  // Category 99 still gets its own group, since rows are grouped by the raw number. The lookup
  // takes either an int or the enum.
  EXPECT_EQ(ChampionShip::SelectByCategory(99).size(), 1u);
  EXPECT_TRUE(ChampionShip::SelectByCategory(5).empty());
  EXPECT_EQ(ChampionShip::Select(MasterEnum::ChampionShip(1))->_firstRewardItems().size(), 10u);
}

TEST_F(ArenaTablesTest, ExArenaRateSetsSumTheirWeightsAndCopiesNarrowIndependently) {
  LoadTable<ExAreana>(json::array({ExRow(0, 0, {}), ExRow(1, 1, {10, 20, 30}), ExRow(2, 1, {}), ExRow(3, 2, {5})}));
  ExAreana::Preprocess();
  EXPECT_EQ(ExAreana::GetRankRecordNum(1), 2);
  EXPECT_EQ(ExAreana::GetRankRecordNum(3), 0);
  const ExAreana::RateSet& own = ExAreana::Select(MasterEnum::ExAreana(1))->_rateSet();
  EXPECT_EQ(own.totalRate, 60);
  // All twenty slots are kept although three have an item, so an index in the set matches the
  // column number minus one until something is removed.
  ASSERT_EQ(own.firstRwdItems.size(), 20u);  // None candidates included
  EXPECT_EQ(own.mstItemsCache.size(), 20u);
  EXPECT_EQ(own.firstRwdItemNums[2], 3);
  EXPECT_EQ(ExAreana::Select(MasterEnum::ExAreana(2))->_rateSet().totalRate, 0);

  // Works on a copy, since the set returned by _rateSet() belongs to the table row and is checked
  // for changes at the end.
  ExAreana::RateSet copy(own);
  // Removing index 0 takes its weight off the total, 60 - 10 = 50, and moves the later entries
  // down in every list, so item 202 with weight 20 comes first.
  copy.RemoveAt(0);
  EXPECT_EQ(copy.totalRate, 50);
  EXPECT_EQ(copy.firstRwdItems.size(), 19u);
  EXPECT_EQ(copy.firstRwdItems[0], MasterEnum::Item(202));
  EXPECT_EQ(copy.firstRwdRates[0], 20);
  // Indexes outside the list are ignored. With 19 entries left the last valid index is 18, so 19
  // is the first one past the end.
  copy.RemoveAt(-1);
  copy.RemoveAt(19);
  EXPECT_EQ(copy.firstRwdItems.size(), 19u);
  EXPECT_EQ(own.totalRate, 60);
  EXPECT_EQ(own.firstRwdItems.size(), 20u);
}

TEST_F(ArenaTablesTest, WeightsBeyondThe32BitRangeAreClampedWithAWarning) {
  // The two weights sum to 4294967294, which doesn't fit in 32 signed bits. The total stops at
  // 2147483647 instead of wrapping to a negative number.
  LoadTable<ExAreana>(json::array({ExRow(1, 1, {2147483647, 2147483647})}));
  eng::LogCapture log;
  ExAreana::Preprocess();
  EXPECT_EQ(ExAreana::Select(MasterEnum::ExAreana(1))->_rateSet().totalRate, 2147483647);
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1);
}

}  // namespace
