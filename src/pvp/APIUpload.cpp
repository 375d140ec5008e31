/*
 * Sends the player's own team, built from the current PvP state, and takes the user id from the
 * reply. The state must be prepared before the request is built, or MakePostData throws.
 */
#include "pvp/APIUpload.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Log.h"
#include "foundation/NetUtil.h"
#include "pvp/PvPSystem.h"
#include "savedata/GameData.h"

namespace PvP {

APIUpload::APIUpload() {
  onSuccess.Add([this] { HandleResponse(); });
}

PvPData::PostData APIUpload::MakePostData() {
  PvPSystem* system = PvPSystem::instance();
  if (!system || !system->state()) throw std::logic_error("an upload without a PvP state");
  PvPData::PostData fields = MakeBasicPostData();
  fields.emplace_back("player_data",
                      Network::NetUtil::JsonSerialize(system->state()->CreateMyPlayerData()->ToDictionary()));
  return fields;
}

void APIUpload::HandleResponse() {
  const auto guid = body().GetString("guid");
  const int32_t id = body().GetInt("id");
  const auto game = GameData::current();
  // The id is taken while the saved uid is still 0; a later reply or another player's guid changes
  // nothing.
  if (!guid || *guid != game->uuid || game->pvpData->uid != 0) return;
  game->pvpData->uid = id;
  eng::Log::Info("APIUpload: Initialize uid: " + std::to_string(id));
  GameData::Save();
}

}  // namespace PvP
