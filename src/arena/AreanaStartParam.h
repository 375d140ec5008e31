#pragma once
// The arena scene's start record, apart from the arena's screens so that a battle and the result scene
// can write it; the scene's controller names it Areana::AreanaCtrl::StartParam.
#include "engine/core/ProcessStatic.h"

namespace Areana {

class AreanaCtrlStartParam {
 public:
  // A result opened the championship or the ex-arena: the top screen tells of it.
  bool _unlockChampionship = false;
  bool _unlockExAreana = false;
  // Back from the battle-point lottery scene: its layer opens once.
  bool _backFromGacha = false;
  // Back from a PvP battle or its result: the PvP mode screen opens until the scene ends.
  bool _backFromPvP = false;

  void Clear() { *this = AreanaCtrlStartParam(); }

  static AreanaCtrlStartParam& instance() { return *_instance; }

 private:
  static eng::ProcessStatic<AreanaCtrlStartParam> _instance;
};

}  // namespace Areana
