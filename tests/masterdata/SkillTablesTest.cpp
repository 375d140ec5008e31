/*
 * Checks how ability and special rows become objects that can be looked up by id, by kind and
 * level or by kind list, and how their texts, effect paths and extra-effect values come out. The
 * tests build json rows with AbilityRow and SpecialRow and load them with LoadTable. The text and
 * kind tests then call Switch, which sets the language and runs Preprocess on both tables, before
 * they select. The extra-effect tests skip Switch and read rows by id straight after loading.
 * Tables, texts and the random generator are reached through static calls, so a test sets up what
 * it reads.
 */
#include "MasterDataFixture.h"
#include "foundation/BattleRandom.h"
#include "foundation/LocalizeTextHelper.h"
#include "masterdata/Ability.h"
#include "masterdata/MasterDataExtension.h"
#include "masterdata/Special.h"

namespace {
using namespace mdtest;
using MasterData::Ability;
using MasterData::Special;
using Ex = MasterEnum::SpecialExEffect;

// The level is written as the rarity too, so the last line of a text shows which level it came
// from: level 2 ends in #222/R, the second entry of both VarietyParam lists. The kind goes into
// two fields that must agree.
json AbilityRow(int id, int kind, int level, json text) {
  return {{"id_", id},        {"value_", 0},       {"kind_", kind},  {"iKind_", kind}, {"level_", level},
          {"rare_", level},   {"triggerType_", 1}, {"effValue_", 0}, {"addHP_", 0},    {"addPOW_", 0},
          {"addHIT_", 0},     {"addDEF_", 0},      {"addAVO_", 0},   {"addSPD_", 0},   {"name_", L("名", "Name")},
          {"orgText_", text}, {"releaseVer_", 1}};
}

// Rarity and usable count are fixed at 2 and 3, which is why the expected help texts carry #222/R
// x3. Power is left to the caller because it decides which of the two help formats is used. Both
// extra-effect slots stay at 0 unless a test fills them.
json SpecialRow(int id, int kind, int level, int power, std::string effect, std::string hit, int ex1 = 0, int p1 = 0,
                int ex2 = 0, int p2 = 0) {
  return {{"id_", id},
          {"value_", 0},
          {"kind_", kind},
          {"level_", level},
          {"name_", L("技", "Move")},
          {"orgHelp_", L("一行", "One line")},
          {"category_", 1},
          {"rare_", 2},
          {"power_", power},
          {"fPower_", 1.5},
          {"hitCount_", 1},
          {"hitDuration_", 0},
          {"target_", 1},
          {"statusEffects_", {19}},
          {"successRate_", 30},
          {"fSuccessRate_", 0.3},
          {"targetSE2_", 0},
          {"statusEffects2_", json::array()},
          {"successRate2_", 0},
          {"fSuccessRate2_", 0},
          {"recastTime_", 10},
          {"usableNum_", 3},
          {"effect_", effect},
          {"effectPlayPos_", 1},
          {"hitEffect_", hit},
          {"performSE_", 17},
          {"hitSE_", 31},
          {"sureHit_", false},
          {"iconName_", "i"},
          {"extraEffect_", ex1},
          {"extraEffectParam_", p1},
          {"extraEffect2_", ex2},
          {"extraEffect2Param_", p2},
          {"releaseVer_", 1}};
}

class SkillTablesTest : public MasterDataTest {
 protected:
  // Short known texts are overlaid here so that the tests can spell out whole expected strings.
  void SetUp() override {
    MasterDataTest::SetUp();
    auto& store = eng::AssetStore::instance();
    // Rarity counts from 1 while these lists count from 0: rarity 1 gives #111 and C, rarity 3
    // gives #333 and SR.
    store.Overlay("Data/VarietyParam",
                  R"({"$type": "VarietyParam", "RareLevelTextColorCodes": ["#111", "#222", "#333"],
                      "RareLevelTexts": ["C", "R", "SR"]})");
    // The two languages differ in one word only, so a text built in the wrong language shows up in
    // its last line. The placeholders stand for colour, rarity letters, usable count and power, in
    // that order.
    for (auto [lang, word] : {std::pair{"EN", "Rarity"}, std::pair{"JP", "レア"}}) {
      store.Overlay(std::string("Text/LocalizeText_") + lang,
                    json{{"$type", "LocalizeText"},
                         {"_texts",
                          {{"MasterData_Ability_RareText", std::string(word) + " {0}/{1}"},
                           {"MasterData_Special_RareText1", std::string(word) + " {0}/{1} x{2}"},
                           {"MasterData_Special_RareText2", std::string(word) + " {0}/{1} x{2} p{3}"}}}}
                        .dump());
    }
  }
  // Call it after LoadTable. The language is loaded and applied to the master data before the
  // Preprocess calls, so that they work on texts of the new language.
  void Switch(Language language) {
    LocalizeTextHelper::Load(language);
    MasterData::MasterDataExtension::ChangeMasterDataLanguages(language);
    Ability::Preprocess();
    Special::Preprocess();
  }
};

