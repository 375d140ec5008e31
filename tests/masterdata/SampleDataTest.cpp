/*
 * Loads the sample game's real assets and checks that the whole set preprocesses quietly and fits
 * together. The first test looks up the rows that code refers to by id, opens the audio files and
 * follows references between tables. The second preprocesses twice, in Japanese and then in
 * English, to show that localized text changes while rows and derived lists stay the same. Both
 * load the localized texts before Preprocess.
 */
#include <gtest/gtest.h>

#include "MasterDataFixture.h"
#include "engine/audio/AudioClip.h"
#include "foundation/AppConst.h"
#include "foundation/DragonVarietyParam.h"
#include "foundation/LTX.h"
#include "foundation/LocalizeTextHelper.h"
#include "foundation/VarietyParam.h"
#include "masterdata/AIPlan.h"
#include "masterdata/Ability.h"
#include "masterdata/BGM.h"
#include "masterdata/DragonRace.h"
#include "masterdata/Effect.h"
#include "masterdata/Item.h"
#include "masterdata/MasterDataExtension.h"
#include "masterdata/MasterDataRegistrar.h"
#include "masterdata/Rod.h"
#include "masterdata/SoundEffect.h"
#include "masterdata/Special.h"
#include "masterdata/StatusEffect.h"
#include "masterdata/TreasureLotTable.h"

namespace {
using namespace mdtest;

class SampleDataTest : public MasterDataTest {
 protected:
  void SetUp() override {
    MasterDataTest::SetUp();
    // The root is the source tree's asset folder, so the result does not depend on the directory
    // the tests are started from.
    eng::AssetStore::instance().SetRoot(std::string(SCALEGROVE_SOURCE_DIR) + "/assets");
  }
};

TEST_F(SampleDataTest, TheSampleGameLoadsAndPreprocessesWithoutAWarning) {
  // The capture starts before the first load so that messages from the text load and from
  // Preprocess are both seen.
  eng::LogCapture log;
  LocalizeTextHelper::Load(Language::EN);
  MasterData::MasterDataExtension::Preprocess();
  ASSERT_NE(&VarietyParam::instance(), nullptr);
  for (const auto& e : log.entries()) EXPECT_EQ(e.level, eng::LogLevel::Info) << e.message;
  for (const auto& r : MasterData::MasterDataRegistrar::list()) {
    EXPECT_TRUE(eng::AssetStore::instance().Exists("Data/MasterData/" + r.masterDataName)) << r.masterDataName;
  }

  // The rows the code names by id exist.
  EXPECT_TRUE(MasterData::Item::Select(AppConst::GoldItemID)->isGold());
  EXPECT_TRUE(MasterData::Item::Select(AppConst::DailyPointItemID)->isDP());
  EXPECT_NE(MasterData::Item::Select(AppConst::PresentItemID), nullptr);
  EXPECT_NE(MasterData::Item::Select(AppConst::MorshmydeathContractItemID), nullptr);
  EXPECT_NE(MasterData::Rod::Select(AppConst::InitialEquipRod), nullptr);
  EXPECT_NE(MasterData::AIPlan::Select(MasterEnum::AIPlan::None), nullptr);
  // Effects and status effects start at 0, so their None rows must exist too. The audio loops
  // below start at 1 because they also open each row's file. MaxNum itself is excluded in all four
  // loops.
  for (int32_t id = 0; id < static_cast<int32_t>(MasterEnum::Effect::MaxNum); ++id) {
    EXPECT_NE(MasterData::Effect::Select(static_cast<MasterEnum::Effect>(id)), nullptr) << id;
  }
  for (int32_t id = 0; id < static_cast<int32_t>(MasterEnum::StatusEffect::MaxNum); ++id) {
    EXPECT_NE(MasterData::StatusEffect::Select(static_cast<MasterEnum::StatusEffect>(id)), nullptr) << id;
  }
  for (int32_t id = 1; id < static_cast<int32_t>(MasterEnum::SoundEffect::MaxNum); ++id) {
    const auto* se = MasterData::SoundEffect::Select(static_cast<MasterEnum::SoundEffect>(id));
    // This must be an ASSERT, since the next lines read the row's path.
    ASSERT_NE(se, nullptr) << id;
    EXPECT_TRUE(eng::AssetStore::instance().Exists("Audio/SE/" + se->path())) << se->path();
    const auto clip = eng::AudioClip::Load("Audio/SE/" + se->path());
    // Existence alone would let an unreadable or empty clip pass. The null test comes first so
    // that length() is not called on a failed load.
    EXPECT_TRUE(clip && clip->length() > 0.f) << se->path();
  }
  for (int32_t id = 1; id < static_cast<int32_t>(MasterEnum::BGM::MaxNum); ++id) {
    const auto* bgm = MasterData::BGM::Select(static_cast<MasterEnum::BGM>(id));
    ASSERT_NE(bgm, nullptr) << id;
    EXPECT_TRUE(eng::AssetStore::instance().Exists("Audio/BGM/" + bgm->path())) << bgm->path();
    const auto clip = eng::AudioClip::Load("Audio/BGM/" + bgm->path());
    EXPECT_TRUE(clip && clip->length() > 0.f) << bgm->path();
  }

  // The design hangs together: books name their skills, races have tuning, treasures are drawable.
  for (const auto& item : MasterData::Item::recoards()) {
    if (item.id() == MasterEnum::Item::None) continue;
    EXPECT_FALSE(item.name().empty()) << static_cast<int32_t>(item.id());
    // A "{0}" still present means that a text template was never filled in.
    EXPECT_EQ(item.name().find("{0}"), std::string::npos) << item.name();
    EXPECT_EQ(item.help().find("{0}"), std::string::npos) << item.help();
  }
  EXPECT_EQ(MasterData::DragonRace::num(), 7);
  for (const auto& race : MasterData::DragonRace::recoards()) {
    if (race.id() == MasterEnum::DragonRace::None) continue;
    EXPECT_NE(DragonVarietyParam::GetOrLoad(race.id()), nullptr);
    // The conversion has to be reversible: race to item and back must give the same race.
    EXPECT_EQ(MasterData::Item::ConvertToRaceID(MasterData::Item::ConvertID(race.id())), race.id());
    for (auto s : race.specials()) EXPECT_NE(MasterData::Special::Select(s), nullptr);
    for (auto a : race.abilities()) EXPECT_NE(MasterData::Ability::Select(a), nullptr);
  }
  EXPECT_GT(MasterData::TreasureLotTable::_totalRate(), 0);
  EXPECT_FALSE(MasterData::Rod::ultimateRodIDs().empty());
  EXPECT_EQ(AppConst::StatusLabelArray()[0], "HP");
  EXPECT_EQ(AppConst::AreanaRankTitle().size(), 8u);
  EXPECT_EQ(LTX::Common_Yes(), "Yes");
  // The loop over the entries ran before the lookups above, so this second count catches warnings
  // raised since then, for example by DragonVarietyParam::GetOrLoad.
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 0);
}

