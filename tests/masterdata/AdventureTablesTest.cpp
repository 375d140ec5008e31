/*
 * Loads small hand-built tables of courses, locations, rare caves and status maps, then checks the
 * lookups derived from them. The row builders fill in the columns with fixed defaults and take as
 * arguments just the values a test varies. A test passes its rows to LoadTable, runs Preprocess to
 * build the derived data, and then queries it through static methods. The derived data is shared
 * by the whole process, so several tests run Preprocess twice to prove that a second run rebuilds
 * it instead of adding to it.
 */
#include "MasterDataFixture.h"
#include "engine/random/Random.h"
#include "foundation/AppConst.h"
#include "masterdata/ADV.h"
#include "masterdata/ADVLocation.h"
#include "masterdata/ADVRareCave.h"
#include "masterdata/MapStatus.h"
#include "masterdata/MasterDataExtension.h"

namespace {
using namespace mdtest;
using MasterData::ADV;
using MasterData::ADVLocation;
using MasterData::ADVRareCave;

// Gives the twenty find columns and their ratios as zeros, for merging into both course and cave
// rows, so that item finds play no part in these tests.
json Finds() {
  json r = json::object();
  for (int i = 1; i <= 20; ++i) {
    r["findItem" + std::to_string(i) + "_"] = 0;
    r["findItemRatio" + std::to_string(i) + "_"] = 0;
  }
  return r;
}

// The six adjust rates all differ, so a rate read from the wrong column shows up in the comparison
// of AdjustRates.
json CourseRow(int id, int location) {
  json r = {{"id_", id},
            {"value_", 0},
            {"name_", L("コース", "Course")},
            {"location_", location},
            {"level_", 1},
            {"cost_", 0},
            {"BSkillLevel_", 1},
            {"takeTime_", 30},
            {"HPAdjust_", 1.5},
            {"POWAdjust_", 1.0},
            {"HITAdjust_", 1.1},
            {"DEFAdjust_", 1.2},
            {"AVOAdjust_", 1.3},
            {"SPDAdjust_", 1.4},
            {"balGoldN_", 10},
            {"balGoldR_", 50},
            {"balMinNum_", 1},
            {"balMaxNum_", 3},
            {"balRareRate_", 10},
            {"ABILeanRate_", 10},
            {"SPLeanRate_", 10},
            {"ABILvUpRate_", 5},
            {"SPLvUpRate_", 5},
            {"mapFindRates_", {90, 10}},
            {"itemFindNumRates_", {50}},
            {"releaseVer_", 1}};
  r.update(Finds());
  return r;
}

json LocationRow(int id, int appearRate) {
  return {{"id_", id},
          {"value_", 0},
          {"name_", L("場所", "Place")},
          {"helpText_", L("", "")},
          {"iconName_", "icon"},
          {"appearRate_", appearRate},
          {"appearMsg_", L("", "")},
          {"releaseVer_", 1}};
}

// The level decides which lottery group the row joins, and ratio is its weight inside that group.
json CaveRow(int id, int level, int ratio) {
  json r = {{"id_", id},       {"value_", 0},       {"level_", level},        {"seqNumber_", 1},
            {"ratio_", ratio}, {"rounds_", {1, 2}}, {"mapFindRates_", {100}}, {"itemFindNumRates_", {100}}};
  r.update(Finds());
  return r;
}

class AdventureTablesTest : public MasterDataTest {};

TEST_F(AdventureTablesTest, CoursesAreListedByLocationIncludingTheNoneRowWithTheirAdjustRates) {
  // Courses 1 and 3 share location 1 with course 2 between them, so the list has to gather
  // separated rows and keep them in table order.
  LoadTable<ADV>(json::array({CourseRow(0, 0), CourseRow(1, 1), CourseRow(2, 2), CourseRow(3, 1)}));
  ADV::Preprocess();
  // If the second run appended to the first, the HP list would hold four entries instead of two.
  ADV::Preprocess();
  const auto& hp = ADV::Select(MasterEnum::ADVLocation::HP);
  ASSERT_EQ(hp.size(), 2u);
  EXPECT_EQ(hp[0]->id(), MasterEnum::ADV(1));
  EXPECT_EQ(hp[1]->id(), MasterEnum::ADV(3));
  // Row 0 is listed under its location here, whereas the rare cave lottery and the growth maximum
  // pass over their None rows.
  ASSERT_EQ(ADV::Select(MasterEnum::ADVLocation::None).size(), 1u);
  EXPECT_EQ(ADV::Select(MasterEnum::ADVLocation::None)[0]->AdjustRates()[0], 1.5f);
  EXPECT_TRUE(ADV::Select(MasterEnum::ADVLocation::Rare3).empty());
  // Select is overloaded: a course id gives one row, a location gives a list. The rates come back
  // in the order HP, POW, HIT, DEF, AVO, SPD.
  EXPECT_EQ(ADV::Select(MasterEnum::ADV(2))->AdjustRates(), (std::array<float, 6>{1.5f, 1.0f, 1.1f, 1.2f, 1.3f, 1.4f}));
}

TEST_F(AdventureTablesTest, ALocationIsRareFromAnAppearRateOfZero) {
  // The rates -1 and 0 sit on either side of the boundary. Row 0 has a rate of 50, which would
  // count as rare, yet it stays ordinary because it is the None row.
  LoadTable<ADVLocation>(json::array({LocationRow(0, 50), LocationRow(1, -1), LocationRow(7, 0), LocationRow(8, 30)}));
  ADVLocation::Preprocess();
  EXPECT_FALSE(ADVLocation::Select(MasterEnum::ADVLocation::None)->rareLocation());
  EXPECT_FALSE(ADVLocation::Select(MasterEnum::ADVLocation::HP)->rareLocation());
  EXPECT_TRUE(ADVLocation::Select(MasterEnum::ADVLocation::Rare1)->rareLocation());
  EXPECT_TRUE(ADVLocation::Select(MasterEnum::ADVLocation::Rare2)->rareLocation());
}

TEST_F(AdventureTablesTest, TheRareCaveLotteryDrawsByWeightWithinEachLevel) {
  LoadTable<ADVRareCave>(
      json::array({CaveRow(0, 0, 0), CaveRow(101, 1, 0), CaveRow(102, 1, 5), CaveRow(201, 2, 7), CaveRow(301, 3, 0)}));
  ADVRareCave::Preprocess();
  ADVRareCave::Preprocess();
  // Start indexes are row positions in the whole table: the None row takes 0, level 1 has rows 1
  // and 2, level 2 has row 3 and level 3 has row 4.
  EXPECT_EQ(ADVRareCave::startIndexByLevel(), (std::array<int32_t, 3>{1, 3, 4}));
  // Level 1 sums 0 + 5, level 2 has just the 7, and level 3 has one row of weight 0.
  EXPECT_EQ(ADVRareCave::totalRatioByLevel(), (std::array<int32_t, 3>{5, 7, 0}));
  EXPECT_EQ(*ADVRareCave::ratiosByLevel()[0], (std::vector<int32_t>{0, 5}));
  // The seed makes the draws repeatable, but the expected results don't hang on it: levels 1 and 2
  // have one non-zero weight each, so every draw must land on that row. Cave 101, with weight 0,
  // must never come up.
  eng::Random::InitState(7);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(ADVRareCave::Lottery(1), MasterEnum::ADVRareCave(102));
    EXPECT_EQ(ADVRareCave::Lottery(2), MasterEnum::ADVRareCave(201));
  }
  EXPECT_EQ(ADVRareCave::Lottery(3), MasterEnum::ADVRareCave::None);  // every weight 0
}

