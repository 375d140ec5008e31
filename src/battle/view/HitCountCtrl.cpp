/*
 * Shows a combo's hit count as text, skipping a count of one.
 */
#include "battle/view/HitCountCtrl.h"

#include <string>

namespace Battle {

void HitCountCtrl::Appear(int32_t count, int32_t /*totalDamage*/) {
  if (count == 1) return;
  Show(std::to_string(count), false);
}

}  // namespace Battle
