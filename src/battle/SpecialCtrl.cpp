#include "battle/SpecialCtrl.h"

#include "battle/DragonCtrl.h"
#include "battle/IBattleOperator.h"
#include "savedata/DragonData.h"

namespace Battle {

SpecialCtrl::SpecialCtrl(DragonCtrl* owner) : _owner(owner) {
  const auto& specials = owner->dragonData().specials;
  if (specials == nullptr) return;
  for (int32_t i = 0; i < 3; ++i) _slots[static_cast<size_t>(i)] = specials->GetData(i);
}

const MasterData::Special* SpecialCtrl::slot(int32_t i) const {
  return i >= 0 && i < 3 ? _slots[static_cast<size_t>(i)] : nullptr;
}

void SpecialCtrl::Tick(float /*deltaTime*/) {
  IBattleOperator* op = _owner->battleOperator;
  if (op == nullptr || _active != nullptr) return;
  const int32_t chosen = op->TakeSpecialInput();
  const MasterData::Special* special = slot(chosen);
  if (special == nullptr) return;
  if (_owner->status().IsEnabledEffect(MasterEnum::StatusEffectKind::Seal)) return;
  if (_owner->status().IsEnabledEffect(MasterEnum::StatusEffectKind::Sleep)) return;
  _active = special;
}

void SpecialCtrl::UseActive() {
  _active = nullptr;
}

}  // namespace Battle
