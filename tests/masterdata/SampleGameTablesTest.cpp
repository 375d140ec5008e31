// The sample game's arena, adventure, map, event, story and collection tables hang together with the
// items, dragons and skills of the first tables.
#include <algorithm>
#include <type_traits>

#include "MasterDataFixture.h"
#include "engine/random/Random.h"
#include "foundation/LocalizeTextHelper.h"
#include "masterdata/ADV.h"
#include "masterdata/ADVLocation.h"
#include "masterdata/ADVRareCave.h"
#include "masterdata/Ability.h"
#include "masterdata/AbilityLearningTable.h"
#include "masterdata/Achievement.h"
#include "masterdata/Areana.h"
#include "masterdata/ChampionShip.h"
#include "masterdata/DragonPersonality.h"
#include "masterdata/DragonRace.h"
#include "masterdata/Enemy.h"
#include "masterdata/Episode.h"
#include "masterdata/Event.h"
#include "masterdata/EventBattle.h"
#include "masterdata/EventReward.h"
#include "masterdata/ExAreana.h"
#include "masterdata/Item.h"
#include "masterdata/MapAbility.h"
#include "masterdata/MapBalloon.h"
#include "masterdata/MapCave.h"
#include "masterdata/MapItem.h"
#include "masterdata/MapSpecial.h"
#include "masterdata/MapStatus.h"
#include "masterdata/MasterDataExtension.h"
#include "masterdata/Medal.h"
#include "masterdata/Person.h"
#include "masterdata/PersonHelp.h"
#include "masterdata/PvPDragonData.h"
#include "masterdata/PvPRankReward.h"
#include "masterdata/PvPReward.h"
#include "masterdata/PvPTeam.h"
#include "masterdata/Rod.h"
#include "masterdata/RodEffect.h"
#include "masterdata/RodSmithEventReward.h"
#include "masterdata/SetCharaAnim.h"
#include "masterdata/Special.h"
#include "masterdata/SpecialCategory.h"
#include "masterdata/SpecialLearningTable.h"
#include "masterdata/Story.h"
#include "masterdata/Tutorial.h"

namespace {
using namespace mdtest;
using namespace MasterData;

// Loads the sample assets in English and preprocesses them before each test, then offers helpers
// that check references from one table to another. The Expect helpers use EXPECT, so one bad
// reference is reported and the walk goes on. Tests use ASSERT themselves where a null pointer
// would be read next.
class SampleGameTablesTest : public MasterDataTest {
 protected:
  void SetUp() override {
    MasterDataTest::SetUp();
    eng::AssetStore::instance().SetRoot(std::string(SCALEGROVE_SOURCE_DIR) + "/assets");
    LocalizeTextHelper::Load(Language::EN);
    // The capture begins after the text load, so only messages from Preprocess count here.
    // Warnings and errors are added together because neither may occur.
    eng::LogCapture log;
    MasterDataExtension::Preprocess();
    EXPECT_EQ(log.Count(eng::LogLevel::Warning) + log.Count(eng::LogLevel::Error), 0);
  }

  // The rows a check walks: a table with no rows but its None row would pass every check unseen.
  template <class Row>
  static const std::vector<Row>& Walked(const std::vector<Row>& rows) {
    size_t real = rows.size();
    // Where the id's enum has a None member, rows with that id are not counted, so a table holding
    // just its None row gives 0 and fails. An enum without None cannot be compared that way, so
    // for such a table the plain row count stands.
    if constexpr (requires(const Row& r) { std::remove_cvref_t<decltype(r.id())>::None; }) {
      real = static_cast<size_t>(std::count_if(rows.begin(), rows.end(), [](const Row& r) {
        return r.id() != std::remove_cvref_t<decltype(r.id())>::None;
      }));
    }
    EXPECT_GT(real, 0u) << Row::kTableName << " has no rows to check";
    // The full list is returned, None row included, so callers still have to skip that row where
    // its columns hold nothing to check.
    return rows;
  }

