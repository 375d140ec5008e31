/*
 * Covers the map tables whose rows are grouped by level, and two tables that are read directly.
 * For abilities, statuses and caves, Preprocess collects the rows into a set per level, and Select
 * takes either a row id or a level number to reach a row or a set. Balloon rows are found by
 * category and level without a Preprocess call, and learning tables are read as plain rows.
 * Release numbers decide whether a row joins a set, but the row itself stays selectable.
 */
#include "MasterDataFixture.h"
#include "masterdata/AbilityLearningTable.h"
#include "masterdata/MapAbility.h"
#include "masterdata/MapBalloon.h"
#include "masterdata/MapCave.h"
#include "masterdata/MapStatus.h"

namespace {
using namespace mdtest;
using MasterData::MapAbility;
using MasterData::MapBalloon;
using MasterData::MapCave;
using MasterData::MapStatus;

// The id carries the level and the number within it: 1003 gives level 1 and number 3, so the
// callers pass only the id.
json AbilityRow(int id, int rate, int releaseVer) {
  return {{"id_", id},       {"value_", 0},       {"level_", id / 1000}, {"inLevelID_", id % 1000},  {"ability_", 11},
          {"timeCost_", 30}, {"moneyCost_", 100}, {"rate_", rate},       {"releaseVer_", releaseVer}};
}

// The six growth columns hold different values, so growRates() can be checked for its order as
// well as its contents.
json StatusRow(int id, int releaseVer) {
  return {{"id_", id},           {"value_", 0},
          {"level_", id / 1000}, {"inLevelID_", id % 1000},
          {"HP_", 1.5},          {"POW_", 1.0},
          {"HIT_", 1.1},         {"DEF_", 1.2},
          {"AVO_", 1.3},         {"SPD_", 1.4},
          {"timeCost_", 0},      {"moneyCost_", 0},
          {"rate_", 10},         {"releaseVer_", releaseVer}};
}

json BalloonRow(int id, int category, int level, int gold) {
  return {{"id_", id},        {"value_", 0},     {"category_", category}, {"level_", level},   {"balGoldN_", gold},
          {"balGoldR_", 100}, {"balMinNum_", 1}, {"balMaxNum_", 3},       {"balRareRate_", 10}};
}

class MapTablesTest : public MasterDataTest {};

TEST_F(MapTablesTest, LevelSetsHoldTheReleasedRowsOfEachLevelInTableOrder) {
  // Level 1 keeps 1001, 1002 and 1004 although a level 2 row stands between them: release 6 is
  // still accepted, 7 is not, and the rates add up to 10 + 0 + 5 = 15. The rate 99 of row 0 would
  // show at once if that row joined a set.
  LoadTable<MapAbility>(json::array({AbilityRow(0, 99, 1), AbilityRow(1001, 10, 1), AbilityRow(2001, 4, 1),
                                     AbilityRow(1002, 0, 6), AbilityRow(1003, 20, 7), AbilityRow(1004, 5, 1)}));
  // The second pass must give the same sets; rows added twice would make six records and a total
  // of 30.
  for (int pass = 0; pass < 2; ++pass) {
    MapAbility::Preprocess();
    const MapAbility::LevelSet& bronze = MapAbility::Select(1);
    ASSERT_EQ(bronze.records.size(), 3u);
    EXPECT_EQ(bronze.records[0]->id(), MasterEnum::MapAbility(1001));
    EXPECT_EQ(bronze.records[1]->id(), MasterEnum::MapAbility(1002));  // rate 0 joins and is never drawn
    EXPECT_EQ(bronze.records[2]->id(), MasterEnum::MapAbility(1004));
    EXPECT_EQ(bronze.rates, (std::vector<int32_t>{10, 0, 5}));
    EXPECT_EQ(bronze.totalRatio, 15);
    EXPECT_EQ(MapAbility::Select(2).totalRatio, 4);
  }
  EXPECT_NE(MapAbility::Select(MasterEnum::MapAbility(1003)), nullptr);  // release 7: only out of the sets
  // A level without rows still yields a set that can be read, only an empty one.
  EXPECT_TRUE(MapAbility::Select(3).records.empty());
  EXPECT_EQ(MapAbility::Select(0).totalRatio, 0);  // the None row joins no set
}

TEST_F(MapTablesTest, StatusRowsOfALaterReleaseGetGrowRatesButNoSet) {
  LoadTable<MapStatus>(json::array({StatusRow(0, 1), StatusRow(1001, 1), StatusRow(1002, 7)}));
  MapStatus::Preprocess();
  // The factors come in the order HP, POW, HIT, DEF, AVO, SPD, and are filled even though release
  // 7 keeps the row out of its set.
  EXPECT_EQ(MapStatus::Select(MasterEnum::MapStatus(1002))->growRates(),
            (std::array<float, 6>{1.5f, 1.0f, 1.1f, 1.2f, 1.3f, 1.4f}));
  ASSERT_EQ(MapStatus::Select(1).records.size(), 1u);
  EXPECT_EQ(MapStatus::Select(1).records[0]->id(), MasterEnum::MapStatus(1001));
  // Row 0 was built with the same nonzero factors, so zeros here mean that Preprocess passes over
  // the None row.
  EXPECT_EQ(MapStatus::Select(MasterEnum::MapStatus::None)->growRates(), (std::array<float, 6>{}));
}

TEST_F(MapTablesTest, CaveRowsKeepTheirRoundsAndSets) {
  LoadTable<MapCave>(json::array({{{"id_", 0},
                                   {"value_", 0},
                                   {"level_", 0},
                                   {"inLevelID_", 0},
                                   {"rounds_", json::array()},
                                   {"ABILvUpRate_", 0},
                                   {"SPLvUpRate_", 0},
                                   {"rate_", 0},
                                   {"releaseVer_", 1}},
                                  {{"id_", 3001},
                                   {"value_", 0},
                                   {"level_", 3},
                                   {"inLevelID_", 1},
                                   {"rounds_", {4, 0, 5}},
                                   {"ABILvUpRate_", 10},
                                   {"SPLvUpRate_", 20},
                                   {"rate_", 3},
                                   {"releaseVer_", 1}}}));
  MapCave::Preprocess();
  ASSERT_EQ(MapCave::Select(3).records.size(), 1u);
  // The set holds a pointer to the table's own row, not a copy; the named enumerator has the value
  // 3001.
  EXPECT_EQ(MapCave::Select(3).records[0], MapCave::Select(MasterEnum::MapCave::MapCave_Morshmydeath));
  // A 0 in the middle of the rounds stays as None, so the later rounds keep their positions.
  EXPECT_EQ(MapCave::Select(MasterEnum::MapCave::MapCave_Morshmydeath)->rounds()[1], MasterEnum::Enemy::None);
}

TEST_F(MapTablesTest, TheFirstBalloonRowOfACategoryAndLevelServes) {
  // Rows 0, 101 and 102 share category 1 and level 1. The answer 10 comes from row 101: the None
  // row with gold 0 is passed over, and 102 comes too late.
  LoadTable<MapBalloon>(json::array(
      {BalloonRow(0, 1, 1, 0), BalloonRow(101, 1, 1, 10), BalloonRow(102, 1, 1, 20), BalloonRow(201, 2, 1, 30)}));
  EXPECT_EQ(MapBalloon::Select(MasterEnum::MapCategory::Cave, 1)->balGoldN(), 10);
  EXPECT_EQ(MapBalloon::Select(MasterEnum::MapCategory::Special, 1)->balGoldN(), 30);
  EXPECT_EQ(MapBalloon::Select(MasterEnum::MapCategory::Ability, 1), nullptr);
  // A level without a row gives null and not the row of a lower level.
  EXPECT_EQ(MapBalloon::Select(MasterEnum::MapCategory::Cave, 2), nullptr);
}

TEST_F(MapTablesTest, LearningTablesAreReadAsRowsWithOneWeightPerRace) {
  // These rows have no id. The null key column makes the helper leave out the index, and the rows
  // are reached by position.
  LoadTable<MasterData::AbilityLearningTable>(
      json::array({{{"ability_", 11}, {"rates_", {0, 5, 0, 7}}}, {{"ability_", 21}, {"rates_", {0, 1, 1, 1}}}}),
      nullptr);
  ASSERT_EQ(MasterData::AbilityLearningTable::recoards().size(), 2u);
  // A zero weight keeps its place, since the index in the list is what identifies the race.
  EXPECT_EQ(MasterData::AbilityLearningTable::recoards()[0].rates()[2], 0);
  EXPECT_EQ(MasterData::AbilityLearningTable::recoards()[1].ability(), MasterEnum::Ability(21));
}

}  // namespace