TEST_F(AdventureTablesTest, CaveLevelsOutsideOneToThreeAreLeftOutWithAWarning) {
  LoadTable<ADVRareCave>(json::array({CaveRow(0, 0, 0), CaveRow(101, 4, 5), CaveRow(201, 2, 3)}));
  eng::LogCapture log;
  ADVRareCave::Preprocess();
  // The single warning belongs to cave 101 at level 4. The None row also lies outside the levels,
  // at 0, but is passed over silently.
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1);
  EXPECT_FALSE(ADVRareCave::ratiosByLevel()[0].has_value());
  EXPECT_EQ(ADVRareCave::Lottery(1), MasterEnum::ADVRareCave::None);
  EXPECT_EQ(ADVRareCave::Lottery(0), MasterEnum::ADVRareCave::None);
  EXPECT_EQ(ADVRareCave::Lottery(4), MasterEnum::ADVRareCave::None);
  // The count is cumulative: one warning from Preprocess and two more from the three lottery calls
  // above.
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 3);
  EXPECT_EQ(ADVRareCave::Lottery(2), MasterEnum::ADVRareCave(201));
}

TEST_F(AdventureTablesTest, TheLargestGrowthOfCoursesAndStatusMapsLeavesOutTheNoneRows) {
  json none = CourseRow(0, 0);
  // Both None rows carry the largest values in their tables, 9.0 here and 8.0 in the status map,
  // so counting either would push the result above 2.5.
  none["SPDAdjust_"] = 9.0;
  LoadTable<ADV>(json::array({none, CourseRow(1, 1)}));
  auto status = [](int id, float spd) {
    return json{{"id_", id},      {"value_", 0},     {"level_", 1}, {"inLevelID_", 1}, {"HP_", 1.0},
                {"POW_", 1.0},    {"HIT_", 1.0},     {"DEF_", 1.0}, {"AVO_", 1.0},     {"SPD_", spd},
                {"timeCost_", 0}, {"moneyCost_", 0}, {"rate_", 1},  {"releaseVer_", 7}};
  };
  LoadTable<MasterData::MapStatus>(json::array({status(0, 8.0f), status(1001, 2.5f)}));
  ADV::Preprocess();
  // The maximum is worked out from the loaded tables and handed to AppConst, whose getter is read
  // next. Course 1 peaks at 1.5 and status map 1001 at 2.5, so 2.5 wins.
  AppConst::OnMasterDataPreprocess(MasterData::MasterDataExtension::ADVStatusGrowRateMax());
  EXPECT_EQ(AppConst::ADVStatusGrowRateMax(), 2.5f);  // a later release still counts
}

}  // namespace
