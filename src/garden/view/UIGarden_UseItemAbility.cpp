/*
 * Ties the generic skill-book screen to abilities by supplying the held ability to compare with
 * the book, the panel that teaches it and the refusal text.
 */
#include "garden/view/UIGarden_UseItemAbility.h"

#include "foundation/LTX.h"
#include "garden/view/GrowUPUIRoot.h"
#include "masterdata/Ability.h"
#include "savedata/DragonData.h"
#include "savedata/GameData.h"

const MasterData::Ability* SkillBookRows<MasterData::Ability>::HeldOfKind(const MasterData::Ability& taught) {
  auto game = GameData::current();
  if (game == nullptr || game->currentDragon == nullptr) return nullptr;
  // The match goes by kind alone and leaves the comparison of levels to the caller; null slots and
  // slots without data are passed over.
  for (const auto& slot : game->currentDragon->abilities) {
    const MasterData::Ability* held = slot != nullptr ? slot->data : nullptr;
    if (held != nullptr && held->kind() == taught.kind()) return held;
  }
  return nullptr;
}

UIModule_LearningAbility& SkillBookRows<MasterData::Ability>::Panel(GrowUPUIRoot& host) {
  return host.uiAbility();
}

std::string SkillBookRows<MasterData::Ability>::RefuseText() {
  return LTX::Garden_UseItemAbilityRefuse();
}
