/*
 * Picks the dialog text for a failed request by testing the specific causes first. What remains
 * gets the general text, with the request's error representation filled in.
 */
#include "pvp/MatchingMessage.h"

#include "engine/sys/Format.h"
#include "foundation/LTX.h"
#include "pvp/APIBase.h"

namespace PvP {

using Network::ResponseCode;

std::string MatchingMessage::ForUpload(const APIBase& api) {
  if (api.isMaintenance()) return LTX::Areana_PvP_Matching_Maintenance();
  if (api.responseCode() == ResponseCode::RESP_ERR_BAN_USER) return LTX::Areana_PvP_Matching_BanUser();
  return eng::sys::Format(LTX::Areana_PvP_Matching_FailedUpload(), api.errorRepresentation());
}

std::string MatchingMessage::ForMatch(const APIBase& api) {
  // Rank and quick matching have separate codes for an outdated app but share one text. An HTTP or
  // network failure without one of the listed codes ends in the default.
  switch (api.responseCode()) {
    case ResponseCode::RESP_ERR_RANKMATCH_MATCHING_REQUIRE_APP_UPDATE:
    case ResponseCode::RESP_ERR_QUICK_MATCHING_RQUIRE_APP_UPDATE: return LTX::Areana_PvP_Matching_RequireUpdateApp();
    case ResponseCode::RESP_ERR_QUICK_MATCHING_OPPUSER_NOT_FOUND: return LTX::Areana_PvP_Matching_OpponentNotFound();
    default: return eng::sys::Format(LTX::Areana_PvP_Matching_FailedMatchingOpponent(), api.errorRepresentation());
  }
}

}  // namespace PvP
