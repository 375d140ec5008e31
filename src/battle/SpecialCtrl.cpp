#include "battle/SpecialCtrl.h"

#include "battle/AIOperator.h"
#include "battle/DragonCtrl.h"
#include "battle/HumanOperator.h"
#include "masterdata/Special.h"
#include "savedata/DragonData.h"

namespace Battle {

SpecialCtrl::SpecialCtrl(DragonCtrl* owner) : _owner(owner) {
  const auto& specials = owner->dragonData().specials;
  if (specials == nullptr) return;
  for (int32_t i = 0; i < 3; ++i) {
    // An empty slot carries the None row.
    const MasterData::Special* special = specials->GetData(i);
    if (special != nullptr && special->id() != MasterEnum::Special::None) _slots[static_cast<size_t>(i)] = special;
  }
}

const MasterData::Special* SpecialCtrl::slot(int32_t i) const {
  return i >= 0 && i < 3 ? _slots[static_cast<size_t>(i)] : nullptr;
}

int32_t SpecialCtrl::GetCastableCount() const {
  int32_t n = 0;
  for (int32_t i = 0; i < 3; ++i) n += IsCastable(i) ? 1 : 0;
  return n;
}

void SpecialCtrl::Tick(float deltaTime) {
  IBattleOperator* op = _owner->battleOperator;
  if (op == nullptr || _active != nullptr) return;
  const DragonStatus& status = _owner->status();
  const bool blocked = status.IsEnabledEffect(MasterEnum::StatusEffectKind::Seal) ||
                       status.IsEnabledEffect(MasterEnum::StatusEffectKind::Sleep);
  int32_t chosen = -1;
  if (op->isHuman()) {
    // A tap that cannot be taken is dropped.
    chosen = static_cast<HumanOperator*>(op)->TakeSpecialInput();
  } else if (!blocked) {
    // The AI's think timer runs only while it may fire.
    chosen = AIOperator::SlotOf(static_cast<AIOperator*>(op)->UpdateInput(deltaTime));
  }
  const MasterData::Special* special = slot(chosen);
  if (special == nullptr || blocked) return;
  _active = special;
}

void SpecialCtrl::UseActive() {
  _active = nullptr;
}

}  // namespace Battle
