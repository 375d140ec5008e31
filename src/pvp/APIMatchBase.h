#pragma once
// The two match requests: each clears the opponent before it is built, and each reply names the
// opponent, its rank and its team record.
#include <memory>
#include <string>

#include "pvp/APIBase.h"
#include "pvp/NetBattlePlayerData.h"
#include "pvp/PvPRank.h"
#include "pvp/PvPSystem.h"

namespace PvP {

class APIMatchBase : public APIBase {
 public:
  // What both replies hold; reading it throws when the team record cannot be read.
  struct Opponent {
    int32_t userId = 0;
    PvPRank rank = PvPRank::D;
    std::shared_ptr<NetBattlePlayerData> playerData;

    explicit Opponent(const Network::DataDict& body);
  };

 protected:
  void OnStart() override;
  // The visit's state; throws while there is none.
  static PvPSystem::StateObject& State();
  // Stores the opponent in the visit's state.
  static void Keep(const Opponent& opponent);
};

}  // namespace PvP
