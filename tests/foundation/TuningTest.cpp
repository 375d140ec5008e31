/*
 * Checks how tuning records are filled: built-in defaults first, then whatever a JSON asset
 * overrides, with load problems going to the log. The general record is loaded on first access and
 * kept, so each test prepares its assets and log capture before touching it. Per-race records are
 * cached by race, including the fact that one is missing. Keys and server hosts come from the
 * settings instead, and the last test covers fixed constants and the grading of growth rates.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "foundation/AppConst.h"
#include "foundation/DragonVarietyParam.h"
#include "foundation/FavoredStatusLevel.h"
#include "foundation/VarietyParam.h"
#include "services/Settings.h"

namespace {

class TuningTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::Log::SetConsole(false); }
  // Loaded records are shared by the whole process. Without the reset, a record loaded by one test
  // would still be there when the next test sets up its own asset.
  void TearDown() override { eng::ResetProcessStatics(); }
};

TEST_F(TuningTest, ANewRecordHasTheDefaults) {
  // The capture has to exist before the first instance() call, since that call does the load and
  // logs the failure.
  eng::LogCapture log;
  const VarietyParam& p = VarietyParam::instance();
  EXPECT_EQ(log.Count("VarietyParam loading failed: Data/VarietyParam"), 1);
  EXPECT_FLOAT_EQ(p.DefaultScreenFadeDuration, 0.3f);
  EXPECT_EQ(p.MultiBeatHitCountMax, 5);
  EXPECT_EQ(p.DamageUIScaleArray, (std::vector<float>{1, 1, 1, 1.25f, 1.4f, 1.6f, 1.8f}));
  EXPECT_EQ(p.FarewellBreederExpEachRank, (std::vector<int32_t>{200, 300, 400, 500, 600, 700}));
  EXPECT_EQ(p.GrowEventHighDrugBadEffectRates, (std::vector<int32_t>{100}));
  EXPECT_EQ(p.GoodStatusColor, (eng::Color{1, 1, 1, 1}));
  EXPECT_EQ(p.ADVCaveEnemySilhouetteColor, (eng::Color{0, 0, 0, 1}));
  EXPECT_EQ(p.LoserRodThrowAngle, (eng::Vector2{0, 1}));
  EXPECT_TRUE(p.RareLevelTexts.empty());
  EXPECT_TRUE(p.WindowOpenPunchCurve.keys().empty());
  EXPECT_EQ(p.TreasureMaxPossessNum, 100);
  EXPECT_EQ(p.AlbumFavoLimitNum, 10);
  EXPECT_EQ(p.GachaConsumeBP, 0);
  EXPECT_EQ(&VarietyParam::instance(), &p);
  // Still one message after a second instance() call: a failed load is not tried again, and the
  // record with its defaults stays in use.
  EXPECT_EQ(log.Count("VarietyParam loading failed"), 1);
}

TEST_F(TuningTest, TheAssetOverridesWhatItHoldsAndAWrongTypeKeepsTheDefault) {
  // The overlay must be in place before the first instance() call. CriticalRate is given text on
  // purpose, to show that one bad field does not spoil the others.
  eng::AssetStore::instance().Overlay("Data/VarietyParam", R"({"$type": "VarietyParam",
    "AttackWaitTime": 2, "RareLevelTexts": ["C", "R"], "FoodConsumeLimits": [{"normal": 3, "rare": 2, "king": 1}],
    "WindowOpenPunchCurve": {"keys": [[0, 0, 0, 2], [1, 1, 0, 0]]}, "CriticalRate": "high"})");
  eng::LogCapture log;
  const VarietyParam& p = VarietyParam::instance();
  // The JSON holds the whole number 2, which is accepted for a float field.
  EXPECT_FLOAT_EQ(p.AttackWaitTime, 2.0f);
  EXPECT_EQ(p.RareLevelTexts, (std::vector<std::string>{"C", "R"}));
  EXPECT_EQ(p.FoodConsumeLimits, (std::vector<Garden::FoodConsumeLimit>{{3, 2, 1}}));
  EXPECT_FLOAT_EQ(p.WindowOpenPunchCurve.length(), 1.0f);
  // The text "high" is dropped and the default 0.03 remains, with one log line that names the
  // field and the asset.
  EXPECT_FLOAT_EQ(p.CriticalRate, 0.03f);
  EXPECT_EQ(log.Count("Tuning field CriticalRate in Data/VarietyParam.json has the wrong type"), 1);
}

TEST_F(TuningTest, KeysAndHostsComeFromTheSettingsAndAreNeverLogged) {
  EXPECT_EQ(VarietyParam::SaveDataCryptoKey(), "");
  EXPECT_TRUE(VarietyParam::PvPServerHosts().empty());
  // Capture starts before the values are set, so both storing and reading them are covered by the
  // search at the end.
  eng::LogCapture log;
  Settings::instance().Set("SaveDataCryptoKey", "0123456789abcdef0123456789abcdef");
  Settings::instance().Set("PvPApiBasicAuthPassword", "s3cret");
  Settings::instance().Set("PvPServerHosts",
                           R"([{"name": "dev", "baseUrl": "http://127.0.0.1:1", "production": false},
                               {"name": "main", "baseUrl": "https://example.invalid", "production": true}, 7])");
  EXPECT_EQ(VarietyParam::SaveDataCryptoKey(), "0123456789abcdef0123456789abcdef");
  EXPECT_EQ(VarietyParam::PvPApiBasicAuthPassword(), "s3cret");
  auto hosts = VarietyParam::PvPServerHosts();
  // The bare 7 in the list is not an object and is skipped, leaving two hosts. The list was empty
  // before the setting was made, so the getter does not hold on to its first answer.
  ASSERT_EQ(hosts.size(), 2u);
  EXPECT_TRUE(hosts[1].production);
  EXPECT_EQ(hosts[0].baseUrl, "http://127.0.0.1:1");
  for (const auto& e : log.entries()) {
    EXPECT_EQ(e.message.find("s3cret"), std::string::npos);
    // The text searched for is half of the key, so a message holding just one half would be caught
    // too.
    EXPECT_EQ(e.message.find("0123456789abcdef"), std::string::npos);
  }
}

TEST_F(TuningTest, PerRaceRecordsLoadOnceAndAMissingOneStaysNone) {
  eng::AssetStore::instance().Overlay("Data/DragonVarietyParam/drg_0101",
                                      R"({"$type": "DragonVarietyParam", "battleMouthOffset": [1, 2, 3]})");
  // The race number is padded to four digits in the asset name: 101 reads drg_0101.
  const auto* p = DragonVarietyParam::GetOrLoad(static_cast<MasterEnum::DragonRace>(101));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->battleMouthOffset, (eng::Vector3{1, 2, 3}));
  // The overlay sets just battleMouthOffset, so this and the next offset are the record's
  // defaults.
  EXPECT_EQ(p->battleResultPlayerOffset, (eng::Vector2{175, 21}));
  EXPECT_EQ(p->sleepEffectOffset3D(), (eng::Vector3{0, 120, 0}));
  EXPECT_EQ(DragonVarietyParam::GetOrLoad(static_cast<MasterEnum::DragonRace>(202)), nullptr);
  EXPECT_EQ(DragonVarietyParam::GetOrLoad(static_cast<MasterEnum::DragonRace>(202)), nullptr);
  // Two requests for race 202 cause a single file load, so the miss itself is remembered.
  EXPECT_EQ(eng::AssetStore::instance().fileLoads("Data/DragonVarietyParam/drg_0202"), 1);
  EXPECT_EQ(DragonVarietyParam::GetOrLoad(static_cast<MasterEnum::DragonRace>(101)), p);
}

TEST_F(TuningTest, ConstantsAndFavouredLevels) {
  using MasterEnum::ADVLocation;
  EXPECT_TRUE(AppConst::IsRareADVDestCave(ADVLocation::Rare3));
  EXPECT_FALSE(AppConst::IsRareADVDestCave(ADVLocation::Rare1));
  EXPECT_FALSE(AppConst::IsRareADVDestCave(ADVLocation::Rare2));
  for (auto l : {ADVLocation::Rare1, ADVLocation::Rare2, ADVLocation::Rare3}) EXPECT_TRUE(AppConst::IsRareADV(l));
  EXPECT_FALSE(AppConst::IsRareADV(ADVLocation::HP));
  EXPECT_EQ(AppConst::PlayerGirlSPA_ShortFilename(), "plc_0201");
  EXPECT_EQ(AppConst::ADVStatusGrowRateMax(), 0.0f);
  EXPECT_TRUE(AppConst::StatusLabelArray().empty());
  struct Case {
    StatusElement s;
    int32_t rate;
    FavoredStatusLevel level;
  };
  // The bounds depend on the status. For HP, 30 is still Weakened, 31 to 59 is Normal at both ends
  // and 60 is Favored, yet 36 is already Blessed for SPD and 16 is Gifted for POW.
  const Case cases[] = {
      {StatusElement::HP, 60, FavoredStatusLevel::Favored}, {StatusElement::HP, 30, FavoredStatusLevel::Weakened},
      {StatusElement::HP, 31, FavoredStatusLevel::Normal},  {StatusElement::HP, 59, FavoredStatusLevel::Normal},
      {StatusElement::POW, 16, FavoredStatusLevel::Gifted}, {StatusElement::SPD, 36, FavoredStatusLevel::Blessed},
      {StatusElement::HIT, 4, FavoredStatusLevel::Weakened}};
  for (const auto& c : cases) EXPECT_EQ(GetFavoredLevelByGrowRate(c.s, c.rate), c.level) << c.rate;
}

}  // namespace
