#pragma once
// The player's hand: a tap on a special button waits here until the fighter may act.
#include <cstdint>

#include "battle/IBattleOperator.h"

namespace Battle {

class HumanOperator final : public IBattleOperator {
 public:
  bool isHuman() const override { return true; }
  void Initialize(DragonCtrl* /*owner*/) override {}
  // The tapped slot (0 … 2) not yet taken, or -1; taking it clears it.
  int32_t TakeSpecialInput();
  // A slot outside 0 … 2 is ignored.
  void TapSpecial(int32_t slot);

 private:
  int32_t _clickedSlot = -1;
};

}  // namespace Battle
