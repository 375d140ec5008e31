/*
 * Sends a match result with the match id and turns the reply into a Response, which the
 * constructor's onSuccess handler stores.
 */
#include "pvp/APIFinishMatch.h"

#include "savedata/GameData.h"

namespace PvP {

// A negative index also gives 0.
int32_t APIFinishMatch::Response::GetRankupStar(int32_t at) const {
  if (at < 0 || static_cast<size_t>(at) >= rankupStarTable.size()) return 0;
  return rankupStarTable[static_cast<size_t>(at)];
}

PvPData::PostData APIFinishMatch::MakePostData() {
  PvPData::PostData fields = MakeBasicPostData();
  fields.emplace_back("result", std::to_string(static_cast<int32_t>(_matchResult)));
  // The record is not tested here because MakeBasicPostData has already thrown if there is none.
  fields.emplace_back("match_id", std::to_string(GameData::current()->pvpData->matchId));
  return fields;
}

APIFinishMatch::Response APIFinishMatch::ReadResponse(const Network::DataDict& body) {
  Response response;
  response.star = body.GetInt("star");
  response.starGet = body.GetInt("star_get");
  response.rank = body.GetInt("rank");
  response.bpGet = body.GetInt("bp_get");
  response.starAchieved = body.GetBool("star_achieved");
  // An absent table becomes an empty one, for which GetRankupStar returns 0 at any rank.
  response.rankupStarTable = body.GetIntArray("rankup_star_table").value_or(std::vector<int32_t>());
  response.conWin = body.GetInt("con_win");
  return response;
}

}  // namespace PvP
