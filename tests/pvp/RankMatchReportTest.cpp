// The rank match's report on the PvP record: the answer taken in and the open match closed, the
// server's state taken as it is, each rank reward paid once, and the star panel's remarks.
#include <gtest/gtest.h>

#include "engine/sys/Format.h"
#include "foundation/AppConst.h"
#include "foundation/LTX.h"
#include "pvp/RankMatchReport.h"
#include "savedata/SampleGameFixture.h"

namespace {

using PvP::RankMatchReport;
using Reply = PvP::APIFinishMatch::Response;

class RankMatchReportTest : public SampleGameFixture {};

// The change returned by ApplyFinish keeps the old rank and star, because the record itself is
// overwritten in the same call. PanelOf needs both the change and the reply to choose a panel.
TEST_F(RankMatchReportTest, AnAnsweredReportClosesTheMatchAndMeasuresBothTracks) {
  PvPData pvp;
  pvp.rank = 1;
  pvp.star = 3;
  pvp.totalBp = 40;
  pvp.matchId = 17;
  pvp.lastMatchResult = true;
  pvp.isSavedBattleResult = true;
  Reply reply;
  reply.star = 0;
  reply.starGet = 1;
  reply.rank = 2;
  reply.bpGet = 25;
  reply.conWin = 4;
  reply.rankupStarTable = {3, 4};  // shorter than rank B's place
  const auto change = RankMatchReport::ApplyFinish(pvp, reply);
  EXPECT_EQ(change.oldRank, 1);
  EXPECT_EQ(change.oldStar, 3);
  EXPECT_TRUE(change.rankUp);
  EXPECT_FALSE(change.rankDown);
  // The table is indexed by rank: old rank 1 gives 4, while new rank 2 lies past its two entries
  // and gives 0 instead of reading beyond the end.
  EXPECT_EQ(change.oldMaxStar, 4);
  EXPECT_EQ(change.newMaxStar, 0);
  EXPECT_EQ(RankMatchReport::PanelOf(reply, change), RankMatchReport::StarPanel::RankUp);
  EXPECT_EQ(pvp.rank, 2);
  EXPECT_EQ(pvp.star, 0);
  EXPECT_EQ(pvp.conWin, 4);
  // The points of the match are added to the total, 40 + 25 = 65, whereas rank, star and streak
  // are replaced by the reply's values.
  EXPECT_EQ(pvp.totalBp, 65);
  EXPECT_EQ(pvp.matchId, 0);
  EXPECT_FALSE(pvp.lastMatchResult);
  EXPECT_FALSE(pvp.isSavedBattleResult);

  // From here each ApplyFinish starts from the rank the one before left behind, so the order of
  // these steps matters. The record stands at rank 2 and the reply says 2, which makes this a
  // plain loss.
  reply.starGet = -1;
  reply.rank = 2;
  EXPECT_EQ(RankMatchReport::PanelOf(reply, RankMatchReport::ApplyFinish(pvp, reply)),
            RankMatchReport::StarPanel::Lose);
  // Now the rank falls from 2 to 1, and the panel for the lower rank takes precedence over the one
  // for a lost star.
  reply.rank = 1;
  EXPECT_EQ(RankMatchReport::PanelOf(reply, RankMatchReport::ApplyFinish(pvp, reply)),
            RankMatchReport::StarPanel::RankDown);
  // The rank stays at 1 this time, so a positive star count gives the ordinary panel.
  reply.starGet = 2;
  EXPECT_EQ(RankMatchReport::PanelOf(reply, RankMatchReport::ApplyFinish(pvp, reply)), RankMatchReport::StarPanel::Get);
}

// The server's total replaces the local one, and the return value is the difference: 160 - 100 =
// 60. Points already spent are kept on this side, so 160 - 30 = 130 are left to use. Unlike
// ApplyFinish, this call leaves the last match's outcome alone.
TEST_F(RankMatchReportTest, TheServersStateIsTakenAsItIsAndTheOutcomeKept) {
  PvPData pvp;
  pvp.totalBp = 100;
  pvp.consumedBp = 30;
  pvp.matchId = 0;
  pvp.lastMatchResult = true;
  const int64_t gained = RankMatchReport::ApplyServerState(pvp, {3, 2, 1, 160, 0});
  EXPECT_EQ(gained, 60);
  EXPECT_EQ(pvp.rank, 3);
  EXPECT_EQ(pvp.star, 2);
  EXPECT_EQ(pvp.conWin, 1);
  EXPECT_EQ(pvp.battlePoint(), 130);
  EXPECT_TRUE(pvp.lastMatchResult);
}

// nextRewardRank is the first rank whose reward hasn't been paid. Rewards are due for the ranks
// from there up to the one below the current rank. The top rank 7 has none above it, so its own
// reward is due when its track is full. From 6 to a full 7, rows 6 and 7 are paid and the next is
// 8. After a fall the value stays, so climbing back pays nothing twice.
TEST_F(RankMatchReportTest, EachRankRewardIsDueOnceInRankOrder) {
  const auto& titles = AppConst::AreanaRankTitle();
  struct Case {
    int32_t nextRewardRank, rank, star, maxStar;
    std::vector<int32_t> paid;
    int32_t nextAfter;
  } cases[] = {
      {1, 2, 0, 4, {1}, 2},     // C to B pays row C
      {0, 2, 0, 4, {0, 1}, 2},  // a jump of two ranks pays both
      {2, 2, 4, 4, {}, 2},      // a full track below the top pays nothing
      {7, 7, 5, 5, {7}, 8},     // the top track full: its reward, once
      {8, 7, 5, 5, {}, 8},      //   and never again
      {7, 7, 4, 5, {}, 7},      // the top track not yet full
      {6, 7, 5, 5, {6, 7}, 8},  // reaching the top with a full track
      {3, 1, 0, 3, {}, 3},      // after a rank-down nothing is due again
  };
  for (const Case& c : cases) {
    PvPData pvp;
    pvp.nextRewardRank = c.nextRewardRank;
    pvp.rank = c.rank;
    const auto rewards = RankMatchReport::TakeRankRewards(pvp, c.star, c.maxStar);
    std::vector<int32_t> paid;
    for (const auto& reward : rewards) paid.push_back(reward.rank);
    EXPECT_EQ(paid, c.paid) << c.nextRewardRank << " -> " << c.rank;
    EXPECT_EQ(pvp.nextRewardRank, c.nextAfter) << c.nextRewardRank << " -> " << c.rank;
  }
  PvPData pvp;
  // Row 1 is paid for leaving rank 1, but its message names the rank reached, so the title is the
  // one of rank 2.
  pvp.nextRewardRank = 1;
  pvp.rank = 2;
  EXPECT_EQ(RankMatchReport::TakeRankRewards(pvp, 0, 3)[0].message,
            eng::sys::Format(LTX::BattleResult_PvPReward_Text(), titles[2]));
  // The top reward has a text of its own and names rank 7 itself, as there is no higher rank to
  // announce.
  pvp.rank = pvp.nextRewardRank = 7;
  EXPECT_EQ(RankMatchReport::TakeRankRewards(pvp, 3, 3)[0].message,
            eng::sys::Format(LTX::BattleResult_PvPReward_TextGC(), titles[7]));
}

// The calls show the roles of the arguments: old star, new star, stars won, track length, streak,
// and whether the rank can go up. A streak of three is named in the text, a streak of one isn't.
TEST_F(RankMatchReportTest, TheStarPanelsRemarks) {
  using eng::sys::Format;
  EXPECT_EQ(RankMatchReport::GetText(1, 2, 1, 5, 3, true), Format(LTX::BattleResult_PvPStar_Text1_Get2(), 3, 1));
  EXPECT_EQ(RankMatchReport::GetText(1, 2, 1, 5, 1, true), Format(LTX::BattleResult_PvPStar_Text1_Get1(), 1));
  EXPECT_EQ(RankMatchReport::GetText(4, 5, 1, 5, 1, true),
            Format(LTX::BattleResult_PvPStar_Text1_Get1(), 1) + LTX::BattleResult_PvPStar_Text1_PreRankUp());
  // The track was full before this win, which gives the remark about a full track. In the next
  // call the win has only just filled it from 4 to 5, so there is no remark.
  EXPECT_EQ(RankMatchReport::GetText(5, 5, 1, 5, 1, false),
            Format(LTX::BattleResult_PvPStar_Text1_Get1(), 1) + LTX::BattleResult_PvPStar_Text1_FullStar());
  EXPECT_EQ(RankMatchReport::GetText(4, 5, 1, 5, 1, false), Format(LTX::BattleResult_PvPStar_Text1_Get1(), 1));
  EXPECT_EQ(RankMatchReport::LoseText(0, 0, 1, false),
            Format(LTX::BattleResult_PvPStar_Text1_Lose(), 1) + LTX::BattleResult_PvPStar_Text1_ZeroStar());
  // The warning about falling needs both a star count that has just reached 0 and the flag that
  // the rank can drop. The two calls after this one each lack one of them.
  EXPECT_EQ(RankMatchReport::LoseText(1, 0, 1, true),
            Format(LTX::BattleResult_PvPStar_Text1_Lose(), 1) + LTX::BattleResult_PvPStar_Text1_PreRankDown());
  EXPECT_EQ(RankMatchReport::LoseText(1, 0, 1, false), Format(LTX::BattleResult_PvPStar_Text1_Lose(), 1));
  EXPECT_EQ(RankMatchReport::LoseText(3, 2, 1, true), Format(LTX::BattleResult_PvPStar_Text1_Lose(), 1));
}

}  // namespace
