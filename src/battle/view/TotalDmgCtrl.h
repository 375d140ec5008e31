#pragma once
// A side's total-damage label, shown when a combo of more than one hit ends; a second total while the
// first is shown only changes the number.
#include <cstdint>

#include "battle/view/ComboLabel.h"
#include "engine/core/ComponentType.h"

namespace Battle {

class TotalDmgCtrl : public ComboLabel {
  ENG_COMPONENT(Battle::TotalDmgCtrl)

 public:
  void Appear(int32_t totalDamage);
};

}  // namespace Battle
