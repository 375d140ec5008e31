/*
 * Takes the opponent and match id from a successful reply, then writes the id to the game record
 * and the opponent to the PvP state before saving.
 */
#include "pvp/APIRankMatch.h"

#include "engine/core/Log.h"
#include "savedata/GameData.h"

namespace PvP {

APIRankMatch::ResponseBody::ResponseBody(const Network::DataDict& body)
    : Opponent(body), matchId(body.GetInt("match_id")) {}

std::string APIRankMatch::ResponseBody::ToString() const {
  // The leading :: is needed because the member ToString hides the free function for ranks.
  return "userId:" + std::to_string(userId) + ", rank:" + ::ToString(rank) + ", matchId:" + std::to_string(matchId) +
         ", playerData:" + playerData->ToString();
}

APIRankMatch::APIRankMatch() {
  onSuccess.Add([this] { HandleResponse(); });
}

void APIRankMatch::HandleResponse() {
  const ResponseBody response(body());
  eng::Log::Info("rankmatch response: " + response.ToString());
  GameData::current()->pvpData->matchId = response.matchId;
  Keep(response);
  GameData::Save();
}

}  // namespace PvP
