#pragma once
// Who fires a fighter's specials: a person's taps or the AI.
#include <cstdint>

namespace Battle {

class DragonCtrl;

class IBattleOperator {
 public:
  virtual ~IBattleOperator() = default;
  virtual void Initialize(DragonCtrl* owner) = 0;
  // The special slot (0 … 2) to fire now, or -1; asked once per fighter tick while the fighter may act.
  virtual int32_t TakeSpecialInput() = 0;
};

}  // namespace Battle
