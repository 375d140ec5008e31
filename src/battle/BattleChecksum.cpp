/*
 * Keeps a running CRC-32 of the fight, so that two runs can be compared tick by tick. OnTick calls
 * Fold once when the combat tick count has changed; Fold gathers both fighters, their breeders and
 * the random generator into a buffer and chains its checksum onto the last one. The order and set
 * of values put are part of the result, so changing either changes every later checksum.
 */
#include "battle/BattleChecksum.h"

#include <zlib.h>

#include <cstdio>

#include "battle/BattleCtrl.h"
#include "battle/BreederCtrl.h"
#include "battle/RodBurst.h"
#include "foundation/BattleRandom.h"
#include "foundation/Xorshift.h"

namespace Battle {

void BattleChecksum::OnTick(BattleCtrl& battle) {
  // While the combat tick count stands still, nothing is folded in.
  if (battle.combatTickCount() == _lastCombatTicks) return;
  _lastCombatTicks = battle.combatTickCount();
  Fold(battle);
}

void BattleChecksum::Fold(BattleCtrl& battle) {
  // The buffer starts over for each fold, while _crc carries on.
  _size = 0;
  // Combat ticks only: the opening's length follows the frames and the entrance delay, neither of
  // which the fight may depend on.
  Put(battle.combatTickCount());
  Put(static_cast<int32_t>(battle.sequence()));
  for (int32_t i = 0; i < BattleCtrl::TeamMaxNum; ++i) {
    const DragonCtrl& d = battle.GetDragonCtrl(i);
    const DragonStatus& s = d.status();
    Put(s.HP());
    Put(d.waitTime().remain());
    const Action* action = d.actoin();
    // Action kinds start at 1, so 0 is free to mean no action.
    Put(action != nullptr ? static_cast<int32_t>(action->kind()) : 0);
    Put(action != nullptr && action->done ? 1 : 0);
    for (int32_t slot = 0; slot < SpecialCtrl::SpecialMaxNum; ++slot) {
      const SpecialCtrl::Work& w = d.specialCtrl().work(slot);
      Put(w.countupTimer());
      Put(w.recastTime());
      Put(w.useCount());
    }
    if (const BreederCtrl* breeder = battle.GetBreederCtrl(i)) {
      Put(static_cast<int32_t>(breeder->skillStatus()));
      Put(breeder->guage());
      Put(breeder->IsRodBurstProcessing() ? 1 : 0);
      if (const BreederCtrl::RodBurst* burst = breeder->rodBurst()) Put(burst->enableTimer());
    }
    for (int32_t k = 1; k < DragonStatus::kKindNum; ++k) {
      const DragonStatus::Effect& e = s.effect(static_cast<MasterEnum::StatusEffectKind>(k));
      if (!e.enabled()) continue;
      // The kind goes in before level and time, so equal values under another kind give different
      // bytes.
      Put(k);
      Put(e.level());
      Put(e.remainTime());
    }
  }
  // The generator's state shows an extra or missing draw even before it changes HP or timers.
  const Xorshift& g = BattleRandom::generator();
  Put(g.x);
  Put(g.y);
  Put(g.z);
  Put(g.w);
  // Starting from the previous value keeps an early difference from being lost when the states
  // later agree.
  _crc = static_cast<uint32_t>(::crc32(_crc, _buffer.data(), static_cast<uInt>(_size)));
  // Tracing comes after the fold and leaves the checksum as it is.
  if (!traceState || !battle.trace.enabled) return;
  char line[96];
  std::snprintf(line, sizeof line, "state HP %.1f/%.1f draws %lld crc %08x",
                static_cast<double>(battle.GetDragonCtrl(0).status().HP()),
                static_cast<double>(battle.GetDragonCtrl(1).status().HP()),
                static_cast<long long>(BattleRandom::drawCount()), _crc);
  battle.trace.Add(static_cast<int32_t>(battle.tickCount()), line);
}

}  // namespace Battle