  // None passes because it stands for no item, which reward columns may hold. Any other id needs a
  // row.
  static void ExpectItem(MasterEnum::Item id) {
    if (id != MasterEnum::Item::None) {
      EXPECT_NE(Item::Select(id), nullptr) << static_cast<int32_t>(id);
    }
  }
  static void ExpectRounds(const std::vector<MasterEnum::Enemy>& rounds) {
    // The list must have at least one entry, but single entries may be None and are then skipped.
    EXPECT_FALSE(rounds.empty());
    for (auto e : rounds) {
      if (e != MasterEnum::Enemy::None) {
        EXPECT_NE(Enemy::Select(e), nullptr) << static_cast<int32_t>(e);
      }
    }
  }
  // Unlike ExpectItem, this makes no exception for None. A caller whose column may be None has to
  // test for that first, as the rod smith steps do.
  static void ExpectRod(MasterEnum::Rod id) { EXPECT_NE(Rod::Select(id), nullptr) << static_cast<int32_t>(id); }
  static void ExpectPerson(MasterEnum::Person id) {
    EXPECT_NE(Person::Select(id), nullptr) << static_cast<int32_t>(id);
  }
  // Callers with just one kind of skill pass an empty list for the other, and that loop then does
  // nothing.
  static void ExpectSkills(const std::vector<MasterEnum::Ability>& abilities,
                           const std::vector<MasterEnum::Special>& specials) {
    for (auto a : abilities) EXPECT_NE(Ability::Select(a), nullptr) << static_cast<int32_t>(a);
    for (auto s : specials) EXPECT_NE(Special::Select(s), nullptr) << static_cast<int32_t>(s);
  }
};

TEST_F(SampleGameTablesTest, MatchesAndPresetsUseExistingDragonsSkillsItemsAndRods) {
  for (const Enemy& e : Walked(Enemy::recoards())) {
    if (e.id() == MasterEnum::Enemy::None) continue;
    EXPECT_NE(DragonRace::Select(e.race()), nullptr);
    EXPECT_NE(DragonPersonality::Select(e.personality()), nullptr);
    ExpectSkills(e.abilities(), e.specials());
  }
  // Both ends count: ranks 0 to 5 are six ranks, and each needs at least one match.
  for (int32_t rank = 0; rank <= 5; ++rank) EXPECT_GT(Areana::GetRankRecordNum(rank), 0) << rank;
  for (const Areana& a : Walked(Areana::recoards())) {
    if (a.id() == MasterEnum::Areana::None) continue;
    ExpectRounds(a.rounds());
    ExpectRod(a.rod());
    ExpectPerson(a.person());
    // Items and rates are parallel lists indexed together, so the rates need at least as many
    // entries as the items. The rates are percentages that must use up the whole range, for
    // instance 70 + 30 = 100. A row without items would total 0 and fail.
    int32_t total = 0;
    for (size_t i = 0; i < a._firstRewardItems().size(); ++i) {
      ExpectItem(a._firstRewardItems()[i]);
      total += a._firstRewrdItemRates()[i];
    }
    EXPECT_EQ(total, 100);
  }
  for (const ChampionShip& c : Walked(ChampionShip::recoards())) {
    if (c.id() == MasterEnum::ChampionShip::None) continue;
    ExpectRounds(c.rounds());
    ExpectItem(c.rewardItem());
    EXPECT_FALSE(ChampionShip::SelectByCategory(c.category()).empty());
  }
  for (const ExAreana& x : Walked(ExAreana::recoards())) {
    if (x.id() == MasterEnum::ExAreana::None) continue;
    ExpectRounds(x.rounds());
    // A total of 0 would leave no reward that could be drawn by rate.
    EXPECT_GT(x._rateSet().totalRate, 0);
    for (auto item : x._rateSet().firstRwdItems) ExpectItem(item);
  }
  // The same number serves as group index and as PvPRankReward id, so every rank needs both a
  // prize group and a rank reward. The ASSERT guards the optional, which is dereferenced right
  // after it.
  for (int32_t rank = 0; rank < PvPReward::kGroupNum; ++rank) {
    ASSERT_TRUE(PvPReward::_groupArray()[rank].has_value()) << rank;
    EXPECT_GT(PvPReward::_groupArray()[rank]->totalRate, 0);
    for (const PvPReward* p : PvPReward::_groupArray()[rank]->records) EXPECT_NE(p->_mstItem(), nullptr);
    const PvPRankReward* reward = PvPRankReward::Select(MasterEnum::PvPRankReward(rank));
    ASSERT_NE(reward, nullptr);
    ExpectItem(reward->item());
  }
  for (const PvPTeam& team : Walked(PvPTeam::recoards())) {
    EXPECT_FALSE(team.dragons().empty());
    ExpectPerson(team.chara());
    ExpectRod(team.rod());
    // A team holds dragon ids, not the dragons themselves, so each id is resolved first and its
    // race and skills are checked on the row found.
    for (auto d : team.dragons()) {
      const PvPDragonData* dragon = PvPDragonData::Select(d);
      ASSERT_NE(dragon, nullptr);
      EXPECT_NE(DragonRace::Select(dragon->race()), nullptr);
      ExpectSkills(dragon->abilities(), dragon->specials());
    }
  }
}

// A rod's skill can only heal with a special: any other special on a rod does nothing in battle.
TEST_F(SampleGameTablesTest, EveryRodSkillIsOneARodCanCarry) {
  for (const Rod& rod : Walked(Rod::recoards())) {
    // The list holds pointers to RodEffect rows, so a null entry would be an effect that has no
    // row behind it.
    for (const RodEffect* effect : rod.mstEffects()) EXPECT_NE(effect, nullptr) << static_cast<int32_t>(rod.id());
  }
  for (const RodEffect& effect : Walked(RodEffect::recoards())) {
    // Effects without a special have nothing to check here. For the others the path runs from the
    // special to its category, and the category's kind decides.
    if (effect.special() == MasterEnum::Special::None) continue;
    const Special* special = Special::Select(effect.special());
    ASSERT_NE(special, nullptr) << static_cast<int32_t>(effect.id());
    const SpecialCategory* category = SpecialCategory::Select(special->category());
    ASSERT_NE(category, nullptr) << static_cast<int32_t>(effect.id());
    EXPECT_EQ(category->kind(), MasterEnum::SpecialKind::Heal) << static_cast<int32_t>(effect.id());
  }
}

TEST_F(SampleGameTablesTest, AdventuresAndMapsCoverEveryLevelThatCanBeDrawn) {
  for (const ADV& course : Walked(ADV::recoards())) {
    if (course.id() == MasterEnum::ADV::None) continue;
    const ADVLocation* location = ADVLocation::Select(course.location());
    ASSERT_NE(location, nullptr);
    EXPECT_LE(location->releaseVer(), 6) << "a course of a hidden location";
  }
  int32_t withCourses = 0;
  // Each location with at least one course adds 1, since the bool converts to a number. Two of the
  // six are enough, so some may still be without courses.
  for (int32_t loc = 1; loc <= 6; ++loc) withCourses += !ADV::Select(MasterEnum::ADVLocation(loc)).empty();
  EXPECT_GE(withCourses, 2);
  EXPECT_FALSE(ADV::Select(MasterEnum::ADVLocation::Rare3).empty());
  EXPECT_FALSE(ADV::Select(MasterEnum::ADVLocation::Tutorial).empty());
  // A fixed seed makes the lottery draw the same caves on each run, so a failure can be repeated.
  eng::Random::InitState(3);
  for (int32_t level = 1; level <= ADVRareCave::LevelMax; ++level) {
    // One draw is made per level, so the rounds are checked for the drawn cave and not for every
    // cave of that level. The draw must also keep to the level it was asked for.
    MasterEnum::ADVRareCave cave = ADVRareCave::Lottery(level);
    ASSERT_NE(ADVRareCave::Select(cave), nullptr) << level;
    EXPECT_EQ(ADVRareCave::Select(cave)->level(), level);
    ExpectRounds(ADVRareCave::Select(cave)->rounds());
  }
  // For each of the three levels, every map table must offer something to draw. A totalRatio of 0
  // would mean that no row of that level has any weight.
  for (int32_t level = 1; level <= 3; ++level) {
    EXPECT_GT(MapAbility::Select(level).totalRatio, 0) << level;
    EXPECT_GT(MapSpecial::Select(level).totalRatio, 0) << level;
    EXPECT_GT(MapCave::Select(level).totalRatio, 0) << level;
    EXPECT_GT(MapStatus::Select(level).totalRatio, 0) << level;
    EXPECT_GT(MapItem::Select(level).totalRatio, 0) << level;
    for (const MapItem* row : MapItem::Select(level).records) ExpectItem(row->item());
    for (const MapCave* row : MapCave::Select(level).records) ExpectRounds(row->rounds());
    for (const MapAbility* row : MapAbility::Select(level).records) ExpectSkills({row->ability()}, {});
    for (const MapSpecial* row : MapSpecial::Select(level).records) ExpectSkills({}, {row->special()});
    // Balloons are looked up by category and level together, so 3 categories times 3 levels need 9
    // matches.
    for (int32_t category = 1; category <= 3; ++category) {
      EXPECT_NE(MapBalloon::Select(MasterEnum::MapCategory(category), level), nullptr);
    }
  }
  EXPECT_NE(MapCave::Select(MasterEnum::MapCave::MapCave_Morshmydeath), nullptr);
  for (const auto& row : Walked(AbilityLearningTable::recoards())) {
    // There must be more rates than the highest sequence number, so that this number is itself a
    // valid index. If the highest were 7, at least 8 entries would be needed, from 0 to 7.
    EXPECT_GT(static_cast<int32_t>(row.rates().size()), DragonRace::maxSeqNum());
    ExpectSkills({row.ability()}, {});
  }
  for (const auto& row : Walked(SpecialLearningTable::recoards())) {
    EXPECT_GT(static_cast<int32_t>(row.rates().size()), DragonRace::maxSeqNum());
    ExpectSkills({}, {row.special()});
  }
}

TEST_F(SampleGameTablesTest, EventsOfEveryKindHaveTheirEpisodesRewardsBattlesAndSteps) {
  // A set, so several events of one kind count once. It is compared with the full range of kinds
  // after the walk.
  std::set<int32_t> kinds;
  for (const Event& e : Walked(Event::recoards())) {
    if (e.id() == MasterEnum::Event::None) continue;
    kinds.insert(static_cast<int32_t>(e.kind()));
    ExpectPerson(e.person());
    EXPECT_FALSE(Episode::Select(e.id()).empty()) << static_cast<int32_t>(e.id());
    // None means that the event depends on nothing. Any other value must lead to an existing row,
    // here for the episode and below for the event.
    if (e.dependEpisode() != MasterEnum::Episode::None) {
      EXPECT_NE(Episode::Select(e.dependEpisode()), nullptr);
    }
    if (e.dependEvent() != MasterEnum::Event::None) {
      EXPECT_NE(Event::Select(e.dependEvent()), nullptr);
    }
    // These two kinds need a reward stored under index 0. Other kinds pass without one.
    switch (e.kind()) {
      case MasterEnum::EventKind::EventKind_OneShot_GetItem:
      case MasterEnum::EventKind::EventKind_OneShot_Battle:
        EXPECT_NE(EventReward::Select(e.id(), 0), nullptr) << static_cast<int32_t>(e.id());
        break;
      default: break;
    }
    // A one-shot battle is stored under rank -1, since it does not vary by rank. The daily battle
    // below needs one for each rank from 0 to 7.
    if (e.kind() == MasterEnum::EventKind::EventKind_OneShot_Battle) {
      EXPECT_NE(EventBattle::Select(e.id(), -1), nullptr);
    }
    if (e.kind() == MasterEnum::EventKind::EventKind_Daily_Battle) {
      for (int32_t rank = 0; rank < 8; ++rank) EXPECT_NE(EventBattle::Select(e.id(), rank), nullptr) << rank;
    }
  }
  for (int32_t kind = 1; kind <= 9; ++kind) EXPECT_TRUE(kinds.count(kind)) << kind;
  EXPECT_NE(EventReward::Select(MasterEnum::Event::Event_Luckey, 0), nullptr);
  for (const EventReward& r : Walked(EventReward::recoards())) ExpectItem(r.item());
  for (const EventBattle& b : Walked(EventBattle::recoards())) {
    if (b.id() != MasterEnum::EventBattle::None) {
      ExpectRounds(b.rounds());
    }
  }
  // This has to stop the test when it fails, because back() on an empty list is undefined. Two
  // rows are the minimum for one step with a rod and the closing step without one.
  ASSERT_GE(RodSmithEventReward::recoards().size(), 2u);
  EXPECT_EQ(RodSmithEventReward::recoards().back().rod(), MasterEnum::Rod::None);  // then ultimate rods
  for (const auto& step : Walked(RodSmithEventReward::recoards())) {
    // All steps share one id, so a step cannot be picked out by id and is known by its place in
    // the list. The order of the rows therefore matters.
    EXPECT_EQ(step.id(), MasterEnum::RodSmithEventReward::RodSmithEventReward_0001);  // its only member
    if (step.rod() != MasterEnum::Rod::None) {
      ExpectRod(step.rod());
    }
  }
}

TEST_F(SampleGameTablesTest, StoriesUseEveryCommandAndTheEpisodesAndPagesThatCodeNames) {
  // Collects each command once, however many lines use it, so that the size can be compared with
  // the number of commands after the walk.
  std::set<int32_t> commands;
  for (const Story& line : Walked(Story::recoards())) {
    if (line.id() == MasterEnum::Story::None) continue;
    commands.insert(static_cast<int32_t>(line.command()));
    EXPECT_NE(Episode::Select(static_cast<MasterEnum::Episode>(line.episode())), nullptr);
    // The integer division drops the last two digits, so a line with id 1203 belongs to episode
    // 12. This leaves room for at most 100 lines per episode, 00 to 99.
    EXPECT_EQ(static_cast<int32_t>(line.id()) / 100, line.episode());
    if (line.speaker() != MasterEnum::Person::None) {
      ExpectPerson(line.speaker());
    }
    switch (line.command()) {
      // What numParam refers to depends on the command: an item id here, a tutorial id in the next
      // case. For messages the text is checked instead, and the remaining commands have no
      // reference to follow.
      case MasterEnum::StoryCmd::StoryCmd_GetItem: ExpectItem(static_cast<MasterEnum::Item>(line.numParam())); break;
      case MasterEnum::StoryCmd::StoryCmd_Tutorial:
        EXPECT_NE(Tutorial::Select(static_cast<MasterEnum::Tutorial>(line.numParam())), nullptr);
        break;
      case MasterEnum::StoryCmd::StoryCmd_Msg:
      case MasterEnum::StoryCmd::StoryCmd_MsgDialog: EXPECT_FALSE(line.message().current.empty()); break;
      default: break;
    }
  }
  EXPECT_EQ(commands.size(), 17u);
  using E = MasterEnum::Episode;
  for (E e : {E::Episode_Prologue, E::Episode_Contract1, E::Episode_Contract2, E::Episode_Adventure1,
              E::Episode_Adventure2, E::Episode_Areana1, E::Episode_Areana2, E::Episode_Chapter3_3}) {
    EXPECT_FALSE(Story::Select(e).empty()) << static_cast<int32_t>(e);
  }
  // The main story must open with the prologue, so the order of its episodes counts here and not
  // just their presence.
  EXPECT_EQ(Episode::Select(MasterEnum::Event::Event_MainStory)[0]->id(), E::Episode_Prologue);
  for (int32_t t = 1; t < static_cast<int32_t>(MasterEnum::Tutorial::MaxNum); ++t) {
    const Tutorial* page = Tutorial::Select(static_cast<MasterEnum::Tutorial>(t));
    ASSERT_NE(page, nullptr) << t;
    // Both languages need the same number of decoration texts, or a page would have pieces in one
    // language that the other lacks.
    EXPECT_EQ(page->decoTextsJP().size(), page->decoTextsEN().size());
  }
  EXPECT_EQ(SetCharaAnim::GetAnimationName(MasterEnum::SetCharaAnim::Sit), SpriteAnim::AnimationName::Garden_Sleep);
  EXPECT_NE(Person::Select(MasterEnum::Person::Person_001), nullptr);
  EXPECT_NE(Person::Select(MasterEnum::Person::Person_038), nullptr);
  // Every event's person must also have help texts. They are looked up by person, so events with
  // the same person share them.
  for (const Event& e : Walked(Event::recoards())) {
    if (e.id() != MasterEnum::Event::None) {
      EXPECT_FALSE(PersonHelp::Select(e.person()).empty());
    }
  }
}

// A page shown on a screen's first use, and a notice pointing at a screen, name it as the screen names
// itself, in both languages.
TEST_F(SampleGameTablesTest, FirstUsePagesAndNoticesNameTheirScreensAsTheScreensDo) {
  using T = MasterEnum::Tutorial;
  using Localize::TextID;
  // Each pair joins a tutorial page to the text id that the screen itself uses for its name.
  // Renaming a screen therefore means changing the page's title as well.
  const std::pair<T, TextID> pages[] = {{T::Tutorial_018, TextID::AchievementUI_Title},
                                        {T::Tutorial_019, TextID::Garden_MenuBye},
                                        {T::Tutorial_021, TextID::Areana_AutoBattle},
                                        {T::Tutorial_022, TextID::MISC_Record_Tab2},
                                        {T::Tutorial_023, TextID::Areana_PvPButton}};
  for (const Language language : {Language::EN, Language::JP}) {
    // Adds the language to failure messages, which would otherwise look alike for both rounds of
    // the loop.
    SCOPED_TRACE(static_cast<int>(language));
    // LocalizeTextHelper::Get answers in the language loaded last, so the load has to come before
    // the comparisons. The page title is asked for by language and needs no second Preprocess.
    LocalizeTextHelper::Load(language);
    for (const auto& [page, name] : pages) {
      const Tutorial* row = Tutorial::Select(page);
      ASSERT_NE(row, nullptr);
      EXPECT_EQ(row->title().Get(language), LocalizeTextHelper::Get(name)) << static_cast<int32_t>(page);
    }
    // The notice may say more than the menu item's name, so it is enough that the name occurs
    // somewhere in it.
    EXPECT_NE(LocalizeTextHelper::Get(TextID::MedalGetDialog_Text2)
                  .find(LocalizeTextHelper::Get(TextID::MISC_MenuItemRecord)),
              std::string::npos);
  }
  // The loop ends in Japanese, so this returns the shared text helper to the English that SetUp
  // loaded.
  LocalizeTextHelper::Load(Language::EN);
}

TEST_F(SampleGameTablesTest, AchievementsCoverEveryKindFromLevelOne) {
  for (int32_t kind = 1; kind < static_cast<int32_t>(MasterEnum::AchievementKind::MaxNum); ++kind) {
    const auto* rows = Achievement::SelectByKind(static_cast<MasterEnum::AchievementKind>(kind));
    ASSERT_NE(rows, nullptr) << kind;
    EXPECT_FALSE(rows->empty()) << kind;
    // The rows must be in level order without gaps or repeats: index 0 is level 1, index 1 is
    // level 2, and so on.
    for (size_t i = 0; i < rows->size(); ++i) EXPECT_EQ((*rows)[i]->level(), static_cast<int32_t>(i) + 1);
  }
  EXPECT_NE(Medal::Select(MasterEnum::Medal::Medal_ChampTurn30), nullptr);
  // Counts the medals that really reached the person check. Without it the loop would also pass if
  // no medal id were recognised as a memory battle.
  int32_t memoryBattles = 0;
  for (const Medal& m : Walked(Medal::recoards())) {
    if (Medal::IsMemoryBattleID(m.id())) {
      ExpectPerson(Medal::MemoryBattleMedalToPerson(m.id()));
      ++memoryBattles;
    }
  }
  EXPECT_GT(memoryBattles, 0);
}

}  // namespace
