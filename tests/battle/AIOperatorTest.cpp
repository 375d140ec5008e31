/*
 * Checks how the battle AI picks a plan from its condition rows and turns that plan's ratios into
 * one input command. The tests write plan rows as JSON, load them with StartBattle, and then build
 * operators that read one plan set against dragon 0. The battle has to exist before an operator is
 * made or HP is changed, because both reach into the current battle. A row with id 0 stands in
 * each plan table as the fallback for the moment when nothing else holds.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "battle/AIOperator.h"
#include "battle/BattleCtrl.h"
#include "foundation/BattleRandom.h"
#include "masterdata/MasterDataFixture.h"
#include "masterdata/Special.h"

namespace {
using Battle::AIOperator;
using Battle::BattleRandom;
using Battle::InputCommandType;
using nlohmann::json;
using Action = AIOperator::ActionKind;

enum KeyId { kNone = 0, kHP = 1, kHPAbs = 2 };
// Only the operators used here are named, hence the jump from 1 to 4. A comparing key paired with
// kNoOp does not hold.
enum OpId { kNoOp = 0, kLT = 1, kGTEQ = 4 };
enum NextId { kEnd = 0, kAnd = 1, kOr = 2 };

// Setting reverse negates the outcome, which is how False is built from a condition without a key.
json Cond(int key, int op, int param, int next, bool reverse = false) {
  return {{"reverse_", reverse}, {"subject_", 1},  {"key_", key},   {"intParam_", param},
          {"SEParam_", 0},       {"SEKParam_", 0}, {"condOp_", op}, {"nextOp_", next}};
}
const json kTrue = Cond(kNone, kNoOp, 0, kEnd);
json True(int next) {
  return Cond(kNone, kNoOp, 0, next);
}
json False(int next) {
  return Cond(kNone, kNoOp, 0, next, true);
}

// A row has exactly three condition fields. Shorter lists are padded with kTrue and entries past
// the third are ignored, so a short list has to end in kEnd if the padding is to stay out of its
// chain. The ratios are percentages, and think is in seconds.
json Plan(int id, int set, std::vector<json> conds, int attack = 0, int heal = 0, int buff = 0, float think = 2.f) {
  while (conds.size() < 3) conds.push_back(kTrue);
  return {{"id_", id},
          {"value_", 0},
          {"setID_", set},
          {"subID_", 0},
          {"thinkInterval_", think},
          {"spAttackRatio_", attack},
          {"spHealRatio_", heal},
          {"spBuffRatio_", buff},
          {"noneRatio_", 0},
          {"cond1_", conds[0]},
          {"cond2_", conds[1]},
          {"cond3_", conds[2]}};
}

class AIOperatorTest : public BattleFixture {
 protected:
  // Can run several times in one test: the plan table is cleared and reloaded, then a new duel
  // starts, so operators have to be made after the latest call.
  void StartBattle(const json& plans) {
    MasterData::AIPlan::SetTable(nullptr);
    mdtest::LoadTable<MasterData::AIPlan>(plans);
    // Special slots: 613 (a buff), 711 (a heal of kind 710).
    StartDuel(11, 6);
  }
  // The dragon is bound before the set is chosen. Every call gives a fresh operator, so no think
  // timer carries over from an earlier decision.
  std::unique_ptr<AIOperator> Operator(int set, AIOperator::Mode mode = AIOperator::Mode::Normal) {
    auto ai = std::make_unique<AIOperator>(mode);
    ai->Initialize(&battle->GetDragonCtrl(0));
    ai->InitializeAI(set);
    return ai;
  }
  // Writes HP straight to the status instead of going through Damage, with rate as a fraction of
  // MaxHP.
  void HPRate(float rate) {
    auto& s = battle->GetDragonCtrl(0).status();
    s.HP(s.MaxHP() * rate);
  }
};

// The expected values match grouping from the right, A op (B op C). True AND False OR True holds
// as True AND (False OR True), while False AND True OR True fails although its last condition is
// true.
TEST_F(AIOperatorTest, ChainsReadLeftToRightWithoutPrecedence) {
  struct Case {
    std::vector<json> conds;
    bool holds;
  } cases[] = {
      {{True(kEnd), False(kEnd), False(kEnd)}, true},  // the chain ends at the first None
      {{False(kEnd)}, false},                          // reverse on None is always false
      {{False(kOr), True(kAnd), False(kEnd)}, false},
      {{False(kOr), True(kAnd), True(kEnd)}, true},
      {{False(kAnd), True(kOr), True(kEnd)}, false},  // A AND B OR C is false whenever A is
      {{True(kAnd), False(kOr), True(kEnd)}, true},
      {{True(kOr), False(kOr), False(kOr)}, true},  // the third condition ends the chain
      {{Cond(kHP, kLT, 30, kEnd)}, true},           // at 25 % HP
      {{Cond(kHP, kGTEQ, 30, kEnd)}, false},
      {{Cond(kHP, kNoOp, 30, kEnd)}, false},  // a comparing key without an operator
      {{Cond(kHPAbs, kGTEQ, 1, kEnd)}, true},
  };
  json plans = json::array({Plan(0, 0, {})});
  // Each case gets a set of its own with a single plan, so DeterminePlan can answer only 0, the
  // plan's index in the set, or -1 for no plan.
  for (size_t i = 0; i < std::size(cases); ++i) plans.push_back(Plan(100 + int(i), 100 + int(i), cases[i].conds));
  StartBattle(plans);
  // The kHP cases compare whole percentages: 25 is below 30, so kLT holds and kGTEQ does not.
  HPRate(0.25f);
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(Operator(100 + int(i))->DeterminePlan(), cases[i].holds ? 0 : -1) << i;
  }
}

TEST_F(AIOperatorTest, TheLastHoldingPlanWinsAndTheNoneRowIsTheFallback) {
  StartBattle(
      json::array({Plan(0, 0, {}, 0, 0, 0, 3.f), Plan(11, 1, {kTrue}, 0, 0, 0, 1.f),
                   Plan(12, 1, {Cond(kHP, kLT, 50, kEnd)}, 0, 0, 0, 1.f), Plan(21, 2, {False(kEnd)}, 0, 0, 0, 1.f)}));
  auto ai = Operator(1);
  // At 80 % only the first plan of set 1 holds. At 40 % both do, and the later index 1 is
  // returned.
  HPRate(0.8f);
  EXPECT_EQ(ai->DeterminePlan(), 0);
  HPRate(0.4f);
  EXPECT_EQ(ai->DeterminePlan(), 1);

  for (int set : {2, 7}) {  // no plan holds; no plan at all
    ai = Operator(set);
    log().Clear();
    ai->UpdateInput(0.016f);
    EXPECT_EQ(ai->lastSelectPlan()->id(), MasterEnum::AIPlan::None) << set;
    EXPECT_EQ(log().Count("すべてのAIPlan条件に落ちました"), 1) << set;
    // The 3 seconds come from the row with id 0. The failing plan of set 2 has an interval of 1,
    // so its own value is not used.
    EXPECT_FLOAT_EQ(ai->thinkTimer(), 3.f) << set;
  }
}

TEST_F(AIOperatorTest, SharesSplitTheDrawAmongTheChoosableActions) {
  StartBattle(json::array({Plan(0, 0, {}), Plan(11, 1, {kTrue}, 30, 20, 0), Plan(12, 2, {kTrue}, 60, 30, 20)}));
  // The ratio sum is checked while the operator is being set up, so the log has to be cleared
  // before Operator runs.
  log().Clear();
  auto ai = Operator(1);
  EXPECT_EQ(log().Count("行動選択割合が合計で100を超えています"), 0);
  const AIOperator::ActionRatioTable& t = ai->actionTable(0);
  // Idle receives what the ratios leave over: 100 - 30 - 20 = 50 %.
  EXPECT_FLOAT_EQ(t.share(Action::Idle), 0.5f);
  const std::array<bool, 4> noBuff = {true, true, false, true};
  // Without the buff the shares are 0.3, 0.2 and 0.5. A draw of 0.25 lies below 0.3, 0.45 lies
  // between 0.3 and 0.5, and 0.6 lies beyond both specials.
  EXPECT_EQ(AIOperator::ChooseAction(t, noBuff, 0.25f), Action::SpecialAttack);
  EXPECT_EQ(AIOperator::ChooseAction(t, noBuff, 0.45f), Action::SpecialHeal);
  EXPECT_EQ(AIOperator::ChooseAction(t, noBuff, 0.6f), Action::Idle);
  EXPECT_EQ(AIOperator::ChooseAction(t, {false, false, true, true}, 0.f), Action::SpecialBuff);  // total 0

  log().Clear();
  ai = Operator(2);
  EXPECT_EQ(log().Count("行動選択割合が合計で100を超えています"), 1);
  // 60 + 30 + 20 makes 110, which would leave Idle at -10 %. Its share stops at 0, and the buff
  // keeps its 0.2 without being scaled down.
  EXPECT_FLOAT_EQ(ai->actionTable(0).share(Action::Idle), 0.f);
  EXPECT_FLOAT_EQ(ai->actionTable(0).share(Action::SpecialBuff), 0.2f);
}

TEST_F(AIOperatorTest, SmartModeHealsAtKind710OnlyBelowHalfHP) {
  StartBattle(json::array({Plan(0, 0, {}), Plan(11, 1, {kTrue}, 0, 100, 0)}));
  battle->GetDragonCtrl(0).specialCtrl().SetRecastRate(1.f);
  HPRate(0.6f);
  // The heal is filtered out; the buff is left with all shares at 0, and a total of 0 takes it.
  EXPECT_EQ(Operator(1, AIOperator::Mode::Smart)->UpdateInput(0.016f), InputCommandType::PushSpecial0);
  // The same plan at the same HP gives the heal here, so the different answer above comes from the
  // mode alone.
  EXPECT_EQ(Operator(1, AIOperator::Mode::Normal)->UpdateInput(0.016f), InputCommandType::PushSpecial1);
  HPRate(0.4f);
  EXPECT_EQ(Operator(1, AIOperator::Mode::Smart)->UpdateInput(0.016f), InputCommandType::PushSpecial1);
}

// One special row of each branch of the Smart filter; 15 is a good effect, 19 a bad one.
TEST_F(AIOperatorTest, TheSmartFilterFollowsTheSpecialsKind) {
  std::ifstream file(std::string(SCALEGROVE_SOURCE_DIR) + "/assets/Data/MasterData/Special.json");
  json rows = json::parse(file)["recoards"];
  // The last shipped row serves as a template, so the added rows have every field the loader
  // expects and differ only in id, kind and effects.
  const json model = rows.back();
  const std::pair<int, int> added[] = {{751, 320}, {752, 370}, {753, 380}, {754, 710}, {755, 100}};
  for (const auto& [id, kind] : added) {
    json row = model;
    row["id_"] = id;
    row["kind_"] = kind;
    row["statusEffects_"] = kind == 370 || kind == 100 ? json::array() : json::array({15});
    rows.push_back(row);
  }
  MasterData::Special::SetTable(nullptr);
  mdtest::LoadTable<MasterData::Special>(rows);
  // Kind 320 is refused while its effect is already active. Kind 370 needs low HP or a bad effect.
  // Kind 380 needs low HP or its own effect missing. Kind 710 needs less than half HP. Kind 100 is
  // accepted even at 1 % HP with an effect active.
  const struct {
    int special;
    float hp;
    int effect;  // active on the owner, 0 for none
    bool selectable;
  } cases[] = {{751, 1.f, 0, true},   {751, 1.f, 15, false},  {752, 0.05f, 0, true},  {752, 0.5f, 0, false},
               {752, 0.5f, 19, true}, {753, 0.05f, 15, true}, {753, 0.5f, 15, false}, {753, 0.5f, 0, true},
               {754, 0.6f, 0, false}, {754, 0.4f, 0, true},   {755, 0.01f, 15, true}};
  for (const auto& c : cases) {
    // A new duel for each case keeps the effect added in one case from reaching the next.
    StartBattle(json::array({Plan(0, 0, {})}));
    HPRate(c.hp);
    if (c.effect != 0)
      battle->GetDragonCtrl(0).status().AddStatusEffect(static_cast<MasterEnum::StatusEffect>(c.effect));
    const MasterData::Special* special = MasterData::Special::Select(static_cast<MasterEnum::Special>(c.special));
    ASSERT_NE(special, nullptr);
    // The filter is asked directly, so the special does not have to sit in one of the dragon's
    // slots.
    EXPECT_EQ(Operator(0, AIOperator::Mode::Smart)->IsSelectable(*special), c.selectable)
        << c.special << " at " << c.hp << " with " << c.effect;
  }
}

// The first update decides at once and sets 2 seconds. Four steps of 0.5 use them up, so the fifth
// update is the next one to draw.
TEST_F(AIOperatorTest, TheThinkIntervalPassesBeforeTheNextDecision) {
  StartBattle(json::array({Plan(0, 0, {}), Plan(11, 1, {kTrue}, 0, 0, 0, 2.f)}));
  auto ai = Operator(1);
  std::vector<int64_t> draws;
  for (int i = 0; i < 5; ++i) {
    // The draw counter is shared by the whole battle code, so only the difference around one
    // update says anything.
    const int64_t before = BattleRandom::drawCount();
    ai->UpdateInput(0.5f);
    draws.push_back(BattleRandom::drawCount() - before);
  }
  EXPECT_EQ(draws, (std::vector<int64_t>{1, 0, 0, 0, 1}));
}

}  // namespace
