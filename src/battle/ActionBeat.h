/*
 * Holds the state of one normal attack between its routine's steps. beatCount is the caller's
 * input and survives Prepare, while the private fields are cleared by ResetWork each time.
 */
#pragma once
// A normal attack of one or more beats; each beat hits at its animation's attack-hit frame.
#include <cstdint>

#include "battle/Action.h"

namespace Battle {

enum class BeatType : int32_t { Light = 0, Heavy = 1 };

class ActionBeat final : public Action {
 public:
  Kind kind() const override { return Kind::Beat; }
  bool multiBeat() const override { return beatCount > 1; }
  bool acceptInterrupt() const override { return _acceptInterrupt; }
  int32_t hitCount() const override { return _hitCount; }
  void hitCount(int32_t v) override { _hitCount = v; }
  int32_t totalDamage() const override { return _totalDamage; }
  void totalDamage(int32_t v) override { _totalDamage = v; }
  void RequestInterrupt() override {
    // A request is dropped once the action already holds at its interrupt point.
    if (!_acceptInterrupt) _requiredInterrupt = true;
  }

  // Set it before Begin; a value above 1 makes the attack a multi-beat, played at double speed
  // with its own damage rate.
  int32_t beatCount = 1;

 private:
  void ResetWork() override;
  BattleRoutine CoAction() override;
  void BeginBeat();
  BattleRoutine PerformHit();

  BeatType _beatType = BeatType::Light;
  bool _critical = false;
  int32_t _damage = 0;
  int32_t _totalDamage = 0;
  bool _avoided = false;
  int32_t _hitCount = 0;
  bool _requiredInterrupt = false;
  bool _acceptInterrupt = false;
};

}  // namespace Battle