// The rule behind the expected strings: the text is filled up to three line breaks, then the
// rarity line follows directly.
TEST_F(SkillTablesTest, AbilityTextsArePaddedToFourLinesAndFollowTheLanguage) {
  // L takes the Japanese text first and the English one second. Three rows share kind 10, and row
  // 21 has another kind so that the list by kind has something to leave out.
  LoadTable<Ability>(json::array({AbilityRow(0, 0, 0, L("", "")), AbilityRow(11, 10, 1, L("一", "one")),
                                  AbilityRow(12, 10, 2, L("一\n二\n三\n四", "1\n2\n3\n4")),
                                  AbilityRow(13, 10, 3, L("", "a\n")), AbilityRow(21, 20, 1, L("", ""))}));
  Switch(Language::EN);
  // "one" has no break and gets three, while "a\n" below already has one and gets two.
  EXPECT_EQ(Ability::Select(static_cast<MasterEnum::Ability>(11))->text(), "one\n\n\nRarity #111/C");
  // Three breaks are there already, so none is added and the rarity lands on the fourth line
  // itself, right after the 4.
  EXPECT_EQ(Ability::Select(static_cast<MasterEnum::Ability>(12))->text(), "1\n2\n3\n4Rarity #222/R");
  EXPECT_EQ(Ability::Select(static_cast<MasterEnum::Ability>(13))->text(), "a\n\n\nRarity #333/SR");
  Switch(Language::JP);
  EXPECT_EQ(Ability::Select(static_cast<MasterEnum::Ability>(11))->text(), "一\n\n\nレア #111/C");
  // Switching to the same language again runs Preprocess a third time. The kind list must be
  // rebuilt, not extended: rows 11, 12 and 13 give 3 entries, where appending would have given 9.
  Switch(Language::JP);
  EXPECT_EQ(Ability::Select(MasterEnum::AbilityKind::BstHP)->size(), 3u);
}

TEST_F(SkillTablesTest, SkillsByKindAndLevel) {
  LoadTable<Ability>(json::array(
      {AbilityRow(0, 0, 0, L("", "")), AbilityRow(11, 10, 1, L("", "")), AbilityRow(12, 10, 2, L("", ""))}));
  LoadTable<Special>(json::array(
      {SpecialRow(0, 0, 0, 0, "", ""), SpecialRow(321, 320, 1, 5, "b", ""), SpecialRow(322, 320, 2, 5, "b", "")}));
  Switch(Language::JP);
  EXPECT_EQ(Ability::Select(MasterEnum::AbilityKind::BstHP, 2)->id(), static_cast<MasterEnum::Ability>(12));
  // A level past the last one gives null, and so does a kind without rows, both with a level and
  // as a whole list. Callers have to test the pointer.
  EXPECT_EQ(Ability::Select(MasterEnum::AbilityKind::BstHP, 3), nullptr);
  EXPECT_EQ(Ability::Select(MasterEnum::AbilityKind::BstPOW, 1), nullptr);
  EXPECT_EQ(Ability::Select(MasterEnum::AbilityKind::BstPOW), nullptr);
  EXPECT_EQ(Ability::Select(MasterEnum::AbilityKind::None), nullptr);  // the None row is in no kind list
  // Specials are asked for by the plain kind number, here 320, and the level picks between rows
  // 321 and 322.
  EXPECT_EQ(Special::Select(320, 2)->id(), static_cast<MasterEnum::Special>(322));
  EXPECT_EQ(Special::Select(320, 3), nullptr);
  EXPECT_EQ(Special::Select(710, 1), nullptr);
}

