#include "battle/HumanOperator.h"

namespace Battle {

int32_t HumanOperator::TakeSpecialInput() {
  const int32_t slot = _clickedSlot;
  _clickedSlot = -1;
  return slot;
}

void HumanOperator::TapSpecial(int32_t slot) {
  if (slot >= 0 && slot < 3) _clickedSlot = slot;
}

}  // namespace Battle
