/*
 * Checks the lookups that Preprocess derives from event, battle and reward tables held in memory.
 * Small builders fill a whole JSON row and expose only the columns that a test varies. LoadTable
 * then overlays and loads the rows, Preprocess builds lists or groups from them, and the
 * assertions read the result through Select and static accessors. The derived data is static, so
 * the fixture resets process statics after a test, and loading has to come before Preprocess.
 */
#include "MasterDataFixture.h"
#include "masterdata/Event.h"
#include "masterdata/EventBattle.h"
#include "masterdata/EventReward.h"

namespace {
using namespace mdtest;
using MasterData::Event;
using MasterData::EventBattle;
using MasterData::EventReward;

// A condition column of 0 means that the event has no such condition, which is how a row stays out
// of the matching list.
json EventRow(int id, int scene, bool canOpen, int episode, int event, int medal, int memory) {
  return {{"id_", id},
          {"value_", 0},
          {"name_", L("イベント", "Event")},
          {"kind_", 2},
          {"person_", 3},
          {"rate_", 50},
          {"scene_", scene},
          {"position_", 1},
          {"canOpen_", canOpen},
          {"dependEpisode_", episode},
          {"dependEvent_", event},
          {"dependMedal_", medal},
          {"dependMemoryBattle_", memory},
          {"releaseVer_", 1}};
}

json BattleRow(int id, int event, int rank, int ratio) {
  return {{"id_", id}, {"value_", 0},    {"event_", event}, {"ratio_", ratio}, {"dailyRank_", rank}, {"chara_", "npc"},
          {"rod_", 1}, {"rounds_", {1}}, {"winExp_", 10},   {"loseExp_", 1},   {"releaseVer_", 1}};
}

json RewardRow(int id, int event, int group, int rate) {
  return {{"id_", id},         {"value_", 0},   {"event_", event}, {"group_", group}, {"rate_", rate},
          {"item_", 100 + id}, {"itemNum_", 1}, {"gold_", 0},      {"releaseVer_", 1}};
}

class EventTablesTest : public MasterDataTest {};

TEST_F(EventTablesTest, EventsGetTheirSceneAndFooterAndJoinTheListsOfTheirConditions) {
  // Row 4 sets all four conditions but cannot open, so it would show up in every list if the flag
  // were ignored. Row 0 carries episode 5 to show that the None row is left out, and row 2 has two
  // conditions and therefore belongs to two lists.
  LoadTable<Event>(
      json::array({EventRow(0, 1, true, 5, 0, 0, 0), EventRow(2, 1, true, 5, 0, 3, 0), EventRow(3, 2, true, 0, 2, 0, 0),
                   EventRow(4, 3, false, 5, 2, 1, 14), EventRow(5, 4, true, 0, 0, 0, 14)}));
  Event::Preprocess();
  // The second run has to replace the lists. If it appended, the episode list would read 2, 2.
  Event::Preprocess();
  EXPECT_EQ(Event::Select(MasterEnum::Event(2))->sceneName(), SceneName::Garden);
  EXPECT_EQ(Event::Select(MasterEnum::Event(2))->footerMenu(), FooterMenu::Garden);
  // Scene 2 is the case where the two names differ: the scene is World while the footer is
  // Adventure.
  EXPECT_EQ(Event::Select(MasterEnum::Event(3))->sceneName(), SceneName::World);
  EXPECT_EQ(Event::Select(MasterEnum::Event(3))->footerMenu(), FooterMenu::Adventure);
  // Event 4 still gets its scene and footer although it cannot open; the flag matters for the
  // condition lists only.
  EXPECT_EQ(Event::Select(MasterEnum::Event(4))->sceneName(), SceneName::Areana);
  EXPECT_EQ(Event::Select(MasterEnum::Event(4))->footerMenu(), FooterMenu::Areana);
  EXPECT_EQ(Event::Select(MasterEnum::Event(5))->sceneName(), SceneName::None);
  EXPECT_EQ(Event::Select(MasterEnum::Event(5))->footerMenu(), FooterMenu::_None);
  // Comparing whole id vectors checks order and length too, so a row listed twice would fail.
  auto ids = [](const std::vector<const Event*>& list) {
    std::vector<int32_t> out;
    for (const Event* e : list) out.push_back(static_cast<int32_t>(e->id()));
    return out;
  };
  // Neither the None row nor an event that cannot open is a candidate.
  EXPECT_EQ(ids(Event::dependEpisodeRecords()), (std::vector<int32_t>{2}));
  EXPECT_EQ(ids(Event::dependEventRecords()), (std::vector<int32_t>{3}));
  EXPECT_EQ(ids(Event::dependMedalRecords()), (std::vector<int32_t>{2}));
  EXPECT_EQ(ids(Event::dependMemoryRecords()), (std::vector<int32_t>{5}));
}

TEST_F(EventTablesTest, BattleGroupsAreRunsOfEqualEventAndDailyRank) {
  // Positions 1 and 3 form one run for event 5 with weights 2 + 3 = 5. Position 4 changes the rank
  // and starts a new group, positions 5 and 6 add up to 0, and position 7 returns to event 5 and
  // rank -1 as a run of its own. With position 8 that makes four groups.
  LoadTable<EventBattle>(json::array({BattleRow(0, 0, -1, 9), BattleRow(1, 5, -1, 2), BattleRow(2, 0, -1, 4),
                                      BattleRow(3, 5, -1, 3), BattleRow(4, 5, 1, 1), BattleRow(5, 6, -1, 0),
                                      BattleRow(6, 6, -1, 0), BattleRow(7, 5, -1, 8), BattleRow(8, 6, -1, 4)}));
  EventBattle::Preprocess();
  EventBattle::Preprocess();
  const auto& groups = EventBattle::_groups();
  ASSERT_EQ(groups.size(), 4u);
  // A row without event (position 2) neither ends the run nor counts.
  EXPECT_EQ(groups[0].event, MasterEnum::Event(5));
  EXPECT_EQ(groups[0].dailyRank, -1);
  EXPECT_EQ(groups[0].totalRate, 5);
  EXPECT_EQ(groups[0].rateArray, (std::vector<int32_t>{2, 3}));
  // This is the position in the table of the run's first row, not an index into rateArray.
  EXPECT_EQ(groups[0].startIndex, 1);
  EXPECT_EQ(groups[1].dailyRank, 1);
  EXPECT_EQ(groups[1].startIndex, 4);
  EXPECT_EQ(groups[2].startIndex, 7);                                    // the run of weights 0 made no group
  EXPECT_EQ(EventBattle::Select(MasterEnum::Event(5), -1), &groups[0]);  // the earlier run serves
  EXPECT_EQ(EventBattle::Select(MasterEnum::Event(5), 1), &groups[1]);
  EXPECT_EQ(EventBattle::Select(MasterEnum::Event(6), -1)->startIndex, 8);
  // A rank without a group gives null; it does not fall back to the groups of rank -1.
  EXPECT_EQ(EventBattle::Select(MasterEnum::Event(5), 2), nullptr);
}

TEST_F(EventTablesTest, RewardGroupsShrinkByRemovalUntilTheNextPreprocess) {
  LoadTable<EventReward>(json::array({RewardRow(0, 0, 0, 0), RewardRow(1, 5, 0, 10), RewardRow(2, 5, 0, 30),
                                      RewardRow(3, 5, 2, 5), RewardRow(4, 7, 0, 0)}));
  EventReward::Preprocess();
  EventReward::Group* first = EventReward::Select(MasterEnum::Event(5), 0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->totalRate, 40);
  EXPECT_EQ(first->startIndex, 1);
  EXPECT_EQ(first->recordList.size(), 2u);
  // No Item table is loaded here, so the cached pointers are null, yet the cache still has one
  // slot per record.
  EXPECT_EQ(first->mstItemsCache, (std::vector<const MasterData::Item*>{nullptr, nullptr}));
  // The second argument counts the groups of the event and is not the group_ column: index 1 finds
  // the rows whose group_ is 2.
  ASSERT_NE(EventReward::Select(MasterEnum::Event(5), 1), nullptr);
  EXPECT_EQ(EventReward::Select(MasterEnum::Event(5), 1)->recordList[0]->group(), 2);
  EXPECT_EQ(EventReward::Select(MasterEnum::Event(5), 2), nullptr);
  EXPECT_EQ(EventReward::Select(MasterEnum::Event(5), -1), nullptr);
  EXPECT_EQ(EventReward::Select(MasterEnum::Event(7), 0), nullptr);  // weights 0: no group

  // Dropping the first record takes its weight 10 off the total, 40 - 10 = 30, and shortens the
  // record list and the item cache together.
  first->RemoveAt(0);
  // One record is left, so index 5 is out of range and the call changes nothing.
  first->RemoveAt(5);
  EXPECT_EQ(EventReward::Select(MasterEnum::Event(5), 0)->totalRate, 30);
  EXPECT_EQ(EventReward::Select(MasterEnum::Event(5), 0)->recordList[0]->id(), MasterEnum::EventReward(2));
  EXPECT_EQ(EventReward::Select(MasterEnum::Event(5), 0)->mstItemsCache.size(), 1u);
  // Preprocess builds the groups again from the table rows, which removal did not touch. The group
  // is selected anew afterwards instead of reusing the earlier pointer.
  EventReward::Preprocess();
  EXPECT_EQ(EventReward::Select(MasterEnum::Event(5), 0)->totalRate, 40);
  EXPECT_EQ(EventReward::Select(MasterEnum::Event(5), 0)->recordList.size(), 2u);
}

}  // namespace
