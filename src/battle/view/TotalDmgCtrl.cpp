/*
 * Builds the two-line total label, where 250 damage reads as -250.
 */
#include "battle/view/TotalDmgCtrl.h"

#include "engine/sys/Format.h"

namespace Battle {

void TotalDmgCtrl::Appear(int32_t totalDamage) {
  Show(eng::sys::Format("<size=30>TOTAL</size>\n-{0}", totalDamage), true);
}

}  // namespace Battle