TEST_F(SampleDataTest, ASecondPreprocessGivesTheSameDataAndFollowsTheSavedLanguage) {
  LocalizeTextHelper::Load(Language::JP);
  MasterData::MasterDataExtension::Preprocess();
  const auto* race = MasterData::DragonRace::Select(static_cast<MasterEnum::DragonRace>(101));
  // This is a copy by value, so it must keep its Japanese text after the row itself switches to
  // English.
  MasterData::Lstring copied = race->name();
  EXPECT_EQ(race->name().current, race->name().JP);  // no language record: Japanese
  auto shop = MasterData::Item::shopOrderRecords();
  auto candidates = MasterData::TreasureLotTable::_candidateList().size();
  // The reference stays bound to the row's own string and shows the new text after the second
  // Preprocess, while jpHelp keeps the old one for comparison.
  const std::string& help = MasterData::Special::Select(static_cast<MasterEnum::Special>(111))->help();
  std::string jpHelp = help;

  struct English final : MasterData::MasterDataExtension::LanguageSource {
    std::optional<Language> savedLanguage() const override { return Language::EN; }
  };
  // The object is declared before the Scoped that points to it, so it is destroyed after it and
  // the slot does not outlive its source.
  English english;
  const eng::Slot<MasterData::MasterDataExtension::LanguageSource>::Scoped language(
      MasterData::MasterDataExtension::LanguageSource::slot(), &english);
  LocalizeTextHelper::Load(Language::EN);
  MasterData::MasterDataExtension::Preprocess();
  // The same pointer must come back: rows are updated in place, so pointers and references held
  // from before stay usable.
  EXPECT_EQ(MasterData::DragonRace::Select(static_cast<MasterEnum::DragonRace>(101)), race);
  EXPECT_EQ(race->name().current, race->name().EN);
  EXPECT_EQ(copied.current, copied.JP);
  // Equal lists show that the second run neither appended entries nor changed their order.
  EXPECT_EQ(MasterData::Item::shopOrderRecords(), shop);
  EXPECT_EQ(MasterData::TreasureLotTable::_candidateList().size(), candidates);
  EXPECT_NE(help, jpHelp);
  EXPECT_EQ(help.substr(0, 10), "Bites with");
  EXPECT_EQ(AppConst::StatusLabelArray()[5], "SPD");
  // Two runs, one file read: the second Preprocess works on the rows already loaded.
  EXPECT_EQ(eng::AssetStore::instance().fileLoads("Data/MasterData/Item"), 1);
}

}  // namespace
