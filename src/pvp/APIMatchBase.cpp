/*
 * Reads the opponent out of a match reply and keeps it in the visit's PvP state. A start drops the
 * previous team record, and a handled reply then fills id, rank and team through Keep.
 */
#include "pvp/APIMatchBase.h"

#include <algorithm>
#include <stdexcept>

namespace PvP {

APIMatchBase::Opponent::Opponent(const Network::DataDict& body) {
  userId = body.GetInt("id");
  // The rank indexes the rank titles: a value from outside is kept within the ranks.
  rank = static_cast<PvPRank>(std::clamp(body.GetInt("rank"), 0, static_cast<int32_t>(PvPRank::GC)));
  // A missing record becomes empty text, which CreateFromJson rejects by throwing.
  playerData = NetBattlePlayerData::CreateFromJson(body.GetString("player_data").value_or(""));
}

void APIMatchBase::OnStart() {
  State().opponent.reset();
}

PvPSystem::StateObject& APIMatchBase::State() {
  PvPSystem* system = PvPSystem::instance();
  if (!system || !system->state()) throw std::logic_error("a match request without a PvP state");
  return *system->state();
}

void APIMatchBase::Keep(const Opponent& opponent) {
  PvPSystem::StateObject& state = State();
  state.opponentUid = opponent.userId;
  state.opponentRank = opponent.rank;
  state.opponent = opponent.playerData;
}

}  // namespace PvP
