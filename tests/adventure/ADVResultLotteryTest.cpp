/*
 * Checks what an adventure yields (items, presents, maps, level-ups and learning) and that the
 * outcome reaches the save. SetUp adds courses with rigged rates to the master data, loads a game
 * and gives it a dragon. Most tests queue raw random steps in eng::Random and then call ADVData,
 * which uses them up in draw order, so a script fixes the outcome and also the number and order of
 * the draws. Reordering draws therefore breaks tests even where the rates stay right. The present
 * counter in advData is shared state that the lottery reads and changes.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "adventure/ADVMasterWrapper.h"
#include "engine/assets/AssetStore.h"
#include "engine/random/Random.h"
#include "foundation/LocalizeTextHelper.h"
#include "foundation/VarietyParam.h"
#include "masterdata/ADV.h"
#include "masterdata/MasterDataExtension.h"
#include "savedata/ADVData.h"
#include "savedata/GameData.h"
#include "savedata/MapData.h"
#include "savedata/SaveTestFixture.h"

namespace {

using nlohmann::json;
using Item = MasterEnum::Item;

// Raw steps that make the next draw come out as wanted.
uint32_t R(int32_t r, int32_t a, int32_t b) {
  // Answers a draw that computes a + (step * span >> 32) with the smallest step landing on r,
  // hence the rounding up. R(3, 1, 4) is 2 * 2^32 / 3 rounded up, 0xAAAAAAAB; times 3 and shifted
  // down that is 2, so the draw gives 3. r must lie in [a, b): r = b wraps to 0 and gives a, and a
  // == b divides by zero.
  const auto span = static_cast<uint64_t>(int64_t{b} - a);
  return static_cast<uint32_t>(((static_cast<uint64_t>(r - a) << 32) + span - 1) / span);
}
uint32_t D100(int32_t r) {
  return R(r, 0, 100);
}
constexpr uint32_t kYes = 0;           // a rate check that passes
constexpr uint32_t kNo = 0xFFFFFFFFu;  // a rate check that fails
// A fraction check drawing about x from [0, 0.999].
uint32_t V(float x) {
  // The value fills the upper 24 bits: 0.999 becomes 16777215, shifted to 0xFFFFFF00. A larger x
  // would lose its top bit in the shift and come out small. Float rounding makes the result
  // approximate, so callers stay 0.01 away from the rate they test.
  return static_cast<uint32_t>(x / 0.999f * 16777215.0f) << 8;
}

Item I(int v) {
  return static_cast<Item>(v);
}

// Courses on the sample's first course, with their rates set per case; only item 1 (weight 10) is found.
json Course(const json& sample, int id, int location, json itemNum, json maps, int spLvUp = 0) {
  // A copy, so columns not set here keep the sample's values. Entry i of itemNum is the percentage
  // for i + 1 slots: {0, 0, 100} means three slots, and an empty array means none. In maps, entry
  // 0 is no map and entry 1 a Bronze one.
  json row = sample;
  row["id_"] = id;
  row["value_"] = id;
  row["location_"] = location;
  row["itemFindNumRates_"] = std::move(itemNum);
  row["mapFindRates_"] = std::move(maps);
  // A rate of 0 uses no random step, so the scripts need no entry for these checks. A rate of 100
  // does use one, which is the leading kYes in the cases for course 105.
  for (const char* rate : {"ABILeanRate_", "SPLeanRate_", "ABILvUpRate_"}) row[rate] = 0;
  row["SPLvUpRate_"] = spLvUp;
  // All 20 columns are overwritten, or the sample's own items could still be drawn. The total
  // weight becomes 10, which is why item draws are scripted over [0, 10).
  for (int i = 1; i <= 20; ++i) {
    row["findItem" + std::to_string(i) + "_"] = i == 1 ? 1 : 0;
    row["findItemRatio" + std::to_string(i) + "_"] = i == 1 ? 10 : 0;
  }
  return row;
}

class ADVResultLotteryTest : public SaveTestFixture {
 protected:
  void SetUp() override {
    SaveTestFixture::SetUp();
    auto& store = eng::AssetStore::instance();
    const std::string root = std::string(SCALEGROVE_SOURCE_DIR) + "/assets";
    store.SetRoot(root);
    json adv = json::parse(std::ifstream(root + "/Data/MasterData/ADV.json"));
    const json sample = adv["recoards"][1];
    json owned = Course(sample, 106, 1, {100}, {100});
    owned["findItem2_"] = 701;  // a contract item, owned
    owned["findItemRatio2_"] = 20;
    owned["findItem3_"] = 601;  // an accessory, not owned
    owned["findItemRatio3_"] = 30;
    for (json row : {Course(sample, 101, 1, {100}, {0, 100}), Course(sample, 102, 1, {0, 0, 100}, {0, 100}),
                     Course(sample, 103, 1, json::array(), {0, 100}), Course(sample, 104, 7, {100}, {100}),
                     Course(sample, 105, 1, json::array(), {100}, 100), owned, Course(sample, 108, 1, {100}, {100}),
                     Course(sample, 109, 1, {0, 0, 0, 0, 100}, {100}), Course(sample, 110, 9, {100}, {100})}) {
      // The size is read before the row is pushed, so it is the index the row is about to get.
      adv["indexTable"][std::to_string(row["id_"].get<int>())] = adv["recoards"].size();
      adv["recoards"].push_back(row);
    }
    // Set before Preprocess and the game load, so that both run with the added courses in place.
    store.Overlay("Data/MasterData/ADV", adv.dump());
    LocalizeTextHelper::Load(Language::EN);
    MasterData::MasterDataExtension::Preprocess();
    ASSERT_EQ(NewStore().LoadGameDataStep(), std::nullopt);
    game = GameData::current();
    // Done after the load, because game is what that load left in GameData::current(). The dragon
    // member shares the same object, so changes made through it are what the lottery sees.
    game->currentDragon = DragonData::Create(static_cast<MasterEnum::DragonRace>(101), true);
    dragon = game->currentDragon;
  }

  void TearDown() override {
    // The script outlives the test: leftovers are reported first and only then dropped, so they
    // cannot feed the next test.
    EXPECT_EQ(eng::Random::scriptedLeft(), 0u) << "draws scripted but not made";
    eng::Random::Script({});
    SaveTestFixture::TearDown();
  }

  std::shared_ptr<ADVResult> General(int course, std::vector<uint32_t> steps) {
    eng::Random::Script(std::move(steps));
    return ADVData::DetermineResultGeneral(static_cast<MasterEnum::ADV>(course));
  }

  // Writes each slot the dragon has: slots beyond the end of ids get 0, and ids beyond the last
  // slot are ignored. SetAbilities({}) empties them all.
  void SetAbilities(std::vector<int> ids) {
    for (size_t i = 0; i < dragon->abilities.size(); ++i)
      dragon->abilities[i]->Change(static_cast<MasterEnum::Ability>(i < ids.size() ? ids[i] : 0), false);
  }

  std::shared_ptr<GameData> game;
  std::shared_ptr<DragonData> dragon;
};

// The steps stand in draw order. mapIndex is the map's place in items, or -1 for no map. The
// counters are clearCountForPresent before and after: a present resets it to 0, any other outcome
// adds one.
struct ItemCase {
  const char* name;
  int course;
  int32_t counterBefore;
  std::vector<uint32_t> steps;
  std::vector<Item> items;
  int32_t mapIndex;
  int32_t counterAfter;
};

TEST_F(ADVResultLotteryTest, FoundItemsPresentAndMap) {
  const auto& rates = VarietyParam::instance().ADVPresentLotteryRateTable;
  // With fewer than two entries, the first and the last rate used below would be the same one.
  ASSERT_GE(rates.size(), 2u);
  // The second case in full: D100(0) opens three slots, kNo and kYes put the present in slot 1 and
  // end the present checks, D100(0) draws a Bronze map, R(3, 1, 4) its category and R(1, 0, 3) its
  // slot. Slot 1 is taken, so the map moves to slot 2; four zeros draw its ids and R(0, 0, 10)
  // fills slot 0. In the first case the present takes the only slot, so no map step follows.
  const ItemCase cases[] = {
      {"one slot, present won: no map", 101, 2, {D100(0), kYes}, {I(900)}, -1, 0},
      {"present in slot 1, map drawn there moves to slot 2",
       102,
       0,
       {D100(0), kNo, kYes, D100(0), R(3, 1, 4), R(1, 0, 3), 0, 0, 0, 0, R(0, 0, 10)},
       {I(1), I(900), I(821)},
       2,
       0},
      {"no item: a drawn map level gives no map", 103, 4, {D100(50), D100(0)}, {}, -1, 5},
      {"counter past the table takes its last rate", 108, 1000, {D100(0), V(rates.back() - 0.01f)}, {I(900)}, -1, 0},
      {"counter 0 takes the first rate",
       108,
       0,
       {D100(0), V(rates.front() + 0.01f), D100(0), R(0, 0, 10)},
       {I(1)},
       -1,
       1},
      {"rare location: no present, the counter still rises", 104, 3, {D100(0), D100(0), R(9, 0, 10)}, {I(1)}, -1, 4},
      {"more items than the window holds are cut at four",
       109,
       0,
       {D100(0), kNo, kNo, kNo, kNo, D100(0), R(0, 0, 10), R(0, 0, 10), R(0, 0, 10), R(0, 0, 10)},
       {I(1), I(1), I(1), I(1)},
       -1,
       1},
  };
  for (const ItemCase& c : cases) {
    SCOPED_TRACE(c.name);
    game->advData->clearCountForPresent = c.counterBefore;
    auto result = General(c.course, c.steps);
    EXPECT_EQ(result->items, c.items);
    EXPECT_EQ(result->mapDataIndexInItems, c.mapIndex);
    EXPECT_EQ(result->mapData != nullptr, c.mapIndex >= 0);
    EXPECT_EQ(game->advData->clearCountForPresent, c.counterAfter);
    // Checked for each case, since the next one scripts anew and TearDown would see only the last
    // script.
    EXPECT_EQ(eng::Random::scriptedLeft(), 0u);
  }
}

TEST_F(ADVResultLotteryTest, TheMapFoundMatchesItsItem) {
  // The steps of the table's second case again, now to look into the map: the 3 drawn from [1, 4)
  // is the Ability category, and the four zeros become its four ids.
  auto result = General(102, {D100(0), kNo, kYes, D100(0), R(3, 1, 4), R(1, 0, 3), 0, 0, 0, 0, R(0, 0, 10)});
  ASSERT_TRUE(result->mapData);
  EXPECT_EQ(result->mapData->category, MasterEnum::MapCategory::Ability);
  EXPECT_EQ(result->mapData->level, MapLevel::Bronze);
  EXPECT_EQ(result->mapData->masterIDs.size(), 4u);
}

TEST_F(ADVResultLotteryTest, OwnedContractItemsAndAccessoriesAreNeverFound) {
  game->inventory->AddItem(I(701), 1);
  game->inventory->AddItem(I(1), 1);
  // The owned 701 leaves the table together with its weight: 19 of 20 entries remain, and the
  // total is 10 + 30 = 40 instead of 60. Owning item 1 changes nothing, and 601 stays because it
  // is not held.
  const ADVData::GeneralADVMasterWrapper source(*MasterData::ADV::Select(static_cast<MasterEnum::ADV>(106)));
  EXPECT_EQ(source.itemIDTable(),
            (std::vector<Item>{I(1), I(601), Item{}, Item{}, Item{}, Item{}, Item{}, Item{}, Item{}, Item{}, Item{},
                               Item{}, Item{}, Item{}, Item{}, Item{}, Item{}, Item{}, Item{}}));
  EXPECT_EQ(source.itemTotalRate(), 40);
  EXPECT_EQ(source.masterID(), 106);
}

// The rare cave location finds what the cave drawn for the course's level holds, and draws the slot
// kept after a lost cave battle; without a drawn cave it finds nothing.
TEST_F(ADVResultLotteryTest, RareCaveCoursesFindTheDrawnCavesItems) {
  game->eventData->advRareDestCaveIDs = std::vector<MasterEnum::ADVRareCave>{static_cast<MasterEnum::ADVRareCave>(101),
                                                                             static_cast<MasterEnum::ADVRareCave>(201),
                                                                             static_cast<MasterEnum::ADVRareCave>(301)};
  // One slot, no map, an item roll of 0 out of a total weight of 100, then the kept slot out of
  // one. Location 9 uses no step for a present.
  auto result = General(110, {D100(0), D100(0), R(0, 0, 100), R(0, 0, 1)});
  EXPECT_EQ(result->items, std::vector<Item>{I(2)});
  EXPECT_EQ(result->loseItemIndex, 0);

  game->eventData->advRareDestCaveIDs.reset();
  // Without caves three steps are still used, one fewer than above.
  result = General(110, {D100(0), D100(0), 0});
  EXPECT_TRUE(result->items.empty());
  EXPECT_EQ(log().Count("no rare cave drawn for level 1"), 1);
}

TEST_F(ADVResultLotteryTest, SpecialsAtTheTopLevelNeverRise) {
  dragon->specials->Set({static_cast<MasterEnum::Special>(113), static_cast<MasterEnum::Special>(213),
                         static_cast<MasterEnum::Special>(313)});
  // The rate check passes, but with three specials at the top there is no candidate and so no step
  // for a choice. The two D100(0) are the slot count and the map level.
  auto result = General(105, {kYes, D100(0), D100(0)});
  EXPECT_EQ(result->levelupSpecial, MasterEnum::Special{});

  dragon->specials->Set(
      {static_cast<MasterEnum::Special>(113), static_cast<MasterEnum::Special>(212), MasterEnum::Special{}});
  // Only 212 can rise, so the choice is out of one. The result names the special as it is held,
  // 212, not the level it rises to.
  result = General(105, {kYes, R(0, 0, 1), D100(0), D100(0)});
  EXPECT_EQ(result->levelupSpecial, static_cast<MasterEnum::Special>(212));
}

std::shared_ptr<MapData> Map(MasterEnum::MapCategory category, std::vector<int16_t> ids) {
  return MapData::CreateByADV(category, MapLevel::Bronze, ids);
}

TEST_F(ADVResultLotteryTest, AbilityMapWithNothingLearnable) {
  SetAbilities({13, 23, 63, 223});
  const auto map = Map(MasterEnum::MapCategory::Ability, {1001, 1002, 1003, 1004});
  // The failed check leaves one ability wanted. A part that teaches nothing is taken out and
  // another drawn, so the range shrinks from 4 to 1 until no part is left.
  eng::Random::Script({kNo, R(0, 0, 4), R(0, 0, 3), R(0, 0, 2), R(0, 0, 1)});
  const int32_t counter = game->advData->clearCountForPresent;
  auto result = ADVData::DetermineResultByMap(*map);
  EXPECT_TRUE(result->learningAbilities.empty());
  EXPECT_FALSE(result->statusGrown());
  EXPECT_TRUE(result->items.empty());
  EXPECT_EQ(game->advData->clearCountForPresent, counter + 1);
}

// Two wanted: the second part repeats the first one's kind and level, so the third part is taken.
TEST_F(ADVResultLotteryTest, AbilityMapDoubleLearning) {
  SetAbilities({});
  const auto map = Map(MasterEnum::MapCategory::Ability, {1001, 1005, 1002, 1003});
  // Index 0 is the front of what remains, so the parts come in list order: 1001 gives 11 and 1002
  // gives 21. With two found the drawing stops, and 1003 gets no step.
  eng::Random::Script({kYes, R(0, 0, 4), R(0, 0, 3), R(0, 0, 2)});
  auto result = ADVData::DetermineResultByMap(*map);
  EXPECT_EQ(result->learningAbilities, (std::vector<MasterEnum::Ability>{static_cast<MasterEnum::Ability>(11),
                                                                         static_cast<MasterEnum::Ability>(21)}));
}

TEST_F(ADVResultLotteryTest, CaveMapWithAWrongIdCountDrawsNothing) {
  const auto map = Map(MasterEnum::MapCategory::Cave, {1001, 1001, 1001});
  // An unchanged generator state proves that the ids are counted before the first draw. A cave map
  // needs four, and this one has three.
  const auto before = eng::Random::state();
  const int32_t counter = game->advData->clearCountForPresent;
  auto result = ADVData::DetermineResultByMap(*map);
  EXPECT_EQ(eng::Random::state(), before);
  EXPECT_TRUE(result->items.empty());
  EXPECT_EQ(log().Count("Unexpected masterID length for Cave: "), 1);
  EXPECT_EQ(game->advData->clearCountForPresent, counter + 1);
}

TEST_F(ADVResultLotteryTest, CaveMapDrawsItsItemsAndTheKeptSlot) {
  SetAbilities({});
  dragon->specials->Set({MasterEnum::Special{}, MasterEnum::Special{}, MasterEnum::Special{}});
  const auto map = Map(MasterEnum::MapCategory::Cave, {1001, 1001, 1001, 1002});
  // After two passed rate checks come four item draws over two entries: 0, 1, 1, 0 gives items 1,
  // 2, 2, 1. The last step picks slot 3 of 4 as the kept one.
  eng::Random::Script({kYes, kYes, R(0, 0, 2), R(1, 0, 2), R(1, 0, 2), R(0, 0, 2), R(3, 0, 4)});
  auto result = ADVData::DetermineResultByMap(*map);
  EXPECT_EQ(result->items, (std::vector<Item>{I(1), I(2), I(2), I(1)}));
  EXPECT_EQ(result->loseItemIndex, 3);
}

TEST_F(ADVResultLotteryTest, DetermineResultDrawsOnceForAFinishedDestinationAndSaves) {
  ADVData::Destination dest;
  dest.advID = static_cast<MasterEnum::ADV>(108);
  // Set in advance to show that the call clears the result of an unfinished destination rather
  // than leaving it alone.
  dest.result = std::make_shared<ADVResult>();
  ADVData::DetermineResult(dest);
  EXPECT_EQ(dest.result, nullptr);

  dest.status = ADVData::DestStatus::Finish;
  // The save gets a copy, so the next call has to work on saved, the stored object; a result
  // written to dest would not be in the save.
  game->advData->destinations.push_back(std::make_shared<ADVData::Destination>(dest));
  auto& saved = *game->advData->destinations.back();
  eng::Random::Script({D100(0), kNo, D100(0), R(0, 0, 10)});
  ADVData::DetermineResult(saved);
  ASSERT_TRUE(saved.result);
  EXPECT_TRUE(saved.result->initialize);
  EXPECT_EQ(game->achievementData->GetProgress(static_cast<MasterEnum::Achievement>(1301))->progress, 1);

  // The test makes no save call of its own, so finding the result after a fresh load shows that
  // DetermineResult wrote it.
  ASSERT_EQ(NewStore().LoadGameDataStep(), std::nullopt);
  const auto loaded = GameData::current();
  ASSERT_EQ(loaded->advData->destinations.size(), 1u);
  ASSERT_TRUE(loaded->advData->destinations[0]->result);
  EXPECT_EQ(loaded->advData->destinations[0]->result->items, (std::vector<Item>{I(1)}));
}

TEST_F(ADVResultLotteryTest, AFixedSeedGivesTheSameResult) {
  // The counter selects the present rate, so it has to be fixed along with the seed.
  game->advData->clearCountForPresent = 3;
  eng::Random::InitState(2024);
  auto result = ADVData::DetermineResultGeneral(static_cast<MasterEnum::ADV>(1));
  EXPECT_EQ(result->GetStatusValues(), (std::array<int32_t, 6>{122, 19, 10, 10, 6, 8}));
  EXPECT_EQ(result->levelupSpecial, MasterEnum::Special{});
  EXPECT_EQ(result->levelupAbility, MasterEnum::Ability{});
  EXPECT_EQ(result->learningSpecials, std::vector<MasterEnum::Special>{});
  EXPECT_EQ(result->learningAbilities, std::vector<MasterEnum::Ability>{});
  EXPECT_EQ(result->items, std::vector<Item>{I(4)});
  EXPECT_EQ(result->mapDataIndexInItems, -1);
  EXPECT_EQ(game->advData->clearCountForPresent, 4);
  // One more draw tells how far the generator has moved: a draw added or dropped in the lottery
  // shifts this number even if the result above happens to stay equal.
  EXPECT_EQ(eng::Random::Range(0, 1000000), 960636);  // the draws made
}

}  // namespace
