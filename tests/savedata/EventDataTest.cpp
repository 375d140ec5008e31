/*
 * Drives the story events through a new game whose Event and Episode tables are replaced by small
 * ones built here. Opening an event records it and usually puts it on the preferred list;
 * LotteryEventHappen then fills the happening list and the separate list of lucky characters for a
 * turn, taking preferred events first. Playing an episode moves an event's nextEpisode on until it
 * is None. The tables must be in place before the game is loaded, and cases that depend on chance
 * either use rates of 0 and 100, try many seeds or fix one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "SaveTestFixture.h"
#include "engine/assets/AssetStore.h"
#include "engine/random/Random.h"
#include "foundation/LocalizeTextHelper.h"
#include "masterdata/Event.h"
#include "masterdata/MasterDataExtension.h"
#include "savedata/EventData.h"
#include "savedata/GameData.h"
#include "savedata/MapData.h"
#include "savedata/SystemFlagData.h"

namespace {

using nlohmann::json;
using Ev = MasterEnum::Event;
using Ep = MasterEnum::Episode;

// Makes an event id from a number, including ids such as 99 that have no row in the table.
Ev E(int v) {
  return static_cast<Ev>(v);
}
Ep P(int v) {
  return static_cast<Ep>(v);
}

// Builds one event row. The arguments are the columns the cases vary; the others are fixed so that
// the row can open and depends on no episode, event, medal or memory battle. Scene and position
// together make the stand point.
json EventRow(int id, int kind, int rate, int scene, int position) {
  return {{"id_", id},
          {"value_", id},
          {"name_", {{"JP", "イベント"}, {"EN", "Event"}}},
          {"kind_", kind},
          {"person_", 1},
          {"rate_", rate},
          {"scene_", scene},
          {"position_", position},
          {"canOpen_", true},
          {"dependEpisode_", 0},
          {"dependEvent_", 0},
          {"dependMedal_", 0},
          {"dependMemoryBattle_", 0},
          {"releaseVer_", 1}};
}

// Builds one episode row. By default it has no condition. In the rows below, condition 1 waits for
// a battle and condition 2 for the use of a map; with condition 2 the first number selects the
// category and the second the level, and 0 accepts any.
json EpisodeRow(int id, int event, int cond = 0, int p1 = 0, int p2 = 0) {
  return {{"id_", id},     {"value_", id},    {"event_", event},  {"dispTitle_", false},
          {"cond_", cond}, {"numParam_", p1}, {"numParam2_", p2}, {"numParam3_", 0}};
}

// Wraps the rows as a table document. The index maps each id, as text, to the row's place in the
// array and not to the id itself: event 24 is the fifteenth row, so "24" maps to 14. Ids must be
// unique, since a repeated one would overwrite the earlier entry.
json Table(const std::string& name, const json& rows) {
  json index = json::object();
  for (size_t i = 0; i < rows.size(); ++i) index[rows[i]["id_"].dump()] = i;
  return {{"$type", "MasterData.Table." + name + "_Table"}, {"recoards", rows}, {"indexTable", index}};
}

// Sub stories 2, 4, 5, 6 share the garden's stand point 1; 7, 8, 9 stand alone. 11 waits for a
// battle result, 12 has no episode, 10 is a special one-shot.
class EventDataTest : public SaveTestFixture {
 protected:
  // The order matters: first the asset root, then the overlays, then the language and Preprocess,
  // and the new game last, so that each later step meets the small tables.
  void SetUp() override {
    SaveTestFixture::SetUp();
    auto& store = eng::AssetStore::instance();
    store.SetRoot(std::string(SCALEGROVE_SOURCE_DIR) + "/assets");
    json events = json::array({EventRow(0, 0, 0, 0, 0), EventRow(1, 1, 0, 1, 9), EventRow(2, 2, 100, 1, 1),
                               EventRow(3, 2, 0, 2, 5), EventRow(4, 2, 100, 1, 1), EventRow(5, 2, 100, 1, 1),
                               EventRow(6, 2, 100, 1, 1), EventRow(7, 2, 100, 2, 2), EventRow(8, 2, 100, 3, 1),
                               EventRow(9, 2, 100, 3, 2), EventRow(10, 3, 100, 2, 3), EventRow(11, 2, 100, 3, 3),
                               EventRow(12, 2, 100, 3, 4), EventRow(13, 4, 0, 1, 0), EventRow(24, 8, 100, 3, 5),
                               EventRow(52, 9, 100, 1, 13)});
    // Event 1 has two episodes, so a step from one to the next can be seen. Event 11 has three
    // with conditions. Events 10 and 12 have none, but differ in kind.
    json episodes =
        json::array({EpisodeRow(0, 0), EpisodeRow(1, 1), EpisodeRow(2, 1), EpisodeRow(100, 2), EpisodeRow(120, 3),
                     EpisodeRow(130, 4), EpisodeRow(140, 5), EpisodeRow(150, 6), EpisodeRow(160, 7), EpisodeRow(170, 8),
                     EpisodeRow(180, 9), EpisodeRow(200, 11, 1, 2, 1), EpisodeRow(201, 11, 2, 3, 0),
                     EpisodeRow(202, 11, 2, 0, 2), EpisodeRow(320, 13), EpisodeRow(540, 24), EpisodeRow(700, 52)});
    store.Overlay("Data/MasterData/Event", Table("Event", events).dump());
    store.Overlay("Data/MasterData/Episode", Table("Episode", episodes).dump());
    LocalizeTextHelper::Load(Language::EN);
    MasterData::MasterDataExtension::Preprocess();
    ASSERT_EQ(NewStore().LoadGameDataStep(), std::nullopt);
    // Both pointers belong to the game loaded just above. They would go on pointing at it if a
    // case started another store.
    game = GameData::current();
    ev = game->eventData;
  }

  // Open also puts an event on the preferred list. Taking it off again leaves it open but subject
  // to the ordinary draw by rate, which is what the cases about the shuffle need.
  void OpenDrawn(std::initializer_list<int> ids) {
    for (int id : ids) {
      ev->Open(E(id));
      ev->RemovePreferredLotteryEvent(E(id));
    }
  }

  // Keeps the order of the list, because several cases check which event stands first or last.
  std::vector<int> Happening() const {
    std::vector<int> out;
    for (const auto& h : ev->happenEventList) out.push_back(static_cast<int>(h->id));
    return out;
  }

  // Lucky characters are held in a list of their own and identified by slot index, not by event
  // id.
  std::vector<int> LuckySlots() const {
    std::vector<int> out;
    for (const auto& l : ev->happenLuckyEventList) out.push_back(l->index);
    return out;
  }

  std::shared_ptr<GameData> game;
  std::shared_ptr<EventData> ev;
};

TEST_F(EventDataTest, ANewGameHasOnlyTheMainStoryOpenAndNothingPreferred) {
  ASSERT_EQ(ev->openEventList.size(), 1u);
  EXPECT_EQ(ev->openEventList[0]->id, Ev::Event_MainStory);
  // Episode 1 is the first of the main story's two rows.
  EXPECT_EQ(ev->openEventList[0]->nextEpisode, P(1));
  EXPECT_TRUE(ev->preferredLotteryList.empty());
  EXPECT_TRUE(SystemFlagData::GetEventFlag(1));
  ASSERT_TRUE(ev->rodSmithEvent);
}

TEST_F(EventDataTest, OpenRules) {
  // Event 10 has no episode to play, so it counts as done as soon as it is open, yet it still
  // waits on the preferred list to happen once.
  ev->Open(E(10));
  EXPECT_TRUE(ev->IsDoneEvent(E(10)));
  EXPECT_TRUE(ev->IsPreferredLotteryEvent(E(10)));

  // Event 12 has no episode either, but its kind needs one. The opening is refused, leaves the
  // flag clear and is logged once.
  ev->Open(E(12));
  EXPECT_EQ(ev->GetOpenData(E(12)), nullptr);
  EXPECT_FALSE(SystemFlagData::GetEventFlag(12));
  EXPECT_EQ(log().Count("Open Event is not include any Episode. Event:" +
                        MasterData::Event::Select(E(12))->name().ToString()),
            1);

  ev->Open(E(99));  // not in the table
  EXPECT_EQ(ev->GetOpenData(E(99)), nullptr);

  // This event happens at once on opening, without waiting for the next draw.
  ev->Open(E(24));
  ASSERT_NE(ev->GetHappenData(E(24)), nullptr);
  EXPECT_TRUE(ev->IsDailyBattleEventOpened());

  // Opening twice must leave one entry in the open list and one in the preferred list.
  ev->Open(E(2));
  ev->Open(E(2));
  EXPECT_EQ(std::count_if(ev->openEventList.begin(), ev->openEventList.end(), [](auto& o) { return o->id == E(2); }),
            1);
  // The list keeps the order of opening. The refused events 12 and 99 are absent.
  EXPECT_EQ(ev->preferredLotteryList, (std::vector<Ev>{E(10), E(24), E(2)}));
  EXPECT_FALSE(ev->IsDoneEvent(E(2)));
  // An event that was not opened is not done, even though it has no episode pending.
  EXPECT_FALSE(ev->IsDoneEvent(E(7)));
}

TEST_F(EventDataTest, ForwardEpisodeFlagsThePlayedEpisode) {
  auto main = ev->GetOpenData(Ev::Event_MainStory);
  // In these cases false comes from the step that moved on to another episode, and true from a
  // finished story or from a call that changed nothing.
  EXPECT_FALSE(main->ForwardEpisode());
  EXPECT_TRUE(SystemFlagData::GetEpisodeFlag(1));
  EXPECT_EQ(main->nextEpisode, P(2));
  SystemFlagData::SetEpisodeFlag(7, true);
  EXPECT_TRUE(main->ForwardEpisode(P(7)));  // already played: no change
  EXPECT_EQ(main->nextEpisode, P(2));
  // Episode 2 is the last row of the story, so the next one becomes None, and that is what makes
  // the event done.
  EXPECT_TRUE(main->ForwardEpisode());
  EXPECT_EQ(main->nextEpisode, Ep::None);
  EXPECT_TRUE(ev->IsDoneEvent(Ev::Event_MainStory));
  // Playing an old episode again must not bring a finished story back to life.
  EXPECT_TRUE(main->ForwardEpisode(P(1)));
  EXPECT_EQ(main->nextEpisode, Ep::None);
}

TEST_F(EventDataTest, PreferredEventsStandFirstInReverseOrderAndLeaveTheListWhenTaken) {
  // Ends the main story first, so that the outcome rests on the events opened below.
  ev->GetOpenData(Ev::Event_MainStory)->nextEpisode = Ep::None;
  // Four preferred events compete for three places. They are taken from the last opened backwards,
  // so 9, 8 and 7 happen and 2 has to wait.
  for (int id : {2, 7, 8, 9}) ev->Open(E(id));
  ev->LotteryEventHappen();
  EXPECT_EQ(Happening(), (std::vector<int>{9, 8, 7}));
  EXPECT_EQ(ev->preferredLotteryList, (std::vector<Ev>{E(2)}));
  // Event 2 is now the only preferred one and comes first; the other two places go to events from
  // the ordinary draw.
  ev->LotteryEventHappen();
  EXPECT_EQ(Happening().front(), 2);
  EXPECT_EQ(Happening().size(), 3u);
  EXPECT_TRUE(ev->preferredLotteryList.empty());
}

// Whatever the shuffle, one of the four events at the shared stand point happens and the skipped
// ones leave room for the others.
TEST_F(EventDataTest, SharedStandPointsAreSkippedWithoutCounting) {
  ev->GetOpenData(Ev::Event_MainStory)->nextEpisode = Ep::None;
  // All six have rate 100 and none is preferred, so the shuffle alone decides the order.
  OpenDrawn({2, 4, 5, 6, 7, 8});
  for (int seed = 0; seed < 20; ++seed) {
    eng::Random::InitState(seed);
    ev->LotteryEventHappen();
    auto h = Happening();
    // The three places are one event of the shared point plus 7 and 8. If a skipped event used up
    // a place, a shuffle with two of the four in front would leave 7 or 8 out.
    ASSERT_EQ(h.size(), 3u) << seed;
    EXPECT_EQ(std::count_if(h.begin(), h.end(), [](int id) { return id == 2 || id == 4 || id == 5 || id == 6; }), 1);
    EXPECT_NE(std::find(h.begin(), h.end(), 7), h.end());
    EXPECT_NE(std::find(h.begin(), h.end(), 8), h.end());
  }
}

TEST_F(EventDataTest, LuckyCharacters) {
  ev->GetOpenData(Ev::Event_MainStory)->nextEpisode = Ep::None;
  ev->Open(Ev::Event_Luckey);  // preferred, rate 0: only the slot-0 character
  ev->LotteryEventHappen();
  EXPECT_EQ(LuckySlots(), (std::vector<int>{0}));
  EXPECT_TRUE(Happening().empty());
  EXPECT_FALSE(ev->IsPreferredLotteryEvent(Ev::Event_Luckey));

  ev->LotteryEventHappen();  // not preferred, rate 0: none
  EXPECT_TRUE(LuckySlots().empty());

  // Three preferred events opened after it stand before it: its rolled character is discarded.
  ev->AddPreferredLotteryEvent(Ev::Event_Luckey);
  for (int id : {2, 7, 8}) ev->Open(E(id));
  ev->LotteryEventHappen();
  // The preferred list is lucky, 2, 7, 8, and reading it backwards fills the three places before
  // the lucky event's turn comes. Since its character was not used, the event has to stay
  // preferred.
  EXPECT_EQ(Happening(), (std::vector<int>{8, 7, 2}));
  EXPECT_TRUE(LuckySlots().empty());
  EXPECT_TRUE(ev->IsPreferredLotteryEvent(Ev::Event_Luckey));
}

TEST_F(EventDataTest, DailyAndTreasureEventsHappenEveryTurnOutsideTheThree) {
  ev->GetOpenData(Ev::Event_MainStory)->nextEpisode = Ep::None;
  ev->Open(E(24));
  ev->Open(E(52));
  ev->Open(E(11));  // waits for a battle result
  OpenDrawn({7, 8, 9});
  for (int turn = 0; turn < 3; ++turn) {
    ev->LotteryEventHappen();
    auto h = Happening();
    // Three drawn events plus the two that happen every turn. The latter stand at the end and take
    // none of the three places.
    ASSERT_EQ(h.size(), 5u);
    EXPECT_EQ(std::vector<int>(h.end() - 2, h.end()), (std::vector<int>{24, 52}));
  }
  // After three turns the list is unchanged: 24 and 52 are not used up by happening, and 11 cannot
  // happen before its battle result.
  EXPECT_EQ(ev->preferredLotteryList, (std::vector<Ev>{E(24), E(52), E(11)}));
}

TEST_F(EventDataTest, AFixedSeedGivesTheSameHappenings) {
  ev->Open(Ev::Event_Luckey);
  OpenDrawn({2, 7, 8, 9, 24});
  // The seed is set after the events are opened, so that random numbers used before cannot shift
  // the sequence.
  eng::Random::InitState(12345);
  ev->LotteryEventHappen();
  std::vector<std::pair<int, int32_t>> got;
  for (const auto& h : ev->happenEventList) got.emplace_back(static_cast<int>(h->id), h->randomSeed);
  std::vector<std::pair<int, int32_t>> lucky;
  for (const auto& l : ev->happenLuckyEventList) lucky.emplace_back(l->index, l->randomSeed);
  // The lucky character takes one of the three places, so two events are drawn and 24 follows
  // outside them. The seeds are pinned values: one random number more or less, or a different
  // order of the draws, changes them.
  EXPECT_EQ(got, (std::vector<std::pair<int, int32_t>>{{7, -334708683}, {2, 1103747067}, {24, -893005586}}));
  EXPECT_EQ(lucky, (std::vector<std::pair<int, int32_t>>{{0, -1454694933}}));
}

TEST_F(EventDataTest, RareDestinationsOpenOnlyAfterTheirStory) {
  // Event 3 is open but still has its episode to play, so even a chance of 100 opens no rare
  // location.
  ev->Open(E(3));
  ev->LotteryRareDestination(100);
  EXPECT_FALSE(game->advOpenData->IsOpened(MasterEnum::ADVLocation::Rare1));

  // With the story ended, the same call opens the locations and stores the caves that go with
  // them.
  ev->GetOpenData(E(3))->nextEpisode = Ep::None;
  ev->LotteryRareDestination(100);
  for (auto location : {MasterEnum::ADVLocation::Rare1, MasterEnum::ADVLocation::Rare3})
    EXPECT_TRUE(game->advOpenData->IsOpened(location));
  ASSERT_TRUE(ev->advRareDestCaveIDs);
  EXPECT_EQ(*ev->advRareDestCaveIDs, (std::vector<MasterEnum::ADVRareCave>{static_cast<MasterEnum::ADVRareCave>(101),
                                                                           static_cast<MasterEnum::ADVRareCave>(201),
                                                                           static_cast<MasterEnum::ADVRareCave>(301)}));

  // Opened locations are not drawn again: no draw at all (the second one has no course to open).
  game->advOpenData->statusOfLocations[MasterEnum::ADVLocation::Rare2] = ADVOpenData::Status::Open;
  // Comparing the generator's state shows that no number was drawn at all, which a look at the
  // locations could not tell.
  const auto before = eng::Random::state();
  ev->LotteryRareDestination(100);
  EXPECT_EQ(eng::Random::state(), before);

  // Using up one destination closes that location and drops the whole list of caves, not just a
  // part of it.
  ev->ConsumeRareDestination(MasterEnum::ADVLocation::Rare3);
  EXPECT_FALSE(ev->advRareDestCaveIDs);
  EXPECT_FALSE(game->advOpenData->IsOpened(MasterEnum::ADVLocation::Rare3));
  EXPECT_FALSE(game->advOpenData->IsOpened(static_cast<MasterEnum::ADV>(23)));
  ev->ConsumeAllRareDestination();
  EXPECT_FALSE(game->advOpenData->IsOpened(MasterEnum::ADVLocation::Rare1));
}

TEST_F(EventDataTest, TheDailyCounterResetsOnANewCalendarDay) {
  ev->Open(E(24));
  // The entry is added by hand and carries the id of event 24, because a reset also renews the
  // seed of the event with that id.
  auto daily = std::make_shared<EventData::DailyBattleEvent>();
  daily->id = E(24);
  daily->battleCount = 2;
  ev->dailyBattleEventList.push_back(daily);
  wallClock->Set(eng::sys::DateTime(2024, 5, 10, 0, 5, 0, eng::sys::DateTimeKind::Local));
  daily->CheckDayilyReset();
  EXPECT_EQ(daily->battleCount, 0);
  // The seed is read after the first reset, so that it belongs to the day being checked.
  const int32_t seed = ev->GetHappenData(E(24))->randomSeed;
  daily->battleCount = 1;
  // Almost 24 hours later but still the same date: neither the counter nor the seed may change.
  wallClock->Set(eng::sys::DateTime(2024, 5, 10, 23, 59, 0, eng::sys::DateTimeKind::Local));
  daily->CheckDayilyReset();
  EXPECT_EQ(daily->battleCount, 1);
  EXPECT_EQ(ev->GetHappenData(E(24))->randomSeed, seed);
  // Just 61 seconds later the date has changed, so the counter resets and the event gets a new
  // seed. The calendar day decides, not the time that has passed.
  wallClock->Set(eng::sys::DateTime(2024, 5, 11, 0, 0, 1, eng::sys::DateTimeKind::Local));
  daily->CheckDayilyReset();
  EXPECT_EQ(daily->battleCount, 0);
  EXPECT_NE(ev->GetHappenData(E(24))->randomSeed, seed);
}

TEST_F(EventDataTest, EpisodeSearchesAfterABattleAndAfterAMap) {
  ev->Open(E(11));
  EXPECT_EQ(ev->SearchPlayableEpisodeAfterBattleWin(AreanaRank::B), Ep::None);  // no battle cleared yet
  auto rank = std::make_shared<AreanaData::Rank>();
  rank->battleList.push_back(std::make_shared<AreanaData::Battle>());
  rank->battleList.back()->cleared = true;
  // The ranks are looked up by position. Index 2 answers to rank B, which matches the first number
  // of episode 200; the two ranks before it stay null.
  game->areanaData->ranks.resize(3);
  game->areanaData->ranks[2] = rank;
  // The cleared battle belongs to rank B, so a win in rank C finds nothing.
  EXPECT_EQ(ev->SearchPlayableEpisodeAfterBattleWin(AreanaRank::C), Ep::None);
  EXPECT_EQ(ev->SearchPlayableEpisodeAfterBattleWin(AreanaRank::B), P(200));

  auto map = MapData::CreateByADV(MasterEnum::MapCategory::Ability, MapLevel::Silver, {});
  // The story is moved by hand from the battle episode to one that waits for a map.
  ev->GetOpenData(E(11))->nextEpisode = P(201);  // Ability maps of any level
  EXPECT_EQ(ev->SearchPlayableEpisodeAfterUseMap(*map), P(201));
  // The level is unchanged, so the category alone rules the episode out.
  map->category = MasterEnum::MapCategory::Cave;
  EXPECT_EQ(ev->SearchPlayableEpisodeAfterUseMap(*map), Ep::None);
  ev->GetOpenData(E(11))->nextEpisode = P(202);  // any category, Silver only
  EXPECT_EQ(ev->SearchPlayableEpisodeAfterUseMap(*map), P(202));
  map->level = MapLevel::Gold;
  EXPECT_EQ(ev->SearchPlayableEpisodeAfterUseMap(*map), Ep::None);
  map->level = MapLevel::Silver;
  // The map fits again, but an episode already flagged as played is not offered a second time.
  SystemFlagData::SetEpisodeFlag(202, true);
  EXPECT_EQ(ev->SearchPlayableEpisodeAfterUseMap(*map), Ep::None);
}

}  // namespace
