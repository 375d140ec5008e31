#pragma once
// A fighter's three special slots: each charges its recast while the fighter may act and counts its
// uses; a tap or the AI's choice makes a charged slot active, and the fighter starts its special.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/MasterEnum/SoundEffect.h"

namespace MasterData {
class Special;
}

namespace Battle {

class DragonCtrl;

class SpecialCtrl {
 public:
  static constexpr int32_t SpecialMaxNum = 3;

  class Work {
   public:
    void Setup(SpecialCtrl* ctrl, const MasterData::Special* special);
    const MasterData::Special* special() const { return _special; }
    int32_t useCount() const { return _useCount; }
    float countupTimer() const { return _countupTimer; }
    float recastTime() const { return _recastTime; }
    bool usable() const;
    float recastRate() const;
    // Ignored by an empty slot and by a recast time of 0; a full charge sounds ready.
    void recastRate(float v);
    bool castable() const { return usable() && recastRate() == 1.f; }
    // The charge bar's frame and glow show exactly when full.
    bool full() const { return _special != nullptr && recastRate() == 1.f; }
    void ResetRecastTimer() { _countupTimer = 0.f; }
    void ScaleRecastTime(float scale);
    void CountUpUseNum() { ++_useCount; }
    // Sounds ready in the tick the charge reaches the recast time.
    void Charge(float deltaTime);
    // "{uses left}/{usableNum}" for a limited special, else empty; shown dimmed once not usable.
    std::string usableNumText() const;

   private:
    SpecialCtrl* _ctrl = nullptr;
    const MasterData::Special* _special = nullptr;
    float _countupTimer = 0.f;
    float _recastTime = 0.f;
    int32_t _useCount = 0;
  };

  explicit SpecialCtrl(DragonCtrl* owner);
  // The slots point back at their controller.
  SpecialCtrl(const SpecialCtrl&) = delete;
  SpecialCtrl& operator=(const SpecialCtrl&) = delete;

  void OnRoundStart();
  void ApplyRecastTimeScalingAbilities();
  void ScaleRecastTime(float scale);
  void ResetRecastTimer();
  void SetRecastRate(float rate);
  void AddRecastRate(float rate);
  bool IsCastable(int32_t i) const;
  int32_t GetCastableCount() const;
  bool IsClickable() const;
  void Click(int32_t i);
  // The slot's button pressed: a tap that may be taken now becomes the clicked slot, with the press
  // sound; any other is dropped.
  void OnClickButton(int32_t i);
  // Input, activation and recast; deltaTime is 0 while the owner's own special runs.
  void Tick(float deltaTime);
  const MasterData::Special* activeSpecial() const;
  // The active special was fired.
  void UseActive();
  // Icons are lit exactly while input is taken.
  void UpdateIconGrayout() { _iconLit = IsClickable(); }
  bool iconLit() const { return _iconLit; }
  // Only a human-operated side's buttons take touches.
  bool buttonInput() const { return _buttonInput; }
  const MasterData::Special* slot(int32_t i) const;
  const Work& work(int32_t i) const { return _works[static_cast<size_t>(i)]; }
  bool sealed() const { return _sealed; }

 private:
  static bool ValidSlot(int32_t i) { return i >= 0 && i < SpecialMaxNum; }
  void PlaySound(MasterEnum::SoundEffect se) const;

  DragonCtrl* _owner;
  std::array<Work, SpecialMaxNum> _works{};
  int32_t _clickedWork = -1;
  int32_t _activeWork = -1;
  bool _sealed = false;
  bool _iconLit = false;
  bool _buttonInput = false;
};

}  // namespace Battle
