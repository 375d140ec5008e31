#pragma once
// The player's hand: a tap on a special button goes to the fighter's specials as it arrives, which take
// it or drop it by the rule of that moment.
#include <cstdint>

#include "battle/IBattleOperator.h"

namespace Battle {

class HumanOperator final : public IBattleOperator {
 public:
  bool isHuman() const override { return true; }
  void Initialize(DragonCtrl* owner) override { _owner = owner; }
  // A slot outside 0 … 2 is ignored.
  void TapSpecial(int32_t slot);

 private:
  DragonCtrl* _owner = nullptr;
};

}  // namespace Battle
