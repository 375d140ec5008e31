/*
 * Turns a dragon's AI plans into timed battle commands. Initialize has to set the owner before
 * InitializeAI, which loads the plans of one set and sorts the owner's special slots by action
 * kind. UpdateInput then counts down a think timer and, when it reaches zero, has Decide pick a
 * plan, an action and a slot. The plans, their condition chains and their ratio tables sit in
 * three vectors that share one index, which _lastSelectedPlan refers to. The default plan and its
 * table are shared by all operators in the process.
 */
#include "battle/AIOperator.h"

#include <algorithm>
#include <string>

#include "battle/DragonCtrl.h"
#include "engine/core/Log.h"
#include "engine/sys/Format.h"
#include "foundation/BattleRandom.h"
#include "masterdata/Special.h"
#include "masterdata/StatusEffect.h"

namespace Battle {

using Key = MasterEnum::AICondKey;
using Op = MasterEnum::AICondOp;
using LogicalOp = MasterEnum::AILogicalOp;
using Kind = MasterEnum::StatusEffectKind;

eng::ProcessStatic<std::optional<MasterData::AIPlan>> AIOperator::_defaultPlan;
eng::ProcessStatic<AIOperator::ActionRatioTable> AIOperator::_fallbackActionTable;

namespace {

// An operator outside these five makes the condition false.
bool Compare(float left, Op op, float right) {
  switch (op) {
    case Op::LT: return left < right;
    case Op::LTEQ: return left <= right;
    case Op::EQ: return left == right;
    case Op::GTEQ: return left >= right;
    case Op::GT: return left > right;
    default: return false;
  }
}

}  // namespace

// Ratios of 50, 20 and 10 become shares of 0.5, 0.2 and 0.1 and leave 0.2 for idling. The loop
// index is used as the action kind, so the ratios must stay in the order attack, heal, buff.
AIOperator::ActionRatioTable::ActionRatioTable(const MasterData::AIPlan& plan) {
  const int32_t ratios[] = {plan.spAttackRatio(), plan.spHealRatio(), plan.spBuffRatio()};
  float sum = 0.f;
  for (size_t i = 0; i < 3; ++i) {
    _table[i] = static_cast<float>(ratios[i]) * 0.01f;
    sum += _table[i];
    // Too large a sum is logged but not scaled down: 60, 30 and 20 add up to 1.1 and idle gets 0.
    // Decide still draws correctly, since it adds up the shares itself instead of assuming 1.
    if (sum > 1.f) eng::Log::Error("行動選択割合が合計で100を超えています");
  }
  _table[static_cast<size_t>(ActionKind::Idle)] = std::max(1.f - sum, 0.f);
}

void AIOperator::InitializeAI(int32_t aiSetID) {
  _thinkTimer = 0.f;
  // An index left from the previous set could lie outside the new _plans.
  _lastSelectedPlan = -1;
  // Room for any set once, so a team's next dragon allocates nothing.
  const size_t rows = MasterData::AIPlan::recoards().size();
  _plans.clear();
  _plans.reserve(rows);
  _conditions.clear();
  _conditions.reserve(rows);
  _actionTables.clear();
  _actionTables.reserve(rows);
  for (const MasterData::AIPlan& plan : MasterData::AIPlan::recoards()) {
    if (plan.setID() != aiSetID) continue;
    // These three pushes belong together: position i must mean the same plan in each vector. The
    // plan pointers lead into the master table, so they hold only as long as its rows stay in
    // place.
    _plans.push_back(&plan);
    _conditions.push_back({&plan.cond1(), &plan.cond2(), &plan.cond3()});
    _actionTables.emplace_back(plan);
  }
  // Filled by the first operator to get here; later calls find a value and leave both the plan and
  // the table alone.
  if (!_defaultPlan->has_value()) {
    const MasterData::AIPlan* none = MasterData::AIPlan::Select(MasterEnum::AIPlan::None);
    *_defaultPlan = none != nullptr ? *none : MasterData::AIPlan{};
    *_fallbackActionTable = ActionRatioTable(**_defaultPlan);
  }
  for (auto& indices : _specialIndicesByActionKind) indices.clear();
  if (_owner == nullptr) return;
  for (int32_t slot = 0; slot < 3; ++slot) {
    const MasterData::Special* special = _owner->specialCtrl().slot(slot);
    if (special == nullptr) continue;
    // A category that is neither Buff nor Heal counts as an attack. Each slot lands in exactly one
    // list.
    ActionKind kind = ActionKind::SpecialAttack;
    if (special->category() == MasterEnum::SpecialCategory::Buff) kind = ActionKind::SpecialBuff;
    if (special->category() == MasterEnum::SpecialCategory::Heal) kind = ActionKind::SpecialHeal;
    _specialIndicesByActionKind[static_cast<size_t>(kind)].push_back(slot);
  }
}

const MasterData::AIPlan* AIOperator::lastSelectPlan() const {
  if (_lastSelectedPlan >= 0) return _plans[static_cast<size_t>(_lastSelectedPlan)];
  return _defaultPlan->has_value() ? &**_defaultPlan : nullptr;
}

// Answers None while the timer runs. The timer is clamped at 0, so the exact comparison below
// works: 0.3 left and a step of 0.5 give 0, not -0.2.
InputCommandType AIOperator::UpdateInput(float deltaTime) {
  _thinkTimer = std::max(_thinkTimer - deltaTime, 0.f);
  if (_thinkTimer != 0.f) return InputCommandType::None;
  const InputCommandType command = Decide();
  // The check spares the formatting when nobody listens to info logs.
  if (eng::Log::IsInfoHeard()) {
    eng::Log::Info(
        eng::sys::Format("AIOperator:{0} InputCommand:{1}", SideName(_owner), static_cast<int32_t>(command)));
  }
  // Read after Decide, so the pause is that of the plan just chosen. It applies even when the
  // decision was to idle.
  const MasterData::AIPlan* plan = lastSelectPlan();
  _thinkTimer = plan != nullptr ? plan->thinkInterval() : 0.f;
  return command;
}

int32_t AIOperator::SlotOf(InputCommandType command) {
  switch (command) {
    case InputCommandType::PushSpecial0: return 0;
    case InputCommandType::PushSpecial1: return 1;
    case InputCommandType::PushSpecial2: return 2;
    default: return -1;
  }
}

// Needs an owner, as it reads its specials without a null check. First it gathers the castable
// slots of each action kind, then draws a kind by share, then one slot of that kind evenly.
InputCommandType AIOperator::Decide() {
  _lastSelectedPlan = DeterminePlan();
  if (_lastSelectedPlan < 0) {
    eng::Log::Warning(
        "すべてのAIPlan条件に落ちました。デフォルトの行動にフォールバックしますが。"
        "初期状態用の条件を定義しておくのを推奨します");
  }
  const ActionRatioTable& table =
      _lastSelectedPlan >= 0 ? _actionTables[static_cast<size_t>(_lastSelectedPlan)] : *_fallbackActionTable;

  std::array<std::array<int32_t, 3>, kActionKindNum> candidates{};
  std::array<int32_t, kActionKindNum> counts{};
  std::array<bool, kActionKindNum> choosable{};
  SpecialCtrl& specials = _owner->specialCtrl();
  for (int32_t k = 0; k < static_cast<int32_t>(ActionKind::Idle); ++k) {
    const auto ks = static_cast<size_t>(k);
    for (int32_t slot : _specialIndicesByActionKind[ks]) {
      if (!specials.IsCastable(slot)) continue;
      // Smart mode also drops castable specials that would do little good now; Normal mode keeps
      // them.
      if (_mode == Mode::Smart && !IsSelectable(*specials.slot(slot))) continue;
      // Cannot overflow, as there are three slots in total and each belongs to one kind.
      candidates[ks][static_cast<size_t>(counts[ks]++)] = slot;
    }
    choosable[ks] = counts[ks] > 0;
  }
  // Idle needs no slot, so there is an answer even when no special can be cast.
  choosable[static_cast<size_t>(ActionKind::Idle)] = true;
  if (eng::Log::IsInfoHeard()) {
    eng::Log::Info(eng::sys::Format("AIOperator:{0} choosableActionStatus:{1}, {2}, {3}, {4}", SideName(_owner),
                                    choosable[0], choosable[1], choosable[2], choosable[3]));
  }

  // Only possible actions count, so the share of an impossible one is spread over the rest in
  // proportion. With shares 0.5, 0.2, 0.1, 0.2 and no heal castable, the total is 0.8 and an
  // attack comes up with 0.5 / 0.8 = 62.5%.
  float total = 0.f;
  for (int32_t k = 0; k < kActionKindNum; ++k) {
    if (choosable[static_cast<size_t>(k)]) total += table.share(static_cast<ActionKind>(k));
  }
  const ActionKind action = ChooseAction(table, choosable, BattleRandom::Range(0.f, total));
  // Must come before the slot draw, since Idle has no candidates. Any other chosen kind was
  // choosable and so has at least one.
  if (action == ActionKind::Idle) return InputCommandType::None;
  if (eng::Log::IsInfoHeard()) {
    eng::Log::Info(
        eng::sys::Format("AIOperator:{0} Choosed Action:{1}", SideName(_owner), static_cast<int32_t>(action)));
  }

  const auto ks = static_cast<size_t>(action);
  const int32_t pick = BattleRandom::Index(counts[ks]);
  switch (candidates[ks][static_cast<size_t>(pick)]) {
    case 0: return InputCommandType::PushSpecial0;
    case 1: return InputCommandType::PushSpecial1;
    case 2: return InputCommandType::PushSpecial2;
    default: return InputCommandType::None;
  }
}

// Walks through the shares, taking each from r until nothing is left. With attack 0.5, buff 0.1,
// idle 0.2 and no heal, r = 0.55 leaves 0.05 after attack and falls below 0 at buff, so buff is
// chosen.
AIOperator::ActionKind AIOperator::ChooseAction(const ActionRatioTable& table,
                                                const std::array<bool, kActionKindNum>& choosable, float r) {
  for (int32_t k = 0; k < kActionKindNum; ++k) {
    if (!choosable[static_cast<size_t>(k)]) continue;
    r -= table.share(static_cast<ActionKind>(k));
    if (r <= 0.f) return static_cast<ActionKind>(k);
  }
  // Reached when rounding leaves r slightly above 0 after the last share.
  return ActionKind::Idle;
}

// Runs through all chains without stopping at a hit, so later rows take priority: if plans 0 and 2
// both hold, the answer is 2.
int32_t AIOperator::DeterminePlan() const {
  int32_t result = -1;
  for (size_t i = 0; i < _conditions.size(); ++i) {
    if (EvalChain(_conditions[i])) result = static_cast<int32_t>(i);
  }
  return result;
}

// Works strictly from left to right with no precedence between AND and OR. A OR B AND C means (A
// OR B) AND C, while A AND B OR C means A AND (B OR C), because a false A ends the chain.
bool AIOperator::EvalChain(const Conditions& chain) const {
  bool value = false;
  bool orPending = false;
  for (const MasterData::AICond* cond : chain) {
    // Comparing with != flips the result when reverse is set and leaves it alone otherwise.
    const bool c = EvalCond(*cond) != cond->reverse();
    // After an AND the earlier value is known to be true, so the new result alone decides; after
    // an OR the two are joined.
    value = orPending ? (value || c) : c;
    if (cond->nextOp() == LogicalOp::None) break;
    if (cond->nextOp() == LogicalOp::AND && !value) break;
    orPending = cond->nextOp() == LogicalOp::OR;
  }
  return value;
}

// Gives the plain result, before EvalChain applies reverse. Any subject other than MySelf means
// the enemy, and a subject without a status makes the condition false.
bool AIOperator::EvalCond(const MasterData::AICond& cond) const {
  const DragonCtrl* subject = cond.subject() == MasterEnum::AICondSubject::MySelf ? _owner : _owner->enemy();
  if (subject == nullptr || !subject->hasStatus()) return false;
  const DragonStatus& status = subject->status();
  switch (cond.key()) {
    // A condition without a key holds, which lets a plan serve as a catch-all.
    case Key::None: return true;
    // The parameter is a percentage here: 30 is compared as 0.3 with the HP rate. HPAbs below
    // compares it with the HP as it stands.
    case Key::HP: return Compare(status.HPRate(), cond.condOp(), static_cast<float>(cond.intParam()) * 0.01f);
    case Key::HPAbs: return Compare(status.HP(), cond.condOp(), static_cast<float>(cond.intParam()));
    case Key::SE: {
      // A condition naming an absent status effect never holds.
      const MasterData::StatusEffect* se = MasterData::StatusEffect::Select(cond.SEParam());
      // The level has to match exactly; the condition's operator is not used for this key.
      return se != nullptr && status.GetEffectLevel(se->kind()) == se->level();
    }
    case Key::SEK: return status.IsEnabledEffect(cond.SEKParam());
    case Key::SPReady:
      return Compare(static_cast<float>(subject->specialCtrl().GetCastableCount()), cond.condOp(),
                     static_cast<float>(cond.intParam()));
    default: return false;
  }
}

bool AIOperator::IsSelectable(const MasterData::Special& special) const {
  const DragonStatus& me = _owner->status();
  const bool dying = me.HPRate() < 0.1f;
  // Looks at the special's first effect alone. A special without effects answers false, and an
  // effect without a row counts as not active.
  const auto effectNotActive = [&] {
    if (special.statusEffects().empty()) return false;
    const MasterData::StatusEffect* first = MasterData::StatusEffect::Select(special.statusEffects().front());
    return first == nullptr || !me.IsEnabledEffect(first->kind());
  };
  switch (special.kind()) {
    // These kinds are passed over while the owner already has their first effect.
    case 320:
    case 340:
    case 360:
    case 450:
    case 490:
    case 500:
    case 510:
    case 520:
    case 530: return effectNotActive();
    case 370: return dying || me.IsEnabledAnyBadStatusEffects();
    case 380: return dying || effectNotActive();
    case 710: return me.HPRate() < 0.5f;
    default: return true;
  }
}

// A missing owner is logged as Left.
const char* AIOperator::SideName(const DragonCtrl* owner) {
  return owner != nullptr && owner->side() == Side::Right ? "Right" : "Left";
}

}  // namespace Battle
