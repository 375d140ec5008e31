/*
 * Supplies the special-move side of the skill-book screen: the held special to compare with the
 * book, the learning panel and the refusal text.
 */
#include "garden/view/UIGarden_UseItemSpecial.h"

#include "foundation/LTX.h"
#include "garden/view/GrowUPUIRoot.h"
#include "masterdata/Special.h"
#include "savedata/DragonData.h"
#include "savedata/GameData.h"

const MasterData::Special* SkillBookRows<MasterData::Special>::HeldOfKind(const MasterData::Special& taught) {
  auto game = GameData::current();
  if (game == nullptr || game->currentDragon == nullptr) return nullptr;
  const auto& specials = game->currentDragon->specials;
  // The null test sits in the loop condition, so a dragon without a specials record falls through
  // to the null result.
  for (int32_t i = 0; specials != nullptr && i < specials->Length(); ++i) {
    if (specials->Item(i) == MasterEnum::Special{}) continue;
    const MasterData::Special* held = specials->GetData(i);
    // The first match ends the search whatever its level; Conflict in the book screen compares the
    // levels.
    if (held != nullptr && held->kind() == taught.kind()) return held;
  }
  return nullptr;
}

UIModule_LearningSpecial& SkillBookRows<MasterData::Special>::Panel(GrowUPUIRoot& host) {
  return host.uiSpecial();
}

std::string SkillBookRows<MasterData::Special>::RefuseText() {
  return LTX::Garden_UseItemSpecialRefuse();
}
