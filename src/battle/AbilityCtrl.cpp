/*
 * Answers the battle's questions about a dragon's abilities: how much to add or take off, whether
 * a chance succeeds, whether an effect is resisted. The modules are built from the dragon's
 * ability slots at construction, and the checks search them by kind. A check that takes effect
 * usually marks its module for display, and ProcessingDisplay later passes the marked ones to the
 * owner. Abilities that work once switch off their module's activatable flag, which hides them
 * from later searches that respect it.
 */
#include "battle/AbilityCtrl.h"

#include <algorithm>
#include <array>
#include <utility>

#include "battle/DragonCtrl.h"
#include "foundation/Utility.h"
#include "masterdata/Ability.h"
#include "masterdata/Special.h"
#include "masterdata/StatusEffect.h"
#include "masterdata/StatusEffectKind.h"
#include "savedata/DragonData.h"

namespace Battle {
namespace {
using Kind = MasterEnum::AbilityKind;
using SEKind = MasterEnum::StatusEffectKind;
using SE = MasterEnum::StatusEffect;
using Category = MasterEnum::SpecialCategory;

// Kinds without an extending ability give None, which the caller takes as no bonus.
Kind ExtendKindOf(SEKind kind) {
  switch (kind) {
    case SEKind::BstPOW: return Kind::ExtendBstPOW;
    case SEKind::BstHIT: return Kind::ExtendBstHIT;
    case SEKind::BstDEF: return Kind::ExtendBstDEF;
    case SEKind::BstAVO: return Kind::ExtendBstAVO;
    case SEKind::BstSPD: return Kind::ExtendBstSPD;
    default: return Kind::None;
  }
}

// Covers the five stat reductions plus Seal and Sleep; any other effect gives None and cannot be
// resisted through this table.
Kind ResistKindOf(SEKind kind) {
  switch (kind) {
    case SEKind::RedPOW: return Kind::ResistRedPOW;
    case SEKind::RedHIT: return Kind::ResistRedHIT;
    case SEKind::RedDEF: return Kind::ResistRedDEF;
    case SEKind::RedAVO: return Kind::ResistRedAVO;
    case SEKind::RedSPD: return Kind::ResistRedSPD;
    case SEKind::Seal: return Kind::ResistSeal;
    case SEKind::Sleep: return Kind::ResistSleep;
    default: return Kind::None;
  }
}

// The element breaths: three levels each, from the first id.
Kind BreathKindOf(MasterEnum::Special id) {
  constexpr std::array<std::pair<MasterEnum::Special, Kind>, 5> kFirst = {{
      {MasterEnum::Special::Special_0121, Kind::BstFireBreath},
      {MasterEnum::Special::Special_0131, Kind::BstEarthBreath},
      {MasterEnum::Special::Special_0141, Kind::BstIceBreath},
      {MasterEnum::Special::Special_0151, Kind::BstAquaBreath},
      {MasterEnum::Special::Special_0161, Kind::BstThunderBreath},
  }};
  const auto v = static_cast<int32_t>(id);
  for (const auto& [first, kind] : kFirst) {
    const auto f = static_cast<int32_t>(first);
    // Matches the first id and the next two, so the three levels of a breath must have consecutive
    // enum values: f + 2 still belongs to it, f + 3 does not.
    if (v >= f && v < f + 3) return kind;
  }
  return Kind::None;
}

// Up to two ability kinds can boost one category, and their values are added. None fills the place
// of a kind that does not exist.
std::pair<Kind, Kind> BoostKindsOf(Category category) {
  switch (category) {
    case Category::FangAttack: return {Kind::BstFang, Kind::BstFang_2};
    case Category::BreathAttack: return {Kind::BstBreath, Kind::BstBreath_2};
    case Category::BeamAttack: return {Kind::BstBeam, Kind::None};
    case Category::ThunderAttack: return {Kind::BstThunder, Kind::None};
    default: return {Kind::None, Kind::None};
  }
}

std::pair<Kind, Kind> ResistKindsOf(Category category) {
  switch (category) {
    case Category::FangAttack: return {Kind::ResistFang, Kind::ResistFang_2};
    case Category::BreathAttack: return {Kind::ResistBreath, Kind::ResistBreath_2};
    default: return {Kind::None, Kind::None};
  }
}

// Whatever the ability's level, the effect is the first level of the reduction; None marks
// abilities that do not reduce the enemy's stats.
SE ReductionOf(Kind kind) {
  switch (kind) {
    case Kind::RedPOWAttack: return SE::RedPOW_1;
    case Kind::RedHITAttack: return SE::RedHIT_1;
    case Kind::RedDEFAttack: return SE::RedDEF_1;
    case Kind::RedAVOAttack: return SE::RedAVO_1;
    case Kind::RedSPDAttack: return SE::RedSPD_1;
    default: return SE::None;
  }
}
}  // namespace

// Reads the owner's dragonData straight away, so the owner must have it before this object is
// built.
AbilityCtrl::AbilityCtrl(DragonCtrl* owner) : _owner(owner) {
  InitializeModules();
}

// Rebuilds the list from the slots, so used-up abilities come back as fresh modules. Pointers from
// earlier Find calls are invalid afterwards.
void AbilityCtrl::InitializeModules() {
  _modules.clear();
  for (const auto& slot : _owner->dragonData().abilities) {
    if (slot == nullptr || slot->ID() == MasterEnum::Ability::None) continue;
    const MasterData::Ability* row = MasterData::Ability::Select(slot->ID());
    // An id without a row has nothing to check.
    if (row == nullptr) continue;
    _modules.emplace_back().Initialize(row);
  }
}

// Returns the first module of the kind, used up or not, or null.
AbilityModule* AbilityCtrl::FindModule(Kind kind) {
  for (AbilityModule& m : _modules) {
    if (m.kind() == kind) return &m;
  }
  return nullptr;
}

// Like FindModule, but passes over modules that have been switched off, so a second module of the
// same kind can still be found.
AbilityModule* AbilityCtrl::FindActivatableModule(Kind kind) {
  for (AbilityModule& m : _modules) {
    if (m.activatable && m.kind() == kind) return &m;
  }
  return nullptr;
}

void AbilityCtrl::ForeachActivatableModule(const std::function<void(AbilityModule&)>& action) {
  for (AbilityModule& m : _modules) {
    if (m.activatable) action(m);
  }
}

// Makes one random roll against the module's value; each call rolls anew.
bool AbilityCtrl::Chance(const AbilityModule& module) {
  return Utility::BattleRandomRateCheck(module.GetValuePercentage());
}

// Adds up the values of every active module of either kind and marks each for display: values of
// 10 and 5 give 15. When a is None the sum is 0, which is how categories without such abilities
// pass through.
int32_t AbilityCtrl::SumActivatable(Kind a, Kind b) {
  int32_t sum = 0;
  for (AbilityModule& m : _modules) {
    if (!m.activatable || a == Kind::None || (m.kind() != a && m.kind() != b)) continue;
    sum += m.GetValueInt();
    m.RequireDisplay();
  }
  return sum;
}

void AbilityCtrl::DisplayOnBattleStart() {
  for (AbilityModule& m : _modules) {
    if (m.abilityData().triggerType() == MasterEnum::AbilityTriggerType::Permanence) m.RequireDisplay();
  }
  CheckBoostCritical();
}

// The mark is a flag, not a count, so an ability that fired several times since the last call is
// shown once.
void AbilityCtrl::ProcessingDisplay() {
  for (AbilityModule& m : _modules) {
    if (!m.displayRequest) continue;
    m.ProccessedDisplayRequest();
    _owner->OnAbilityDisplay(m.abilityData());
    _owner->ShowAbilityBanner(m.abilityData());
  }
}

// Works on a copy of the parameters and writes it back, so the other fields keep their values. The
// critical value is replaced, not added to, and a second call gives the same result.
void AbilityCtrl::CheckBoostCritical() {
  AbilityModule* m = FindActivatableModule(Kind::BstCritical);
  if (m == nullptr) return;
  m->RequireDisplay();
  DragonStatus::BasicParameter p = _owner->status().multipleParam();
  p._CRI = m->GetValuePercentage();
  _owner->status().multipleParam(p);
}

// Debuffs get no extension. Values of several matching modules add up, and unlike SumActivatable
// this does not look at the activatable flag.
float AbilityCtrl::CheckStatusEffectExtend(const MasterData::StatusEffectKind& kind) {
  const Kind extend = kind.isBuff() ? ExtendKindOf(kind.id()) : Kind::None;
  if (extend == Kind::None) return 0.f;
  int32_t sum = 0;
  for (AbilityModule& m : _modules) {
    if (m.kind() != extend) continue;
    sum += m.GetValueInt();
    m.RequireDisplay();
  }
  return static_cast<float>(sum);
}

// Both changes are taken from the original duration, so their order does not matter: 10 seconds
// with 0.2 off and 0.5 on give 10 - 2 + 5 = 13. The result does not go below 0.
float AbilityCtrl::CheckGoodStatusEffectDurationModify(float duration) {
  float delta = 0.f;
  if (AbilityModule* m = FindActivatableModule(Kind::ResistClearBuff)) {
    delta -= duration * m->GetValuePercentage();
    m->RequireDisplay();
  }
  if (AbilityModule* m = FindActivatableModule(Kind::ExtendBuffTime)) {
    delta += duration * m->GetValuePercentage();
    m->RequireDisplay();
  }
  return delta != 0.f ? std::max(duration + delta, 0.f) : duration;
}

void AbilityCtrl::CheckHightension() {
  AbilityModule* m = FindActivatableModule(Kind::HighTention);
  // The roll is made only when the module exists, so a dragon without the ability uses up no
  // random number here.
  if (m == nullptr || !Chance(*m)) return;
  _owner->status().AddStatusEffect(SE::BstPOW_1);
  m->RequireDisplay();
}

void AbilityCtrl::CheckAdrenaline(float hpRate) {
  AbilityModule* m = FindActivatableModule(Kind::Adrenaline);
  if (m == nullptr || !(hpRate < m->GetValuePercentage())) return;
  _owner->status().AddStatusEffect(SE::BstPOW_1);
  // Switched off after the first use; otherwise every later check at low HP would add the boost
  // again.
  m->activatable = false;
  m->RequireDisplay();
}

int32_t AbilityCtrl::CheckBoostHeal() {
  AbilityModule* m = FindActivatableModule(Kind::BstHeal);
  if (m == nullptr) return 0;
  m->RequireDisplay();
  return m->GetValueInt();
}

float AbilityCtrl::CheckBoostRoundBreakHeal() {
  AbilityModule* m = FindActivatableModule(Kind::HighStamina);
  if (m == nullptr) return 0.f;
  m->RequireDisplay();
  return m->GetValuePercentage();
}

float AbilityCtrl::CheckHPDrain() {
  AbilityModule* m = FindActivatableModule(Kind::Drain);
  if (m == nullptr) return 0.f;
  m->RequireDisplay();
  return m->GetValuePercentage();
}

// Already negative, ready to be added to a rate: values of 10 and 5 give -0.15.
// CheckExtendEnemyRecastTime returns the same kind of fraction with a positive sign.
float AbilityCtrl::CheckReduceRecastTime() {
  return -static_cast<float>(SumActivatable(Kind::RedRecastTime, Kind::RedRecastTime_2)) / 100.f;
}

float AbilityCtrl::CheckExtendEnemyRecastTime() {
  return static_cast<float>(SumActivatable(Kind::Pressure, Kind::Pressure_2)) / 100.f;
}

bool AbilityCtrl::CheckNoTimeRecast() {
  AbilityModule* m = FindActivatableModule(Kind::NoTimeRecast);
  if (m == nullptr || !Chance(*m)) return false;
  m->RequireDisplay();
  return true;
}

// Leaves the owner at 1 HP and adds the Invinsible effect at the module's level. True tells the
// caller that the ability stepped in; the module is then spent, so the next call finds nothing
// unless there is a second one.
bool AbilityCtrl::CheckLastStand() {
  AbilityModule* m = FindActivatableModule(Kind::LastStand);
  if (m == nullptr) return false;
  _owner->status().HP(1.f);
  _owner->status().AddStatusEffect(SEKind::Invinsible, m->level());
  m->activatable = false;
  m->RequireDisplay();
  return true;
}

// Each matching ability rolls separately, so one call can put several reductions on the enemy.
// Nothing is marked for display here.
void AbilityCtrl::CheckReduceEnemyStatusAttacks() {
  DragonCtrl* enemy = _owner->enemy();
  if (enemy == nullptr) return;
  for (const AbilityModule& m : _modules) {
    const SE reduction = ReductionOf(m.kind());
    // The kind is tested before the roll, so unrelated abilities draw no random number.
    if (reduction != SE::None && Chance(m)) enemy->status().AddStatusEffect(reduction);
  }
}

bool AbilityCtrl::CheckResistStatusEffect(const MasterData::StatusEffect& effect) {
  // Resisting the removal of buffs needs no roll, unlike the effects below: having the ability is
  // enough.
  if (effect.kind() == SEKind::ClearBuff) {
    AbilityModule* m = FindActivatableModule(Kind::ResistClearBuff);
    if (m == nullptr) return false;
    m->RequireDisplay();
    return true;
  }
  const Kind resist = ResistKindOf(effect.kind());
  AbilityModule* m = resist != Kind::None ? FindActivatableModule(resist) : nullptr;
  if (m == nullptr || !Chance(*m)) return false;
  m->RequireDisplay();
  return true;
}

// Adds the boost for the breath's element to the boosts for its category. A fire breath in the
// breath category with BstFireBreath 10, BstBreath 5 and BstBreath_2 3 gets 18.
float AbilityCtrl::CheckAdditionalSpecialAttackDamage(const MasterData::Special& special) {
  int32_t extra = 0;
  const Kind breath = BreathKindOf(special.id());
  if (AbilityModule* m = breath != Kind::None ? FindActivatableModule(breath) : nullptr) {
    extra += m->GetValueInt();
    m->RequireDisplay();
  }
  const auto [a, b] = BoostKindsOf(special.category());
  extra += SumActivatable(a, b);
  return static_cast<float>(extra);
}

// The sum is returned as a positive amount, not negated as in CheckReduceRecastTime.
float AbilityCtrl::CheckReduceSpecialAttackDamage(const MasterData::Special& special) {
  const auto [a, b] = ResistKindsOf(special.category());
  return static_cast<float>(SumActivatable(a, b));
}

void AbilityCtrl::CheckClearBuffAttack(DragonCtrl& target) {
  AbilityModule* m = FindActivatableModule(Kind::ClearBuffAttack);
  if (m == nullptr || !Chance(*m)) return;
  // The ability is announced only if an effect was really removed; a successful roll against a
  // target without buffs stays silent.
  if (target.status().RemoveGoodStatusEffectRandom()) m->RequireDisplay();
}

void AbilityCtrl::CheckClearDebuffAvoid(DragonCtrl& target) {
  AbilityModule* m = FindActivatableModule(Kind::ClearDebuffAvoid);
  if (m == nullptr || !Chance(*m)) return;
  if (target.status().RemoveBadStatusEffectRandom()) m->RequireDisplay();
}

// Returns just the extra damage, not the new total: 200 damage at a value of 0.25 gives 50. No
// display is requested.
float AbilityCtrl::CheckBoostCriticalDamage(float damage) {
  AbilityModule* m = FindActivatableModule(Kind::BstCriDamage);
  return m != nullptr ? m->GetValuePercentage() * damage : 0.f;
}

}  // namespace Battle
