/*
 * Binds a module to its master-data row and reads the id, kind, level and effect value through
 * that pointer, so Initialize must run with a non-null row before any getter.
 */
#include "battle/AbilityModule.h"

#include "masterdata/Ability.h"

namespace Battle {

void AbilityModule::Initialize(const MasterData::Ability* row) {
  _abilityData = row;
  activatable = true;
  displayRequest = false;
}

MasterEnum::Ability AbilityModule::ability() const {
  return _abilityData->id();
}

MasterEnum::AbilityKind AbilityModule::kind() const {
  return _abilityData->kind();
}

int32_t AbilityModule::level() const {
  return _abilityData->level();
}

int32_t AbilityModule::GetValueInt() const {
  return _abilityData->effValue();
}

}  // namespace Battle
