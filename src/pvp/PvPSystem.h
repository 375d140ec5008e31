#pragma once
// The PvP state of one visit to the PvP screens (match type, the team while it is edited, the opponent
// the server sent), and the rules by which the saved team order and rod are kept.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ComponentType.h"
#include "foundation/SingletoneBehaviour.h"
#include "pvp/NetBattlePlayerData.h"
#include "pvp/PvPRank.h"
#include "savedata/PvPMember.h"

namespace PvP {

class PvPSystem : public SingletoneBehaviour<PvPSystem> {
  ENG_COMPONENT(PvP::PvPSystem)

 public:
  enum class MatchType : int32_t { None = 0, RankMatch = 1, QuickMatch = 2 };
  // The values of the finish report's "result".
  enum class MatchResult : int32_t { None = 0, Win = 1, Lose = 2 };
  using Team = std::vector<std::shared_ptr<PvPMember::DragonInfo>>;

  class StateObject {
   public:
    static constexpr int32_t TeamSize = 3;

    MatchType matchType = MatchType::None;
    MatchResult matchResult = MatchResult::None;
    Team myDragons;
    int32_t opponentUid = 0;
    PvPRank opponentRank = PvPRank::D;
    std::shared_ptr<NetBattlePlayerData> opponent;
    int32_t quickMatchTargetUid = 0;  // 0: any opponent

    bool isRankMatch() const { return matchType == MatchType::RankMatch; }
    bool isQuickMatch() const { return matchType == MatchType::QuickMatch; }
    // Three places from the saved team order; a race without a remembered dragon, or a place past
    // the order's end, is empty; race 0 is the current dragon.
    static Team MakeMyDragons();
    // Shares the team, the rod and the accessories with the game record.
    std::shared_ptr<NetBattlePlayerData> CreateMyPlayerData() const;
  };

  // None before the mode screen first opens and again once the arena's top screen opens.
  const std::shared_ptr<StateObject>& state() const { return _state; }
  void PrepareState();
  void CleanupState();
  void SetMatchType(MatchType type);
  Team MakeMyDragonsArray() const;
  // Keeps the team and saves its order and the rod's position in the inventory.
  void UpdateMyDragons(const Team& team, const std::shared_ptr<Inventory::Rod>& rod);

 private:
  std::shared_ptr<StateObject> _state;
};

}  // namespace PvP
