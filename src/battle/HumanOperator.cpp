/*
 * Hands a tap to the owner's specials; before an owner is set, taps are dropped.
 */
#include "battle/HumanOperator.h"

#include "battle/DragonCtrl.h"
#include "battle/SpecialCtrl.h"

namespace Battle {

void HumanOperator::TapSpecial(int32_t slot) {
  if (_owner != nullptr) _owner->specialCtrl().OnClickButton(slot);
}

}  // namespace Battle
