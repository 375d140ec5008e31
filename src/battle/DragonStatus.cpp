/*
 * Keeps a fighter's current battle numbers and the timed effects that change them. Construction
 * copies the base values from the dragon's record and ties the slots to their master rows. Adding
 * an effect passes refusal checks first, then overwrites its own slot or, for a kind with a
 * buff/debuff pair, is weighed against the opposite slot. Those calls write slots, not parameters:
 * the next combat Tick rebuilds the parameters from base values and multipliers and lets the
 * running slots multiply them, so an effect that ended leaves no trace. HP is the one value
 * carried over from tick to tick.
 */
#include "battle/DragonStatus.h"

#include <algorithm>
#include <cmath>

#include "battle/AbilityCtrl.h"
#include "battle/BattleCtrl.h"
#include "battle/DragonCtrl.h"
#include "foundation/BattleRandom.h"
#include "foundation/VarietyParam.h"
#include "masterdata/BuffST.h"
#include "masterdata/StatusEffect.h"
#include "masterdata/StatusEffectKind.h"
#include "savedata/DragonData.h"

namespace Battle {
namespace {
using Kind = MasterEnum::StatusEffectKind;

// A record value of -5 is read as 0 and 120000 as 99999.
float Status(int32_t v) {
  return std::clamp(static_cast<float>(v), 0.f, DragonStatus::kStatusMax);
}

// The parameter an effect kind multiplies, or none.
float* Target(DragonStatus::BasicParameter& p, Kind kind) {
  // A boost and its reduction share one parameter; the direction comes from the factor in the
  // master row, which Apply multiplies in. Kinds not listed here work by other means than a
  // parameter and give null.
  switch (kind) {
    case Kind::BstPOW:
    case Kind::RedPOW: return &p._POW;
    case Kind::BstHIT:
    case Kind::RedHIT: return &p._HIT;
    case Kind::BstDEF:
    case Kind::RedDEF: return &p._DEF;
    case Kind::BstAVO:
    case Kind::RedAVO: return &p._AVO;
    case Kind::BstSPD:
    case Kind::RedSPD: return &p._SPD;
    case Kind::BstCRI:
    case Kind::RedCRI: return &p._CRI;
    default: return nullptr;
  }
}
}  // namespace

// The braces fill the fields by position, so this list and the one in operator* must follow the
// declaration order in the header.
DragonStatus::BasicParameter DragonStatus::BasicParameter::operator+(const BasicParameter& o) const {
  return {_MaxHP + o._MaxHP, _HP + o._HP,   _POW + o._POW, _HIT + o._HIT,
          _DEF + o._DEF,     _AVO + o._AVO, _SPD + o._SPD, _CRI + o._CRI};
}

DragonStatus::BasicParameter DragonStatus::BasicParameter::operator*(const BasicParameter& o) const {
  return {_MaxHP * o._MaxHP, _HP * o._HP,   _POW * o._POW, _HIT * o._HIT,
          _DEF * o._DEF,     _AVO * o._AVO, _SPD * o._SPD, _CRI * o._CRI};
}

// Leaves _mstKind in place: the slot stays tied to its kind for life, and good(), bad() and the
// pairs go on working for the next effect.
void DragonStatus::Effect::Reset() {
  _level = 0;
  _duration = 0.f;
  _remainTime = 0.f;
  _timer = 0.f;
  _power = 0.f;
}

// A slot whose kind has no master row counts as neither good nor bad, so the counts and the clears
// pass over it.
bool DragonStatus::Effect::good() const {
  return _mstKind != nullptr && _mstKind->goodSE();
}
bool DragonStatus::Effect::bad() const {
  return _mstKind != nullptr && _mstKind->badSE();
}
bool DragonStatus::Effect::antiClearBuff() const {
  return _mstKind != nullptr && _mstKind->antiClearBuff();
}

DragonStatus::DragonStatus(DragonCtrl* owner, const DragonData& data) : _owner(owner) {
  // HP of at least 1: a fighter that enters with none would count as knocked out before it acts.
  const float hp = std::max(Status(data.HP()), 1.f);
  // CRI has no source in the record and starts at 1, so a factor of 1.5 gives 1.5.
  _initialParam = {
      hp, hp, Status(data.POW()), Status(data.HIT()), Status(data.DEF()), Status(data.AVO()), Status(data.SPD()), 1.f};
  // Filled here as well, so the getters give real values before the first combat tick.
  _param = _initialParam;
  for (int32_t k = 0; k < kKindNum; ++k) {
    Effect& slot = _effects[static_cast<size_t>(k)];
    slot._mstKind = MasterData::StatusEffectKind::Select(static_cast<Kind>(k));
    if (slot._mstKind == nullptr) continue;
    const int32_t st = static_cast<int32_t>(slot._mstKind->buffST());
    // Kinds without a usable pair number stay out of the pairs; AddStatusEffect makes the same
    // test and overwrites their slot directly.
    if (st <= 0 || st >= kBuffSTNum) continue;
    BuffDebuffSet& set = _buffdebuffSets[static_cast<size_t>(st)];
    (slot._mstKind->isBuff() ? set._buff : set._debuff) = &slot;
  }
}

// The range test also guards the level and time getters below, which index the array only after
// this returned true. Kind 0 is refused, as in AddStatusEffect.
bool DragonStatus::IsEnabledEffect(Kind kind) const {
  const int32_t k = Index(kind);
  return k > 0 && k < kKindNum && _effects[static_cast<size_t>(k)].enabled();
}

int32_t DragonStatus::GetEffectLevel(Kind kind) const {
  return IsEnabledEffect(kind) ? _effects[static_cast<size_t>(Index(kind))]._level : 0;
}

float DragonStatus::GetEffectRemainTime(Kind kind) const {
  return IsEnabledEffect(kind) ? _effects[static_cast<size_t>(Index(kind))]._remainTime : 0.f;
}

// Looks the row up by the slot's present level, which stacking or an opposite effect may have
// moved since it was added.
const MasterData::StatusEffect* DragonStatus::GetEnabledStatusEffect(Kind kind) const {
  const int32_t level = GetEffectLevel(kind);
  return level > 0 ? MasterData::StatusEffect::Select(kind, level) : nullptr;
}

bool DragonStatus::IsEnabledAnyBadStatusEffects() const {
  return std::any_of(_effects.begin(), _effects.end(), [](const Effect& e) { return e.enabled() && e.bad(); });
}

int32_t DragonStatus::GetGoodStatusEffectCount() const {
  return static_cast<int32_t>(
      std::count_if(_effects.begin(), _effects.end(), [](const Effect& e) { return e.enabled() && e.good(); }));
}

int32_t DragonStatus::GetBadStatusEffectCount() const {
  return static_cast<int32_t>(
      std::count_if(_effects.begin(), _effects.end(), [](const Effect& e) { return e.enabled() && e.bad(); }));
}

float DragonStatus::AdjustDuration(const Effect& slot, float duration) const {
  if (slot.bad() && IsEnabledEffect(Kind::RedBadDuration)) {
    const MasterData::StatusEffect* red = GetEnabledStatusEffect(Kind::RedBadDuration);
    const float f = red != nullptr ? red->fPower() : 0.f;
    // Cuts off a fraction: 10 s with a power of 0.3 becomes 7 s, and a power above 1 gives 0, not
    // a negative time.
    return std::max(duration - duration * f, 0.f);
  }
  if (slot.good()) return _owner->abilityCtrl().CheckGoodStatusEffectDurationModify(duration);
  return duration;
}

void DragonStatus::ShowApplied(const MasterData::StatusEffectKind* kind) {
  if (kind != nullptr) _owner->OnStatusEffectShown(kind->id());
}

// The single way in for new effects; the other overloads end here, so the checks below hold for
// them too.
void DragonStatus::AddStatusEffect(MasterEnum::StatusEffect id) {
  if (id == MasterEnum::StatusEffect::None) return;
  const MasterData::StatusEffect* row = MasterData::StatusEffect::Select(id);
  if (row == nullptr) return;  // an id without a row: nothing to add
  const int32_t k = Index(row->kind());
  if (k <= 0 || k >= kKindNum) return;
  Effect& slot = _effects[static_cast<size_t>(k)];
  if (slot.bad() && IsEnabledEffect(Kind::Healthy)) return;
  // Asked before the clears below, so an ability can refuse a clear just as it refuses an ordinary
  // effect.
  if (_owner->abilityCtrl().CheckResistStatusEffect(*row)) return;
  if (id == MasterEnum::StatusEffect::ClearBuff) {
    RemoveGoodStatusEffects();
    return;
  }
  if (id == MasterEnum::StatusEffect::ClearDebuff) {
    RemoveBadStatusEffects();
    return;
  }
  const MasterData::StatusEffectKind* kind = slot._mstKind;
  if (kind == nullptr) return;
  const int32_t st = static_cast<int32_t>(kind->buffST());
  // An unpaired kind does not stack: the new row replaces level, power and time even if it is
  // weaker or shorter than the running one.
  if (st <= 0 || st >= kBuffSTNum) {
    slot._level = row->level();
    slot._power = row->fPower();
    slot._duration = slot._remainTime = AdjustDuration(slot, row->duration());
    slot._timer = 0.f;
    ShowApplied(kind);
    return;
  }
  const MasterData::BuffST* buffST = MasterData::BuffST::Select(kind->buffST());
  // The level cap is at least 1, even when the pair has no master row.
  const int32_t m = std::max(buffST != nullptr ? buffST->maxLevel() : 1, 1);
  BuffDebuffSet& set = _buffdebuffSets[static_cast<size_t>(st)];
  Effect* same = kind->isBuff() ? set._buff : set._debuff;
  Effect* opp = kind->isBuff() ? set._debuff : set._buff;
  int32_t level = row->level();
  if (opp != nullptr && opp->enabled()) {
    // Opposites cancel level by level. With a cap of 5, a new level 1 against a running 3 gives
    // -2, and a new 3 against a running 1 gives 2.
    level = std::clamp(level - opp->_level, -m, m);
    if (level < 0) {
      // The opposite effect survives at the lower level, -2 becoming level 2, and keeps its
      // remaining time.
      opp->_level = -level;
      ShowApplied(kind);
      return;
    }
    // Reached with level 0 or more: the opposite effect is used up, so the two sides of a pair do
    // not run together.
    opp->Reset();
  }
  // Equal levels, such as 2 against 2, end here with both sides off; the effect's name is still
  // shown.
  if (level <= 0 || same == nullptr) {
    ShowApplied(kind);
    return;
  }
  // Stacks on the running level: 2 plus 2 with a cap of 3 gives 3. The new time then replaces the
  // old one for the whole stack.
  same->_level = std::min(same->_level + level, m);
  same->_power = row->fPower();
  same->_duration = same->_remainTime =
      AdjustDuration(*same, _owner->abilityCtrl().CheckStatusEffectExtend(*kind) + row->duration());
  same->_timer = 0.f;
  ShowApplied(kind);
}

// Takes the first row with this kind and level; without a match nothing is added.
void DragonStatus::AddStatusEffect(Kind kind, int32_t level) {
  for (const MasterData::StatusEffect& row : MasterData::StatusEffect::recoards()) {
    if (row.kind() == kind && row.level() == level) {
      AddStatusEffect(row.id());
      return;
    }
  }
}

void DragonStatus::AddStatusEffects(const MasterEnum::StatusEffect* ids, int32_t count) {
  // Order matters: a clear in the list removes what earlier ids added, but not what later ones
  // add.
  for (int32_t i = 0; i < count; ++i) AddStatusEffect(ids[i]);
}

// Ends the effect whatever its kind, even one with antiClearBuff, which the good-effect clears
// leave alone.
void DragonStatus::RemoveStatusEffect(Kind kind) {
  const int32_t k = Index(kind);
  if (k <= 0 || k >= kKindNum) return;
  _effects[static_cast<size_t>(k)].Reset();
}

void DragonStatus::RemoveAllStatusEffect() {
  for (Effect& e : _effects) {
    if (e.enabled()) e.Reset();
  }
}

void DragonStatus::RemoveGoodStatusEffects() {
  for (Effect& e : _effects) {
    if (e.enabled() && e.good() && !e.antiClearBuff()) e.Reset();
  }
}

void DragonStatus::RemoveBadStatusEffects() {
  for (Effect& e : _effects) {
    if (e.enabled() && e.bad()) e.Reset();
  }
}

bool DragonStatus::RemoveRandom(bool good) {
  const int32_t n = good ? GetGoodStatusEffectCount() : GetBadStatusEffectCount();
  if (n == 0) return false;
  // The rare draw of n itself lands past every slot: nothing is removed.
  int32_t r = BattleRandom::Range(0, n);
  // Counts r down over the eligible slots in kind order: a draw of 0 removes the first of them, a
  // draw of 2 the third.
  for (Effect& e : _effects) {
    if (!e.enabled()) continue;
    if (good ? (!e.good() || e.antiClearBuff()) : !e.bad()) continue;
    if (--r < 0) {
      e.Reset();
      return true;
    }
  }
  return false;
}

bool DragonStatus::RemoveGoodStatusEffectRandom() {
  return RemoveRandom(true);
}
bool DragonStatus::RemoveBadStatusEffectRandom() {
  return RemoveRandom(false);
}

// Needs a slot with a kind row. Tick passes enabled slots, and AddStatusEffect gives time only to
// slots that have one.
void DragonStatus::Apply(const Effect& slot) {
  const Kind kind = slot._mstKind->id();
  float* target = Target(_param, kind);
  if (target == nullptr) return;
  const MasterData::StatusEffect* row = MasterData::StatusEffect::Select(kind, slot._level);
  if (row != nullptr) *target *= row->fPower();
}

void DragonStatus::Tick(float deltaTime) {
  const BattleCtrl& battle = _owner->battle();
  if (battle.inCombat()) {
    // The rebuild below would put HP back to its starting value, so the current HP is saved and
    // restored around it.
    const float hp = _param._HP;
    _param = _initialParam * _multipleParam;
    _param._HP = hp;
    const bool stopped = battle.TimeProgressStopped;
    for (Effect& e : _effects) {
      if (!e.enabled()) continue;
      // Applied before the countdown, so an effect still counts in the tick it runs out, and goes
      // on counting while time is stopped.
      Apply(e);
      if (stopped) continue;
      e._remainTime = std::max(e._remainTime - deltaTime, 0.f);
      e._timer += deltaTime;
      // Clears the level of an effect that just ran out, so the next one of its kind does not
      // stack on it.
      if (!e.enabled()) e.Reset();
    }
    Effect& regen = _effects[static_cast<size_t>(Index(Kind::Regen))];
    if (regen.enabled() && regen._timer >= VarietyParam::instance().RegenTimespan) {
      // Starts the next interval from 0; time beyond the timespan is not carried over.
      regen._timer = 0.f;
      _owner->Heal(regen._power, false);
      _owner->PlayHealEffect();
    }
  }
  // Runs outside combat too, so the sleep display follows the slot even when the timers stand
  // still.
  _owner->UpdateSleepDisplay(IsEnabledEffect(Kind::Sleep));
}

}  // namespace Battle
