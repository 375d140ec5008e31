#pragma once
// A special move: its opening, second status effects, hits at the interval or hit frame, and the
// counter of a defender that avoided one with avoid-counter. Time progress stands still meanwhile.
#include <cstdint>

#include "battle/Action.h"
#include "battle/BattleEvent.h"

namespace MasterData {
class Special;
}

namespace Battle {

class ActionSpecial final : public Action {
 public:
  Kind kind() const override { return Kind::Special; }
  bool acceptInterrupt() const override { return false; }
  int32_t hitCount() const override { return _hitCount; }
  void hitCount(int32_t v) override { _hitCount = v; }
  int32_t totalDamage() const override { return _totalDamage; }
  void totalDamage(int32_t v) override { _totalDamage = v; }

  void special(const MasterData::Special* s) { _mstSpecial = s; }
  const MasterData::Special* special() const { return _mstSpecial; }
  // Camera, effects and the name banner return, and time progress resumes.
  void StopCameraAndEffect();

 private:
  void ResetWork() override;
  BattleRoutine CoAction() override;
  void PerformHit();
  // The special's own effect (or its per-hit one) at a place of a fighter.
  void PlaySpecialEffect(DragonCtrl& at, BattleEvent::Place place, bool perHit);

  const MasterData::Special* _mstSpecial = nullptr;
  bool _critical = false;
  int32_t _damage = 0;
  int32_t _totalDamage = 0;
  bool _avoided = false;
  int32_t _hitCount = 0;
  bool _anyCritical = false;
};

}  // namespace Battle
