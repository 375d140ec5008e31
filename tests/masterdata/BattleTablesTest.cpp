/*
 * Covers the battle tables: status effects by kind and level, combo hit rates, the defence curve
 * and the AI plans with their nested conditions. Status effects and combo rates need Preprocess
 * before their derived lists can be queried, while the curve and the plans are read straight after
 * loading. The last test also loads a broken plan table and expects it to be refused with a
 * message that points at the bad column.
 */
#include "MasterDataFixture.h"
#include "masterdata/AIPlan.h"
#include "masterdata/BattleParamDefRate.h"
#include "masterdata/BattleParamRengeki.h"
#include "masterdata/StatusEffect.h"

namespace {
using namespace mdtest;
using MasterData::BattleParamRengeki;
using MasterData::StatusEffect;
using MasterEnum::StatusEffectKind;

class BattleTablesTest : public MasterDataTest {};

TEST_F(BattleTablesTest, StatusEffectsByKindAndLevelPosition) {
  auto row = [](int id, int kind, int level) {
    return json{{"id_", id},       {"value_", 0},     {"kind_", kind}, {"level_", level},
                {"duration_", 10}, {"power_", level}, {"fPower_", 0.5}};
  };
  const int regen = static_cast<int>(StatusEffectKind::Regen);
  // Regen gets three rows, while row 14 has kind None at level 1, to show that a real id alone
  // doesn't put a row into a kind list.
  LoadTable<StatusEffect>(json::array(
      {row(0, 0, 0), row(15, regen, 1), row(16, regen, 2), row(17, regen, 3), row(14, 0, 1), row(1, 1, 1)}));
  for (int run = 0; run < 2; ++run) StatusEffect::Preprocess();
  EXPECT_EQ(StatusEffect::Select(StatusEffectKind::Regen, 3)->id(), MasterEnum::StatusEffect::Regen_3);
  // Levels count from one. Level 4 lies past the three rows, level 0 lies before them and Sleep
  // has no rows, and each case gives null, so callers must check the result.
  EXPECT_EQ(StatusEffect::Select(StatusEffectKind::Regen, 4), nullptr);
  EXPECT_EQ(StatusEffect::Select(StatusEffectKind::Regen, 0), nullptr);
  EXPECT_EQ(StatusEffect::Select(StatusEffectKind::Sleep, 1), nullptr);
  EXPECT_EQ(StatusEffect::recordsEachKind()[static_cast<size_t>(regen)].size(), 3u);
  EXPECT_TRUE(StatusEffect::recordsEachKind()[0].empty());  // a row of kind None is in no list
  EXPECT_NE(StatusEffect::Select(MasterEnum::StatusEffect::Veil), nullptr);
}

TEST_F(BattleTablesTest, ComboRateSetsGrowByOneWeight) {
  // These rows have no id_ column, so they are reached by position through recoards().
  LoadTable<BattleParamRengeki>(
      json::array({{{"hpRate_", 0.5}, {"incidence_", 0.3}, {"hitCountRate_", {50, 30, 20}}},
                   {{"hpRate_", 1.01}, {"incidence_", 0.1}, {"hitCountRate_", json::array()}}}),
      nullptr);
  for (int run = 0; run < 2; ++run) BattleParamRengeki::Preprocess();
  const auto& row = BattleParamRengeki::recoards()[0];
  // One set is built for each prefix of the weights: {50}, {50, 30} and {50, 30, 20}, with totals
  // of 50, 80 and 100.
  ASSERT_EQ(row._rateSetList().size(), 3u);
  EXPECT_EQ(row._rateSetList()[2].totalRate, 100);
  EXPECT_EQ(row._rateSetList()[1].rateList, (std::vector<int32_t>{50, 30}));
  // The argument isn't an index into the sets: 2 gives the set with one weight. Values beyond
  // either end are clamped, so 1 gives that same set and 9 gives the largest.
  EXPECT_EQ(BattleParamRengeki::GetRateSet(row, 2)->rateList.size(), 1u);
  EXPECT_EQ(BattleParamRengeki::GetRateSet(row, 1)->rateList.size(), 1u);
  EXPECT_EQ(BattleParamRengeki::GetRateSet(row, 9)->rateList.size(), 3u);
  // A row without weights has no set to clamp to, so the result is null.
  EXPECT_EQ(BattleParamRengeki::GetRateSet(BattleParamRengeki::recoards()[1], 3), nullptr);
}

TEST_F(BattleTablesTest, CurvesAndPlansReadTheirColumns) {
  LoadTable<MasterData::BattleParamDefRate>(
      json::array({{{"value_", 100}, {"rate_", 1.0}}, {{"value_", 300}, {"rate_", 0.8}}}), nullptr);
  EXPECT_FLOAT_EQ(MasterData::BattleParamDefRate::recoards()[1].rate(), 0.8f);

  // A condition with every field at zero stands for an unused slot, and its key reads back as
  // None.
  json none = {{"reverse_", false}, {"subject_", 0},  {"key_", 0},    {"intParam_", 0},
               {"SEParam_", 0},     {"SEKParam_", 0}, {"condOp_", 0}, {"nextOp_", 0}};
  // Copying the empty condition keeps every column present. The value 1 then reads back as HP for
  // the key, LT for the comparison and AND for the link to the next condition.
  json hp = none;
  hp["subject_"] = 1;
  hp["key_"] = 1;
  hp["condOp_"] = 1;
  hp["intParam_"] = 30;
  hp["nextOp_"] = 1;
  auto plan = [&](int id, int set, json c1) {
    return json{{"id_", id},          {"value_", 0},           {"setID_", set},
                {"subID_", 1},        {"thinkInterval_", 1.5}, {"spAttackRatio_", 40},
                {"spHealRatio_", 30}, {"spBuffRatio_", 10},    {"noneRatio_", 20},
                {"cond1_", c1},       {"cond2_", none},        {"cond3_", none}};
  };
  LoadTable<MasterData::AIPlan>(json::array({plan(0, 0, none), plan(11101, 1, hp)}));
  const auto* p = MasterData::AIPlan::Select(static_cast<MasterEnum::AIPlan>(11101));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->cond1().key(), MasterEnum::AICondKey::HP);
  EXPECT_EQ(p->cond1().condOp(), MasterEnum::AICondOp::LT);
  EXPECT_EQ(p->cond1().intParam(), 30);
  EXPECT_EQ(p->cond1().nextOp(), MasterEnum::AILogicalOp::AND);
  EXPECT_EQ(p->cond2().key(), MasterEnum::AICondKey::None);
  EXPECT_FLOAT_EQ(p->thinkInterval(), 1.5f);

  json bad = json::array({plan(0, 0, none)});
  // Puts text where a number is expected, inside a nested object, to check that validation reaches
  // below the top-level columns.
  bad[0]["cond2_"]["key_"] = "HP";
  // The same table was loaded successfully above, so the process-wide state is cleared before the
  // broken one is tried.
  eng::ResetProcessStatics();
  Overlay("AIPlan", TableDoc("AIPlan", bad));
  eng::LogCapture log;
  EXPECT_EQ(MasterData::SetTableFromAsset<MasterData::AIPlan>("Data/MasterData/AIPlan"),
            MasterData::TableLoad::Refused);
  // The message gives the row by position and the column as a dotted path through the nested
  // object.
  EXPECT_TRUE(log.Contains("row 0: column cond2_.key_ is not a 32-bit integer"));
}

}  // namespace
