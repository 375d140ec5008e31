/*
 * Routes battle callbacks to one of two SideViews entries and polls the rest of the battle's state
 * on each tick. Callbacks pick the entry by the dragon's side, except that hit counts go to the
 * side opposite the attacker. OnTick first takes up a battle it has not seen, then refreshes the
 * round time and both sides' status, buttons, dragon and breeder. The rodRate and rodBurst kept
 * for a side hold the last tick's values, so the gauge and the blur are touched only on a change.
 */
#include "battle/view/BattleViewCtrl.h"

#include <cmath>

#include "battle/BattleCtrl.h"
#include "battle/BreederCtrl.h"
#include "battle/HumanOperator.h"
#include "battle/RodBurst.h"
#include "battle/view/AbilityUICtrl.h"
#include "battle/view/DamageUICtrl.h"
#include "battle/view/HitCountCtrl.h"
#include "battle/view/RodBlur.h"
#include "battle/view/StatusUICtrl.h"
#include "battle/view/SupportWordCtrl.h"
#include "battle/view/TotalDmgCtrl.h"
#include "engine/core/GameObject.h"
#include "engine/sys/Format.h"
#include "foundation/Layout.h"
#include "masterdata/StatusEffectKind.h"

namespace Battle {
namespace {
using Kind = MasterEnum::StatusEffectKind;

template <class T>
T* ViewAt(eng::Transform* root, const std::string& path) {
  return Layout::Require<T>(root, path);
}

template <class T>
T* ViewBelow(eng::Transform* node, std::string_view what) {
  return Layout::RequireInChildren<T>(node, what);
}

// Rounds to the nearest whole number instead of cutting off, so a rate of 0.996 reads as 100 and
// 0.004 as 0.
int32_t Percent(float rate) {
  return static_cast<int32_t>(std::lround(rate * 100.f));
}
}  // namespace

// Entry 0 is filled from the nodes named Player and entry 1 from those named Enemy. The raw
// pointers are borrowed from the scene and are checked for null at use. The dragon, breeder and
// specialButtons controllers are made for both sides whether or not their node exists, so the
// other methods use them without a check.
BattleViewCtrl::BattleViewCtrl(eng::Transform* sceneRoot)
    : _specialWindow(sceneRoot), _roundInfo(Layout::Require(sceneRoot, "UIRoot/Canvas")) {
  for (size_t i = 0; i < _sides.size(); ++i) {
    const char* name = i == 0 ? "Player" : "Enemy";
    SideViews& v = _sides[i];
    eng::Transform* uiRoot = Layout::Require(sceneRoot, eng::sys::Format("UIRoot/Canvas/{0}", name));
    // The status panel sits on the side's root node itself, while the ability banner is searched
    // for below that node.
    v.status = uiRoot != nullptr ? uiRoot->gameObject()->GetComponent<StatusUICtrl>() : nullptr;
    v.ability = ViewBelow<AbilityUICtrl>(uiRoot, "AbilityUICtrl");
    v.hitCount = ViewAt<HitCountCtrl>(sceneRoot, eng::sys::Format("UIRoot/HitCountCanvas/{0}", name));
    v.totalDmg = ViewAt<TotalDmgCtrl>(sceneRoot, eng::sys::Format("UIRoot/TotalDmgCanvas/{0}", name));
    v.supportWord = ViewAt<SupportWordCtrl>(sceneRoot, eng::sys::Format("UIRoot/SupportWordCanvas/{0}", name));
    v.damage = ViewAt<DamageUICtrl>(sceneRoot, eng::sys::Format("SpriteRoot/Dragon/{0}Dragon/damage", name));
    v.dragon = std::make_unique<DragonViewCtrl>(
        Layout::Require(sceneRoot, eng::sys::Format("SpriteRoot/Dragon/{0}Dragon", name)));
    eng::Transform* chara = Layout::Require(sceneRoot, eng::sys::Format("SpriteRoot/Chara/{0}", name));
    v.rodBlur = ViewBelow<RodBlur>(chara, "RodBlur");
    v.breeder = std::make_unique<BreederViewCtrl>(chara);
    // Only the player may own a rod burst.
    if (i == 0)
      v.rodBurstUI = std::make_unique<RodBurstUICtrl>(Layout::Require(sceneRoot, "UIRoot/RodBurstCanvas/Player"));
    v.specialButtons = std::make_unique<SpecialButtonsUICtrl>(
        Layout::Require(sceneRoot, eng::sys::Format("UIRoot/Canvas/BackSprite/{0}Skill", name)));
  }
}

// Callers pass the attacker, so the result is the side that was hit: an attacker on Left gives the
// views of Right.
BattleViewCtrl::SideViews& BattleViewCtrl::Opposite(const DragonCtrl& dragon) {
  return views(dragon.side() == Side::Left ? Side::Right : Side::Left);
}

void BattleViewCtrl::OnDragonEntered(const DragonCtrl& dragon) {
  SideViews& v = views(dragon.side());
  // The second argument is the previous HP; a dragon that has just entered has none, so 0 is
  // passed.
  if (v.status != nullptr) v.status->SetHPGuage(dragon.status().HP(), 0.f, dragon.status().MaxHP());
  if (v.hitCount != nullptr) v.hitCount->SetSide(dragon.side());
  if (v.totalDmg != nullptr) v.totalDmg->SetSide(dragon.side());
  if (v.supportWord != nullptr) v.supportWord->SetSide(dragon.side());
  // The downcast is made only once isHuman() has confirmed the type. A dragon with no operator, or
  // with one that is not human, binds its buttons with null.
  HumanOperator* human = dragon.battleOperator != nullptr && dragon.battleOperator->isHuman()
                             ? static_cast<HumanOperator*>(dragon.battleOperator)
                             : nullptr;
  v.specialButtons->Bind(dragon, human);
}

void BattleViewCtrl::OnHPChanged(const DragonCtrl& dragon, float newHP, float oldHP) {
  SideViews& v = views(dragon.side());
  if (v.status != nullptr) v.status->SetHPGuage(newHP, oldHP, dragon.status().MaxHP());
}

void BattleViewCtrl::OnDamageShown(const DragonCtrl& dragon, int32_t value, bool heal, int32_t hitCount) {
  SideViews& v = views(dragon.side());
  if (v.damage != nullptr) v.damage->Appear(value, heal, hitCount);
}

void BattleViewCtrl::OnHit(const DragonCtrl& attacker, int32_t hitCount, int32_t totalDamage) {
  SideViews& v = Opposite(attacker);
  if (v.hitCount != nullptr) v.hitCount->Appear(hitCount, totalDamage);
}

void BattleViewCtrl::OnRunOutHitTimer(const DragonCtrl& attacker, int32_t hitCount, int32_t totalDamage) {
  SideViews& v = Opposite(attacker);
  // The total appears only for a combo that hurt: one hit for 500 or three hits for 0 show none.
  // The panel and the counter are told of the end in either case.
  if (hitCount > 1 && totalDamage > 0 && v.totalDmg != nullptr) v.totalDmg->Appear(totalDamage);
  if (v.status != nullptr) v.status->OnRunOutHitTimer();
  if (v.hitCount != nullptr) v.hitCount->Disappear();
}

void BattleViewCtrl::OnStatusEffectText(const DragonCtrl& dragon, Kind kind) {
  SideViews& v = views(dragon.side());
  if (v.status != nullptr) v.status->AddDisplayStatusEffectText(kind);
}

void BattleViewCtrl::OnSupportWord(const DragonCtrl& dragon, const char* word) {
  SideViews& v = views(dragon.side());
  if (v.supportWord != nullptr) v.supportWord->Appear(word);
}

void BattleViewCtrl::OnAbilityShown(const DragonCtrl& dragon, const MasterData::Ability& ability) {
  SideViews& v = views(dragon.side());
  if (v.ability != nullptr) v.ability->Appear(ability);
}

void BattleViewCtrl::FollowBreeder(SideViews& v, const BreederCtrl* breeder, float deltaTime) {
  // The breeder view and the burst display get the pointer even when it is null, because they have
  // to react to a side without a breeder; the gauge and the blur below need a real one.
  v.breeder->Follow(breeder, deltaTime);
  if (v.rodBurstUI != nullptr) v.rodBurstUI->Follow(breeder);
  if (breeder == nullptr) return;
  const float rate = breeder->guageRate();
  // An exact comparison is enough, since rodRate is a plain copy of what the same getter gave last
  // time. The new rate goes first and the old one second, as with the HP gauge.
  if (rate != v.rodRate && v.status != nullptr) v.status->SetRodGuage(rate, v.rodRate);
  v.rodRate = rate;
  const bool burst = breeder->rodBurst() != nullptr && breeder->rodBurst()->rodBlur();
  if (burst != v.rodBurst && v.rodBlur != nullptr) v.rodBlur->SetEnabled(burst);
  v.rodBurst = burst;
}

void BattleViewCtrl::TakeUp(const BattleCtrl& battle) {
  // Battles are told apart by address, so later ticks of the same battle return here and the
  // fighters are not bound again.
  if (_battle == &battle) return;
  _battle = &battle;
  for (int32_t i = 0; i < BattleCtrl::TeamMaxNum; ++i) OnDragonEntered(battle.GetDragonCtrl(i));
  _roundInfo.OnStartScene(battle);
}

void BattleViewCtrl::OnTick(const BattleCtrl& battle) {
  // This has to come before the loop, because it binds the special buttons that Refresh then uses
  // in the same tick.
  TakeUp(battle);
  _roundInfo.UpdateTime(battle.roundTime().time());
  for (int32_t i = 0; i < BattleCtrl::TeamMaxNum; ++i) {
    const DragonCtrl& dragon = battle.GetDragonCtrl(i);
    // The dragon's index doubles as the index of its side's views, so TeamMaxNum must not exceed
    // the two entries of _sides.
    SideViews& v = _sides[static_cast<size_t>(i)];
    if (v.status != nullptr) {
      v.status->Tick(battle.deltaTime());
      const DragonStatus& s = dragon.status();
      // Counting starts at 1, so the kind with value 0 is not passed on. The other kinds below
      // KindNum are sent on each tick whether enabled or not, which is how the panel learns that
      // an effect has ended.
      for (int32_t k = 1; k < StatusUICtrl::KindNum; ++k) {
        const auto kind = static_cast<Kind>(k);
        v.status->SetDisplay(kind, s.IsEnabledEffect(kind), s.GetEffectLevel(kind), s.GetEffectRemainTime(kind));
      }
    }
    if (v.ability != nullptr) v.ability->Tick(battle.deltaTime());
    v.specialButtons->Refresh(dragon);
    v.dragon->Follow(dragon, battle.IsDragonVisible(i), battle.deltaTime());
    FollowBreeder(v, battle.GetBreederCtrl(i), battle.deltaTime());
  }
}

void BattleViewCtrl::OnBattleEvent(BattleCtrl& battle, const BattleEvent& event) {
  _specialWindow.OnBattleEvent(event);
  _roundInfo.OnBattleEvent(battle, event);
  // The special window and the round display hear events of both sides; only the dragon view is
  // chosen by the event's side.
  views(event.side).dragon->OnBattleEvent(event);
}

std::string BattleViewCtrl::DescribeBreeder(Side side) {
  SideViews& v = views(side);
  std::string line = v.breeder->Describe();
  if (v.rodBurstUI == nullptr) return line;
  // An empty burst text is skipped so that the line does not end in stray spaces.
  if (std::string burst = v.rodBurstUI->Describe(); !burst.empty()) line += "  " + burst;
  return line;
}

std::string BattleViewCtrl::Describe(Side side) {
  SideViews& v = views(side);
  if (v.status == nullptr) return {};
  // With a front rate of 0.5, a red rate of 0.75 and a glowing rod gauge at 1, the line reads "HP
  // 50% (red 75%)  rod 100% full". An empty rod gauge is left out.
  std::string line = eng::sys::Format("HP {0}% (red {1}%)", Percent(v.status->hpGuage()->frontRate()),
                                      Percent(v.status->hpGuage()->redRate()));
  if (v.rodRate > 0.f)
    line += eng::sys::Format("  rod {0}%{1}", Percent(v.rodRate), v.status->rodGuage()->glowing() ? " full" : "");
  for (Kind kind : v.status->shownKinds()) {
    // A kind without a master row is shown by its number, so kind 7 would read "[7]".
    const MasterData::StatusEffectKind* row = MasterData::StatusEffectKind::Select(kind);
    line += " [" + (row != nullptr ? row->displayText() : std::to_string(static_cast<int32_t>(kind))) + "]";
  }
  return line;
}

}  // namespace Battle
