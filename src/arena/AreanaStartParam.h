#pragma once
// The arena scene's start record, apart from the arena's screens so that a battle can write it.
#include "engine/core/ProcessStatic.h"

namespace Areana {

class AreanaCtrl {
 public:
  class StartParam {
   public:
    // Back from a PvP battle or its result: the PvP mode screen opens.
    bool _backFromPvP = false;
    // A result opened the championship or the ex-arena: the top screen tells of it.
    bool _unlockChampionship = false;
    bool _unlockExAreana = false;

    void Clear() { *this = StartParam(); }
  };

  static StartParam& startParam() { return *_startParam; }

 private:
  static eng::ProcessStatic<StartParam> _startParam;
};

}  // namespace Areana