TEST_F(SkillTablesTest, SpecialHelpTextsAndEffectPaths) {
  LoadTable<Special>(json::array({SpecialRow(0, 0, 0, 0, "", ""), SpecialRow(111, 110, 1, 120, "fang", "hit"),
                                  SpecialRow(611, 610, 1, 0, "", "")}));
  Switch(Language::EN);
  const Special* fang = Special::Select(static_cast<MasterEnum::Special>(111));
  const Special* buff = Special::Select(static_cast<MasterEnum::Special>(611));
  // Power 120 selects the format with the power at its end. The buff has power 0 and gets the
  // shorter format, so no "p0" is printed.
  EXPECT_EQ(fang->help(), "One line\n\n\nRarity #222/R x3 p120");
  EXPECT_EQ(buff->help(), "One line\n\n\nRarity #222/R x3");
  EXPECT_EQ(fang->effectPath(), "Effect/Battle/fang");
  // The hit effect path is optional and has to be tested before use, while effectPath returns a
  // plain string.
  EXPECT_EQ(fang->hitEffectPath(), std::optional<std::string>("Effect/Battle/hit"));
  EXPECT_EQ(buff->effectPath(), "Effect/Battle/");
  EXPECT_EQ(buff->hitEffectPath(), std::nullopt);
}

