/*
 * Posts the wanted user id, then reads the reply, logs it and keeps the opponent in the PvP state.
 * The reply is read first, so an unreadable team throws before the state is written.
 */
#include "pvp/APIQuickMatch.h"

#include "engine/core/Log.h"

namespace PvP {

std::string APIQuickMatch::ResponseBody::ToString() const {
  return "userId:" + std::to_string(userId) + ", playerData:" + playerData->ToString();
}

APIQuickMatch::APIQuickMatch(int32_t matchingUserId) : _matchingUserId(matchingUserId) {
  onSuccess.Add([this] { HandleResponse(); });
}

PvPData::PostData APIQuickMatch::MakePostData() {
  PvPData::PostData fields = MakeBasicPostData();
  fields.emplace_back("opponent", std::to_string(_matchingUserId));
  return fields;
}

void APIQuickMatch::HandleResponse() {
  const ResponseBody response(body());
  eng::Log::Info("quickmatch response: " + response.ToString());
  Keep(response);
}

}  // namespace PvP
