#pragma once
// The arena's rules apart from its screens: which layer a start opens, which top-screen entries show,
// the matches an enemy screen lists, and the battle start record of a chosen match.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "arena/AreanaStartParam.h"
#include "foundation/MasterEnum/Enemy.h"

class GameData;
namespace Result {
class MatchMasterWrapper;
}

namespace Areana {

class AreanaRule {
 public:
  // The kinds of match list an enemy screen shows.
  enum class ListKind { Areana, Championship, ExAreana };

  // One listed match, its cleared state read once when the list is made.
  struct BattleInfo {
    std::shared_ptr<Result::MatchMasterWrapper> _mstWrapper;
    bool _cleared = false;
  };

  struct TopButtons {
    bool areana = false;
    bool championship = false;
    bool pvp = false;
    bool exAreana = false;
  };

  // The layer a start opens when no episode plays; clears the lottery flag it used. Empty when the
  // contract has no turn left (the garden comes instead).
  static std::string FirstLayer(const GameData& game, AreanaCtrlStartParam& param);
  static TopButtons ShownButtons(GameData& game);
  static bool AutoBattleShown(const GameData& game);

  // Reading the cleared state creates the entries of matches never met.
  static std::vector<BattleInfo> ListMatches(GameData& game, ListKind kind, int32_t rank);
  static int32_t ClearedNum(GameData& game, ListKind kind, int32_t rank);
  static int32_t PageNum(int32_t matches, int32_t perPage);
  // The enemies a row's round text counts: those before the first empty entry.
  static int32_t RoundNum(const std::vector<MasterEnum::Enemy>& rounds);

  // The battle start record for the match, from its cleared state: the player from the game record,
  // the match's breeder, rod and every enemy at its own position.
  static void FillBattleStart(const std::shared_ptr<Result::MatchMasterWrapper>& match);
};

}  // namespace Areana
