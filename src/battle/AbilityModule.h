#pragma once
// One learned ability of a fighter in battle: its row, whether a one-time ability is still unused,
// and whether its banner is due at the next display step.
#include <cstdint>

#include "foundation/MasterEnum/Ability.h"
#include "foundation/MasterEnum/AbilityKind.h"

namespace MasterData {
class Ability;
}

namespace Battle {

class AbilityModule {
 public:
  void Initialize(const MasterData::Ability* row);

  const MasterData::Ability& abilityData() const { return *_abilityData; }
  MasterEnum::Ability ability() const;
  MasterEnum::AbilityKind kind() const;
  int32_t level() const;
  int32_t GetValueInt() const;
  float GetValuePercentage() const { return static_cast<float>(GetValueInt()) / 100.f; }

  void RequireDisplay() { displayRequest = true; }
  void ProccessedDisplayRequest() { displayRequest = false; }

  bool activatable = true;
  bool displayRequest = false;

 private:
  const MasterData::Ability* _abilityData = nullptr;
};

}  // namespace Battle
