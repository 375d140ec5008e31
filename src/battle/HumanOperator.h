#pragma once
// The player's hand: a tap on a special button waits here until the fighter may act.
#include <cstdint>

#include "battle/IBattleOperator.h"

namespace Battle {

class HumanOperator final : public IBattleOperator {
 public:
  void Initialize(DragonCtrl* owner) override { _owner = owner; }
  int32_t TakeSpecialInput() override;
  // A slot outside 0 … 2 is ignored.
  void TapSpecial(int32_t slot);

 private:
  DragonCtrl* _owner = nullptr;
  int32_t _clickedSlot = -1;
};

}  // namespace Battle
