#pragma once
// A side's hit counter during a combo: hidden for a single hit, slid in from the second, counting
// while the combo goes on, slid out when the combo timer runs out.
#include <cstdint>

#include "battle/view/ComboLabel.h"
#include "engine/core/ComponentType.h"

namespace Battle {

class HitCountCtrl : public ComboLabel {
  ENG_COMPONENT(Battle::HitCountCtrl)

 public:
  void Appear(int32_t count, int32_t totalDamage);
};

}  // namespace Battle
