#pragma once
// The result scene's start record: what a battle hands to the scene that shows its outcome. It lives
// with the rules, apart from the result scene's screens, so a battle can fill it without them; the
// scene's controller names it Result::ResultCtrl::StartParam.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/ProcessStatic.h"
#include "foundation/MasterEnum/Ability.h"
#include "foundation/MasterEnum/DragonRace.h"
#include "foundation/MasterEnum/Item.h"
#include "foundation/MasterEnum/Special.h"

namespace Result {

class MatchMasterWrapper;

class ResultCtrlStartParam {
 public:
  // The match fought; none after a PvP battle.
  std::shared_ptr<MatchMasterWrapper> _mstWrapper;
  // None shows the current dragon's race.
  MasterEnum::DragonRace _dragonRace = MasterEnum::DragonRace::None;
  int32_t _treasureNum = 0;
  bool _pendant = false;
  bool _won = false;
  bool _fromPvP = false;
  bool _pvpMemberDragon = false;
  // What the determination found, for the result screens.
  MasterEnum::Special _levelupSpecial = MasterEnum::Special::None;
  MasterEnum::Ability _levelupAbility = MasterEnum::Ability::None;
  bool _rankup = false;
  bool _firstClear = false;
  // An arena rank, or an ex-arena rank after an ex-arena battle.
  int32_t _rankupRank = 0;
  bool _medalGetRankSS1 = false;
  bool _medalGetRankSS5 = false;
  bool _medalGetRankSS12 = false;
  bool _medalGetRankSS24 = false;
  bool _medalGetRankSSAll = false;
  bool _medalCompleteChampionship = false;
  bool _medalTotalWin1000 = false;
  bool _medalChampionTurn30 = false;
  MasterEnum::Item _exAreanaRewardItem = MasterEnum::Item::None;
  int32_t _exAreanaRewardItemNum = 0;

  void Clear() { *this = ResultCtrlStartParam(); }
  // The start log's form.
  std::string ToString() const;

  static ResultCtrlStartParam& instance() { return *_instance; }
  // HP, POW, HIT, DEF, AVO, SPD.
  using GrowStatusValues = std::optional<std::array<int32_t, 6>>;
  // The status growth the status screen shows and applies; none before a result.
  static GrowStatusValues& growStatusValues() { return *_growStatusValues; }
  // The outcome of the last result, set when the result scene leaves.
  static bool& isLastResultWon() { return *_isLastResultWon; }

 private:
  static eng::ProcessStatic<ResultCtrlStartParam> _instance;
  static eng::ProcessStatic<GrowStatusValues> _growStatusValues;
  static eng::ProcessStatic<bool> _isLastResultWon;
};

}  // namespace Result
