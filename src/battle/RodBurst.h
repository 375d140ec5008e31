#pragma once
// The player's rod burst: a button usable once per battle; its start-up plays on the battle
// scheduler with time progress stopped, then for a number of seconds every rod-gauge gain is
// multiplied.
#include <cstdint>

#include "battle/BattleRoutine.h"
#include "battle/BreederCtrl.h"

namespace Battle {

class BreederCtrl::RodBurst {
 public:
  enum class IconState : int32_t { Hidden = 0, Shown = 1, Blinking = 2 };

  RodBurst(BreederCtrl* owner, float burstTime);

  bool enabled() const { return _enableTimer > 0.f; }
  bool processing() const { return _processing; }
  bool IsClickable() const;
  void UpdateClickable();
  // False when the click took nothing.
  bool OnClick();
  void Tick(float deltaTime);

  float burstTime() const { return _burstTime; }
  float enableTimer() const { return _enableTimer; }
  // The button is gone once used.
  bool buttonShown() const { return _buttonShown; }
  bool interactable() const { return _interactable; }
  bool textShown() const { return _textShown; }
  IconState icon() const { return _icon; }
  bool rodBlur() const { return _rodBlur; }

 private:
  BattleRoutine CoRun();

  BreederCtrl* _owner;
  float _burstTime;
  float _enableTimer = 0.f;
  bool _processing = false;
  bool _buttonShown = true;
  bool _interactable = false;
  bool _textShown = false;
  IconState _icon = IconState::Hidden;
  bool _rodBlur = false;
};

}  // namespace Battle
