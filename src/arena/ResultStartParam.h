#pragma once
// The result scene's start record: what a battle hands to the scene that shows its outcome. It lives
// with the rules, apart from the result scene's screens, so a battle can fill it without them.
#include <cstdint>
#include <memory>

#include "engine/core/ProcessStatic.h"
#include "foundation/MasterEnum/DragonRace.h"

namespace Result {

class MatchMasterWrapper;

class ResultCtrl {
 public:
  class StartParam {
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

    void Clear() { *this = StartParam(); }
  };

  static StartParam& startParam() { return *_startParam; }

 private:
  static eng::ProcessStatic<StartParam> _startParam;
};

}  // namespace Result
