/*
 * Covers what Preprocess derives for rods and effects: help texts, the shop list, the ultimate rod
 * ids, the medal count and the sorting layers. The fixture overlays small text and parameter
 * assets and loads four rod effects, and each test then loads its own rows. The language is chosen
 * before Preprocess where a test compares localized text. Rows come from small JSON builders whose
 * parameters are the columns that the tests vary.
 */
#include "MasterDataFixture.h"
#include "foundation/AppConst.h"
#include "foundation/LocalizeTextHelper.h"
#include "masterdata/Effect.h"
#include "masterdata/MasterDataExtension.h"
#include "masterdata/Rod.h"
#include "masterdata/RodEffect.h"

namespace {
using namespace mdtest;
using MasterData::Rod;

json RodRow(int id, json effects, int bsl, int order, bool ultimate, bool medal) {
  return {{"id_", id},          {"value_", 0},         {"name_", L("杖", "Rod")}, {"rare_", 1},
          {"rateAttack_", 1},   {"rateDamage_", 1},    {"rateAvoid_", 1},         {"rateMulti_", 1},
          {"rateSpecial_", 1},  {"effects_", effects}, {"spriteName_", ""},       {"iconName_", ""},
          {"price_", 100},      {"BSkillLevel_", bsl}, {"shopOrder_", order},     {"ultimateRod_", ultimate},
          {"forMedal_", medal}, {"burstTime_", 2},     {"releaseVer_", 1}};
}

json EffectRow(int id, json text) {
  return {{"id_", id},
          {"value_", 0},
          {"ratio_", 1},
          {"category_", 1},
          {"canBeUltimate_", true},
          {"triggerType_", 1},
          {"power_", 0},
          {"fPower_", 0},
          {"target_", 1},
          {"rodFeature_", 0},
          {"special_", 0},
          {"statusEffect_", json::array()},
          {"text_", text}};
}

class RodTablesTest : public MasterDataTest {
 protected:
  void SetUp() override {
    MasterDataTest::SetUp();
    auto& store = eng::AssetStore::instance();
    // One colour code and one rarity text are enough because RodRow gives rare_ 1 to every row.
    // With the overlaid format "[{0}{1}]" they make the "[#1N]" that ends each help text.
    store.Overlay("Data/VarietyParam",
                  R"({"$type": "VarietyParam", "RareLevelTextColorCodes": ["#1"], "RareLevelTexts": ["N"]})");
    store.Overlay("Text/LocalizeText_EN",
                  R"({"$type": "LocalizeText", "_texts": {"MasterData_Rod_RareText": "[{0}{1}]"}})");
    LocalizeTextHelper::Load(Language::EN);
    LoadTable<MasterData::RodEffect>(json::array(
        {EffectRow(0, L("", "")), EffectRow(1, L("甲", "A")), EffectRow(2, L("乙", "B")), EffectRow(3, L("丙", "C"))}));
  }
};

TEST_F(RodTablesTest, HelpTextsShopListAndUltimateRods) {
  // Only rods 1 and 3 reach the shop list, and rod 3 leads because its order 10 is below 30. Rod 2
  // has order 1 but stays out, as do the ultimate rows and row 0.
  LoadTable<Rod>(json::array({RodRow(0, json::array(), 5, 0, true, true), RodRow(1, {1, 2}, 1, 30, false, true),
                              RodRow(2, {1, 2, 3}, 0, 1, false, false), RodRow(3, json::array(), 2, 10, false, true),
                              RodRow(9998, {1}, 0, 0, true, false), RodRow(9999, {2}, 0, 0, true, true)}));
  MasterData::MasterDataExtension::ChangeMasterDataLanguages(Language::EN);
  // The second run must replace the derived lists. If it appended to them, the shop list would
  // hold four entries instead of two.
  for (int run = 0; run < 2; ++run) Rod::Preprocess();
  auto r = [](int id) { return Rod::Select(static_cast<MasterEnum::Rod>(id)); };
  // The rarity mark follows a third effect directly, comes after one newline when there are two
  // effects, and after four newlines when there are none.
  EXPECT_EQ(r(1)->helpText(), "Rod\nA\nB\n[#1N]");
  EXPECT_EQ(r(2)->helpText(), "Rod\nA\nB\nC[#1N]");
  EXPECT_EQ(r(3)->helpText(), "Rod\n\n\n\n[#1N]");
  EXPECT_EQ(r(2)->mstEffects().size(), 3u);
  EXPECT_EQ(r(2)->mstEffects()[2], MasterData::RodEffect::Select(static_cast<MasterEnum::RodEffect>(3)));
  ASSERT_EQ(Rod::shopOrderRecords().size(), 2u);
  EXPECT_EQ(Rod::shopOrderRecords()[0], r(3));
  EXPECT_EQ(Rod::ultimateRodIDs(),
            (std::vector<MasterEnum::Rod>{static_cast<MasterEnum::Rod>(9998), static_cast<MasterEnum::Rod>(9999)}));
  EXPECT_TRUE(Rod::IsUltimateRod(static_cast<MasterEnum::Rod>(9999)));
  EXPECT_FALSE(Rod::IsUltimateRod(MasterEnum::Rod::None));
  EXPECT_EQ(Rod::numForMedal(), 2);  // the first ultimate row has no medal mark, so ultimates add nothing
}

TEST_F(RodTablesTest, UltimateRodsCountOnceThroughTheFirstUltimateRow) {
  // Rod 1 counts one and the two marked ultimate rods count one together, which gives 2 and not 3.
  LoadTable<Rod>(json::array({RodRow(0, json::array(), 0, 0, false, false), RodRow(1, {1}, 0, 0, false, true),
                              RodRow(9998, {1}, 0, 0, true, true), RodRow(9999, {2}, 0, 0, true, true)}));
  Rod::Preprocess();
  EXPECT_EQ(Rod::numForMedal(), 2);
}

TEST_F(RodTablesTest, EffectsTakeTheirSortingLayerAndPathPerLanguage) {
  auto row = [](int id, const char* layer) {
    return json{{"id_", id},
                {"value_", 0},
                {"sortingLayer_", layer},
                {"sortingOrder_", 3},
                {"path_", L("Effect/JP/x", "Effect/EN/x")}};
  };
  // Rows 1 and 2 are the ones read below as BattleHitLow and BattleHitCritical, with a different
  // layer name each so that a mixed-up layer shows.
  LoadTable<MasterData::Effect>(json::array({row(0, ""), row(1, "Effect"), row(2, "BG")}));
  MasterData::MasterDataExtension::ChangeMasterDataLanguages(Language::EN);
  MasterData::Effect::Preprocess();
  const auto* hit = MasterData::Effect::Select(MasterEnum::Effect::BattleHitLow);
  EXPECT_EQ(hit->sortingLayerID(), AppConst::SortingLayerID_Effect());
  EXPECT_EQ(MasterData::Effect::Select(MasterEnum::Effect::BattleHitCritical)->sortingLayerID(),
            AppConst::SortingLayerID_BG());
  EXPECT_EQ(hit->path().current, "Effect/EN/x");
}

}  // namespace