TEST_F(SkillTablesTest, ExtraEffectsAskSlotOneFirst) {
  const int drain = static_cast<int>(Ex::Drain), miss = static_cast<int>(Ex::MissHit);
  // Rows 1 to 4 share kind 1 and level 1, so only the id tells them apart. Between them they hold
  // an effect in slot one, in slot two, and the same effect in both.
  LoadTable<Special>(json::array(
      {SpecialRow(0, 0, 0, 0, "", ""), SpecialRow(1, 1, 1, 0, "", "", miss, 10, drain, 50),
       SpecialRow(2, 1, 1, 0, "", "", miss, 10, miss, 90),
       SpecialRow(3, 1, 1, 0, "", "", static_cast<int>(Ex::HPRateDmg2), 0, static_cast<int>(Ex::AddCRI), 25),
       SpecialRow(4, 1, 1, 0, "", "", static_cast<int>(Ex::ExDmgGround), 30, static_cast<int>(Ex::HPRateDmg1), 0)}));
  auto s = [](int id) { return Special::Select(static_cast<MasterEnum::Special>(id)); };
  // Drain sits in slot two behind another effect and is still found. Its 50 percent of 7 is 3.5,
  // and the fraction is dropped.
  EXPECT_EQ(s(1)->CheckExEffAsDrain(7), 3);
  EXPECT_EQ(s(1)->GetExtraEffectParam(Ex::MissHit), 10);
  // MissHit fills both slots with 10 and 90, and slot one answers.
  EXPECT_EQ(s(2)->GetExtraEffectParam(Ex::MissHit), 10);
  EXPECT_EQ(s(2)->CheckExEffAsDrain(7), 0);
  EXPECT_TRUE(s(1)->HasExtraEfffect(Ex::Drain));
  EXPECT_FALSE(s(1)->HasExtraEfffect(Ex::IgnoreDEF));
  // The factor is one minus the given rate, held at 0 from below: 1.2 would give -0.2 and becomes
  // 0, 0.25 gives 0.75. A move without the effect answers 1, which changes nothing in a product.
  EXPECT_FLOAT_EQ(s(3)->CheckExEffAsHPRateDmg2(1.2f), 0.0f);
  EXPECT_FLOAT_EQ(s(3)->CheckExEffAsHPRateDmg2(0.25f), 0.75f);
  EXPECT_FLOAT_EQ(s(1)->CheckExEffAsHPRateDmg2(0.25f), 1.0f);
  // Here the factor is the rate itself. The slot's parameter is 0 and plays no part in the 0.4.
  EXPECT_FLOAT_EQ(s(4)->CheckExEffAsHPRateDmg1(0.4f), 0.4f);
  EXPECT_FLOAT_EQ(s(3)->CheckExEffAsHPRateDmg1(0.4f), 1.0f);
  eng::LogCapture log;
  // The parameter is a percentage, so 25 comes back as 0.25, and the same value is logged. Without
  // the effect the bonus is 0, not 1 as for the damage factors.
  EXPECT_FLOAT_EQ(s(3)->CheckExEffAsAddCRI(), 0.25f);
  EXPECT_TRUE(log.Contains("CheckExEffAsAddCRI: 0.25"));
  EXPECT_FLOAT_EQ(s(1)->CheckExEffAsAddCRI(), 0.0f);
  // The parameter counts only when both the effect and the dragon's class match: a flying dragon
  // gets nothing from the ground effect, and the flying check does not accept the ground effect
  // either.
  EXPECT_EQ(s(4)->CheckExEffAsExDmgGround(MasterEnum::DragonClass::Ground), 30);
  EXPECT_EQ(s(4)->CheckExEffAsExDmgGround(MasterEnum::DragonClass::Flying), 0);
  EXPECT_EQ(s(4)->CheckExEffAsExDmgFlying(MasterEnum::DragonClass::Flying), 0);
}

TEST_F(SkillTablesTest, MissHitDrawsOnlyWhenTheMoveHasIt) {
  const int miss = static_cast<int>(Ex::MissHit);
  // Row 1 has the effect in slot one at 100, row 2 in slot two at 0, and row 3 has a different
  // effect.
  LoadTable<Special>(json::array({SpecialRow(0, 0, 0, 0, "", ""), SpecialRow(1, 1, 1, 0, "", "", miss, 100),
                                  SpecialRow(2, 1, 1, 0, "", "", 0, 0, miss, 0),
                                  SpecialRow(3, 1, 1, 0, "", "", static_cast<int>(Ex::Drain), 50)}));
  auto s = [](int id) { return Special::Select(static_cast<MasterEnum::Special>(id)); };
  // Initializing with the same arguments restarts the same sequence, so the first value can be
  // noted and compared later.
  Battle::BattleRandom::Initialize(5, 0, false);
  float first = Battle::BattleRandom::value();
  Battle::BattleRandom::Initialize(5, 0, false);
  EXPECT_FALSE(s(3)->CheckExEffAsMissHit());  // no draw taken
  eng::LogCapture log;
  EXPECT_TRUE(s(1)->CheckExEffAsMissHit());  // every draw is below 100
  // The drawn number is not written out here. Only the fixed parts of the log line around it are
  // matched.
  EXPECT_TRUE(log.Contains("CheckExEffAsMissHit: "));
  EXPECT_TRUE(log.Contains(" < 100"));
  EXPECT_FALSE(s(2)->CheckExEffAsMissHit());  // nothing is below 0
  // After a restart the first value is back, whatever was drawn in between.
  Battle::BattleRandom::Initialize(5, 0, false);
  EXPECT_FLOAT_EQ(Battle::BattleRandom::value(), first);
}

}  // namespace
