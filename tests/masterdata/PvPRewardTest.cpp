/*
 * Checks how PvPReward::Preprocess sorts loaded prize rows into the per-rank groups of
 * _groupArray, and that each new run rebuilds those groups from the table.
 */
#include "MasterDataFixture.h"
#include "masterdata/PvPReward.h"

namespace {
using namespace mdtest;
using MasterData::PvPReward;

json PrizeRow(int id, int rank, int rate) {
  return {{"id_", id},         {"value_", 0},   {"rank_", rank},   {"rate_", rate},
          {"item_", 100 + id}, {"itemNum_", 1}, {"releaseVer_", 1}};
}

class PvPRewardTest : public MasterDataTest {};

TEST_F(PvPRewardTest, PrizesGroupByRankAndARankOutsideTheGroupsIsReportedEachTime) {
  // Rank 0 gets rows 1 and 3, so its total is 10 + 20 = 30. Rank 7 gets row 2 alone, and rank 8
  // lies just past the last group.
  LoadTable<PvPReward>(json::array(
      {PrizeRow(0, 0, 50), PrizeRow(1, 0, 10), PrizeRow(2, 7, 30), PrizeRow(3, 0, 20), PrizeRow(4, 8, 99)}));
  // A fresh capture counts one pass only, so a repeated run must report again without doubling the
  // totals.
  for (int pass = 0; pass < 2; ++pass) {
    eng::LogCapture log;
    PvPReward::Preprocess();
    EXPECT_EQ(log.Count("PvPRewardマスターに予期しないgroupが設定されています。 id:PvPReward_0004, group:8"), 1);
    auto& groups = PvPReward::_groupArray();
    ASSERT_TRUE(groups[0].has_value());
    EXPECT_EQ(groups[0]->totalRate, 30);  // the None row joins no group
    EXPECT_EQ(groups[0]->rateArray, (std::vector<int32_t>{10, 20}));
    EXPECT_EQ(groups[7]->records[0]->id(), MasterEnum::PvPReward(2));
    EXPECT_FALSE(groups[3].has_value());
  }
}

TEST_F(PvPRewardTest, RemovalsLastUntilTheNextPreprocess) {
  LoadTable<PvPReward>(json::array({PrizeRow(1, 2, 10), PrizeRow(2, 2, 30)}));
  PvPReward::Preprocess();
  PvPReward::Group& group = *PvPReward::_groupArray()[2];
  // Removing index 0 takes its rate along: 40 - 10 = 30. Index 4 is out of range and must change
  // nothing.
  group.Remove(0);
  group.Remove(4);
  EXPECT_EQ(PvPReward::_groupArray()[2]->totalRate, 30);
  ASSERT_EQ(PvPReward::_groupArray()[2]->records.size(), 1u);
  EXPECT_EQ(PvPReward::_groupArray()[2]->records[0]->id(), MasterEnum::PvPReward(2));
  PvPReward::Preprocess();
  EXPECT_EQ(PvPReward::_groupArray()[2]->totalRate, 40);
  EXPECT_EQ(PvPReward::_groupArray()[2]->records.size(), 2u);
}

}  // namespace
