/*
 * Brings the saved PvP record in line with the server and derives what the result screen shows.
 * ApplyFinish yields the change that PanelOf reads, and TakeRankRewards works on the record's
 * updated rank. The text helpers depend on their arguments alone.
 */
#include "pvp/RankMatchReport.h"

#include "engine/sys/Format.h"
#include "foundation/AppConst.h"
#include "foundation/LTX.h"
#include "pvp/PvPRank.h"

namespace PvP {

RankMatchReport::Change RankMatchReport::ApplyFinish(PvPData& pvp, const APIFinishMatch::Response& reply) {
  Change change;
  // The old standing must be copied before the reply overwrites it, as the rank comparison and the
  // old track length depend on it.
  change.oldRank = pvp.rank;
  change.oldStar = pvp.star;
  // Battle points arrive as a gain and are added; star, rank and streak are absolute values.
  pvp.totalBp += reply.bpGet;
  pvp.star = reply.star;
  pvp.rank = reply.rank;
  pvp.conWin = reply.conWin;
  pvp.matchId = 0;
  pvp.lastMatchResult = false;
  pvp.isSavedBattleResult = false;
  change.rankUp = change.oldRank < pvp.rank;
  change.rankDown = pvp.rank < change.oldRank;
  change.oldMaxStar = reply.GetRankupStar(change.oldRank);
  change.newMaxStar = reply.GetRankupStar(pvp.rank);
  return change;
}

int64_t RankMatchReport::ApplyServerState(PvPData& pvp, const ServerState& state) {
  // The difference is negative when the server holds fewer points than the record did.
  const int64_t oldBp = pvp.totalBp;
  pvp.rank = state.rank;
  pvp.star = state.star;
  pvp.conWin = state.conWin;
  pvp.totalBp = state.totalBp;
  pvp.matchId = state.matchId;
  return pvp.totalBp - oldBp;
}

std::vector<RankMatchReport::Reward> RankMatchReport::TakeRankRewards(PvPData& pvp, int32_t star, int32_t maxStar) {
  constexpr int32_t top = static_cast<int32_t>(PvPRank::GC);
  std::vector<Reward> due;
  // nextRewardRank is the lowest rank not yet paid. At 1 with rank 3, ranks 1 and 2 are paid,
  // their texts naming ranks 2 and 3. It does not fall with the rank, so climbing back pays
  // nothing twice.
  if (pvp.nextRewardRank < pvp.rank) {
    for (int32_t r = pvp.nextRewardRank; r < pvp.rank; ++r)
      due.push_back({r, eng::sys::Format(LTX::BattleResult_PvPReward_Text(), RankTitle(r + 1))});
    pvp.nextRewardRank = pvp.rank;
  }
  // Tested after the update above, so reaching the top with a full track can pay both kinds at
  // once. Moving past top then closes this branch.
  if (pvp.rank == top && pvp.nextRewardRank == top && star == maxStar) {
    due.push_back({top, eng::sys::Format(LTX::BattleResult_PvPReward_TextGC(), RankTitle(pvp.rank))});
    pvp.nextRewardRank = top + 1;
  }
  return due;
}

RankMatchReport::StarPanel RankMatchReport::PanelOf(const APIFinishMatch::Response& reply, const Change& change) {
  if (reply.starGet > 0) return change.rankUp ? StarPanel::RankUp : StarPanel::Get;
  return change.rankDown ? StarPanel::RankDown : StarPanel::Lose;
}

std::string RankMatchReport::GetText(int32_t oldStar, int32_t newStar, int32_t getStar, int32_t maxStar, int32_t conWin,
                                     bool canRankUp) {
  std::string text = conWin < 2 ? eng::sys::Format(LTX::BattleResult_PvPStar_Text1_Get1(), getStar)
                                : eng::sys::Format(LTX::BattleResult_PvPStar_Text1_Get2(), conWin, getStar);
  if (newStar == maxStar) {
    // Going from 4 to 5 of 5 stars without a rank-up in reach adds no remark; staying at 5 adds
    // the full-star one.
    if (canRankUp)
      text += LTX::BattleResult_PvPStar_Text1_PreRankUp();
    else if (newStar == oldStar)
      text += LTX::BattleResult_PvPStar_Text1_FullStar();
  }
  return text;
}

std::string RankMatchReport::LoseText(int32_t oldStar, int32_t newStar, int32_t loseStar, bool canRankDown) {
  std::string text = eng::sys::Format(LTX::BattleResult_PvPStar_Text1_Lose(), loseStar);
  // Mirrors GetText at the empty end: a fall from 1 to 0 without a possible rank-down adds
  // nothing.
  if (newStar == 0) {
    if (canRankDown)
      text += LTX::BattleResult_PvPStar_Text1_PreRankDown();
    else if (oldStar == 0)
      text += LTX::BattleResult_PvPStar_Text1_ZeroStar();
  }
  return text;
}

std::string RankMatchReport::RankTitle(int32_t rank) {
  const auto& titles = AppConst::AreanaRankTitle();
  if (rank < 0 || static_cast<size_t>(rank) >= titles.size()) return std::to_string(rank);
  return titles[static_cast<size_t>(rank)];
}

}  // namespace PvP
