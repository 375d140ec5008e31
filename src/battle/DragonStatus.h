/*
 * Declares the state a fighter carries through a battle and the calls that read and change it.
 * Three sets of numbers work together: base values fixed at construction, multipliers set from
 * outside, and current values that combat ticks rebuild from both. The slots hold the effects
 * themselves, while the buff/debuff pairs merely point into them.
 */
#pragma once
// A fighter's battle parameters and its 34 status-effect slots (one per effect kind). Effects change
// the parameters only in combat ticks; durations stand still while time progress is stopped.
#include <array>
#include <cstdint>

#include "foundation/MasterEnum/BuffST.h"
#include "foundation/MasterEnum/StatusEffect.h"
#include "foundation/MasterEnum/StatusEffectKind.h"

class DragonData;

namespace MasterData {
class StatusEffect;
class StatusEffectKind;
}  // namespace MasterData

namespace Battle {

class DragonCtrl;

class DragonStatus {
 public:
  // Serves both as amounts and as factors: One() changes nothing in a multiplication, Zero()
  // nothing in an addition.
  struct BasicParameter {
    float _MaxHP = 0.f;
    float _HP = 0.f;
    float _POW = 0.f;
    float _HIT = 0.f;
    float _DEF = 0.f;
    float _AVO = 0.f;
    float _SPD = 0.f;
    float _CRI = 0.f;

    static BasicParameter Zero() { return {}; }
    static BasicParameter One() { return {1.f, 1.f, 1.f, 1.f, 1.f, 1.f, 1.f, 1.f}; }
    BasicParameter operator+(const BasicParameter& o) const;
    BasicParameter operator*(const BasicParameter& o) const;
  };

  // A slot that outlives the effects passing through it. Remaining time alone decides whether it
  // is enabled, not its level.
  class Effect {
   public:
    const MasterData::StatusEffectKind* _mstKind = nullptr;
    int32_t _level = 0;
    float _duration = 0.f;
    float _remainTime = 0.f;
    float _timer = 0.f;
    float _power = 0.f;

    int32_t level() const { return _level; }
    float remainTime() const { return _remainTime; }
    bool enabled() const { return _remainTime > 0.f; }
    // With a duration of 10 s and 4 s left this gives 6; after Reset it gives 0.
    float elapsedTime() const { return _duration - _remainTime; }
    void Reset();
    bool good() const;
    bool bad() const;
    bool antiClearBuff() const;
  };

  // The two opposing slots of one pair, not owned; a side stays null when no kind fills it.
  struct BuffDebuffSet {
    Effect* _buff = nullptr;
    Effect* _debuff = nullptr;
  };

  // Relies on MaxNum following the last kind, as kind values index the slots directly.
  static constexpr int32_t kKindNum = static_cast<int32_t>(MasterEnum::StatusEffectKind::MaxNum);
  static constexpr int32_t kBuffSTNum = static_cast<int32_t>(MasterEnum::BuffST::MaxNum);
  // A status outside this range is read as the nearest bound, so outside records cannot overflow.
  static constexpr float kStatusMax = 99999.f;

  DragonStatus(DragonCtrl* owner, const DragonData& data);
  // Not copyable: the pairs in a copy would still point at the slots of the source object.
  DragonStatus(const DragonStatus&) = delete;
  DragonStatus& operator=(const DragonStatus&) = delete;

  float HP() const { return _param._HP; }
  float MaxHP() const { return _param._MaxHP; }
  float POW() const { return _param._POW; }
  float HIT() const { return _param._HIT; }
  float DEF() const { return _param._DEF; }
  float AVO() const { return _param._AVO; }
  float SPD() const { return _param._SPD; }
  float CRI() const { return _param._CRI; }
  // The setters store the value without clamping. HP stays as set, while the others last until the
  // next combat tick rebuilds them.
  void HP(float v) { _param._HP = v; }
  void MaxHP(float v) { _param._MaxHP = v; }
  void POW(float v) { _param._POW = v; }
  void HIT(float v) { _param._HIT = v; }
  void DEF(float v) { _param._DEF = v; }
  void AVO(float v) { _param._AVO = v; }
  void SPD(float v) { _param._SPD = v; }
  void CRI(float v) { _param._CRI = v; }
  // 50 of 200 gives 0.25; a maximum of 0 gives 0 instead of a division by zero.
  float HPRate() const { return _param._MaxHP > 0.f ? _param._HP / _param._MaxHP : 0.f; }
  const BasicParameter& multipleParam() const { return _multipleParam; }
  // Takes effect at the next combat tick. Its HP factor has no effect there, since current HP is
  // carried over; the MaxHP factor does.
  void multipleParam(const BasicParameter& p) { _multipleParam = p; }
  // Indexes without a range check, unlike IsEnabledEffect, so the kind must be below MaxNum.
  const Effect& effect(MasterEnum::StatusEffectKind kind) const { return _effects[Index(kind)]; }

  bool IsEnabledEffect(MasterEnum::StatusEffectKind kind) const;
  int32_t GetEffectLevel(MasterEnum::StatusEffectKind kind) const;
  float GetEffectRemainTime(MasterEnum::StatusEffectKind kind) const;
  const MasterData::StatusEffect* GetEnabledStatusEffect(MasterEnum::StatusEffectKind kind) const;
  bool IsEnabledAnyBadStatusEffects() const;
  int32_t GetGoodStatusEffectCount() const;
  int32_t GetBadStatusEffectCount() const;

  void AddStatusEffect(MasterEnum::StatusEffect id);
  void AddStatusEffect(MasterEnum::StatusEffectKind kind, int32_t level);
  void AddStatusEffects(const MasterEnum::StatusEffect* ids, int32_t count);
  void RemoveStatusEffect(MasterEnum::StatusEffectKind kind);
  void RemoveAllStatusEffect();
  void RemoveGoodStatusEffects();
  void RemoveBadStatusEffects();
  bool RemoveGoodStatusEffectRandom();
  bool RemoveBadStatusEffectRandom();

  void Tick(float deltaTime);

 private:
  static int32_t Index(MasterEnum::StatusEffectKind kind) { return static_cast<int32_t>(kind); }
  float AdjustDuration(const Effect& slot, float duration) const;
  void Apply(const Effect& slot);
  void ShowApplied(const MasterData::StatusEffectKind* kind);
  bool RemoveRandom(bool good);

  // Not owned and used without a null check, so it must stay valid as long as this object is used.
  DragonCtrl* _owner;
  // Written only in the constructor; ticks start from it, so factors do not pile up from tick to
  // tick.
  BasicParameter _initialParam;
  BasicParameter _multipleParam = BasicParameter::One();
  BasicParameter _param;
  std::array<Effect, kKindNum> _effects;
  // Points into _effects and is indexed by the BuffST value; entry 0 stays empty.
  std::array<BuffDebuffSet, kBuffSTNum> _buffdebuffSets;
};

}  // namespace Battle
