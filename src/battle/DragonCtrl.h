#pragma once
// One dragon on the battle field: its status, abilities and specials, its part of every battle tick
// (wait, next attack, specials, combo timer) and the combat formulas the actions call. The only place
// where HP changes.
#include <cstdint>
#include <memory>
#include <optional>

#include "battle/AbilityCtrl.h"
#include "battle/ActionBeat.h"
#include "battle/ActionCounter.h"
#include "battle/ActionSpecial.h"
#include "battle/BattleEvent.h"
#include "battle/DragonStatus.h"
#include "battle/Side.h"
#include "battle/SpecialCtrl.h"
#include "foundation/MasterEnum/Effect.h"
#include "foundation/SpriteAnim/AnimationDriver.h"

class DragonData;

namespace MasterData {
class Ability;
class Special;
}  // namespace MasterData

namespace Battle {

class BattleCtrl;
class BreederCtrl;
class IBattleOperator;
class IBattleView;

class DragonCtrl final {
 public:
  class WaitTime {
   public:
    float remain() const { return _time; }
    void Update(float deltaTime);
    void Reset(const DragonCtrl& owner);

   private:
    float _time = 0.f;
  };

  explicit DragonCtrl(BattleCtrl* battle) : _battle(battle) {}
  DragonCtrl(const DragonCtrl&) = delete;
  DragonCtrl& operator=(const DragonCtrl&) = delete;

  void Initialize(std::shared_ptr<DragonData> data, DragonCtrl* enemy, Side side);
  void ResetDragon(std::shared_ptr<DragonData> data);

  bool isAlive() const { return _status && _status->HP() > 0.f; }
  bool IsActionDone() const { return _action == nullptr || _action->done; }
  bool IsActionSpecial() const { return _action != nullptr && _action->kind() == Action::Kind::Special; }
  void StopActionRoutine();

  // Animations: what the hit timing of the actions follows.
  void PlaySpriteAnim(SpriteAnim::AnimationName name, bool ifNotPlay, bool ignorePriority, float speedRate);
  void PlaySpriteAnim(SpriteAnim::AnimationName name, float speedRate = 1.f) {
    PlaySpriteAnim(name, false, false, speedRate);
  }
  bool IsPlaying(SpriteAnim::AnimationName name) const;
  // The animation on show is one that ends (not a loop) and has not ended yet.
  bool IsPlayingOnce() const;
  bool IsAttackHitFrame() const;
  SpriteAnim::AnimationName playingAnim() const { return _playing; }
  const SpriteAnim::AnimationDriver& spriteAnim() const { return _anim; }

  void ApplyTreasureEffect();

  // Combat rules.
  // Nearest integer with halves to the even neighbour, within 1 … 9999.
  static int32_t RoundDamage(float x);
  int32_t CalcDamage(bool critical, float attackTypeAdjust, int32_t hitCount, const MasterData::Special* special);
  float CalcDEFAdjustRate() const;
  bool CheckAvoidDamage(DragonCtrl& attacker, const MasterData::Special* special = nullptr);
  float CalcCriticalRate(DragonCtrl& defender, float additionalRate);
  int32_t Damage(int32_t damage, int32_t hitCount);
  void Heal(float rateForMaxHP, bool directApply);
  void Heal(int32_t amount, bool directApply);
  void HealRoundBreak();
  void PlayHealEffect();
  // What a hit shows: a guarded blow (pose, effect, sound), an effect where a blow lands on the body,
  // a normal blow (the race's second voice and the light hit), its blur.
  void PlayGuard();
  void PlayHitEffect(MasterEnum::Effect effect);
  void PlayNormalHitOn(DragonCtrl& defender);
  void SetBlur(BattleEvent::Blur blur);
  // Nothing while invincible; the dying animation ignores the sleep pose.
  void PlayDamageAnimation();
  void UpdateHitCount(int32_t hitCount, int32_t totalDamage);
  void RunOutHitTimer();
  void DetermineAction();
  int32_t DetermineBeatCount();
  int32_t GetMaxBeatCount() const;

  void Tick(float deltaTime);
  void TickForSpecial(float deltaTime);
  void ClearFinishedAction();

  // Hooks of the status and actions into the views (the trace, when it is on).
  void OnStatusEffectShown(MasterEnum::StatusEffectKind kind);
  void UpdateSleepDisplay(bool sleeping);
  void ShowSupportWord(const char* word);
  void OnAbilityDisplay(const MasterData::Ability& ability);
  // An ability's banner is due: the views show it.
  void ShowAbilityBanner(const MasterData::Ability& ability);

  BattleCtrl& battle() const { return *_battle; }
  DragonData& dragonData() const { return *_dragonData; }
  const std::shared_ptr<DragonData>& dragonDataPtr() const { return _dragonData; }
  DragonCtrl* enemy() const { return _enemy; }
  DragonStatus& status() { return *_status; }
  const DragonStatus& status() const { return *_status; }
  bool hasStatus() const { return _status.has_value(); }
  Side side() const { return _side; }
  Action* actoin() const { return _action; }
  SpecialCtrl& specialCtrl() { return *_specialCtrl; }
  const SpecialCtrl& specialCtrl() const { return *_specialCtrl; }
  AbilityCtrl& abilityCtrl() { return *_abilityCtrl; }
  const AbilityCtrl& abilityCtrl() const { return *_abilityCtrl; }
  const WaitTime& waitTime() const { return _waitTime; }
  float hitCountContinuesTimer() const { return _hitCountContinuesTimer; }
  int32_t currentHitCount() const { return _currentHitCount; }
  ActionCounter& counterAction() { return _counter; }

  BreederCtrl* breederCtrl = nullptr;
  IBattleOperator* battleOperator = nullptr;
  bool isLocalPlayer = false;
  int32_t roundReceivedDamage = 0;

  IBattleView* view() const;

 private:
  void ShowHeal(int32_t amount, float oldHP);
  void Trace(const char* what, int32_t a = 0, int32_t b = 0) const;

  BattleCtrl* _battle;
  std::shared_ptr<DragonData> _dragonData;
  DragonCtrl* _enemy = nullptr;
  std::optional<DragonStatus> _status;
  Side _side = Side::Left;
  Action* _action = nullptr;
  std::optional<SpecialCtrl> _specialCtrl;
  std::optional<AbilityCtrl> _abilityCtrl;
  const SpriteAnim::SpriteData* _spriteData = nullptr;
  SpriteAnim::AnimationDriver _anim;
  SpriteAnim::AnimationName _playing = SpriteAnim::AnimationName::MaxNum;
  WaitTime _waitTime;
  int32_t _currentHitCount = 0;
  int32_t _currentComboDamage = 0;
  int32_t _previousHitCount = 0;
  int32_t _previousTotalDamge = 0;
  float _hitCountContinuesTimer = 0.f;
  ActionBeat _beat;
  ActionCounter _counter;
  ActionSpecial _special;
};

}  // namespace Battle
