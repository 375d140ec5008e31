// Applying an adventure's results without a screen: the lost-cave rule, the breeder's experience and
// the close of the adventure with its turn advance and next scene.
#include <gtest/gtest.h>

#include <vector>

#include "ADVFixture.h"
#include "adventure/ADVResultApply.h"
#include "savedata/ADVResult.h"
#include "savedata/MapData.h"
#include "savedata/RecordData.h"

namespace {

using World::ADVResultApply;
using Item = MasterEnum::Item;

// The tests need the fixture's game, clock and dragon but never enter the scene.
class ADVResultApplyTest : public ADVFixture {};

// The loss index selects the one item that survives. Index 2 keeps c and drops the map, index 1
// keeps the map item with its data, and 7 lies outside the four items.
TEST_F(ADVResultApplyTest, ALostCaveKeepsScaledGrowthAndOnlyTheItemAtTheLossIndex) {
  struct Case {
    int32_t loseIndex;
    std::vector<Item> kept;
    bool mapKept;
  };
  const Item a{1}, map{2}, c{3}, d{4};
  for (const Case& k : std::vector<Case>{{2, {c}, false}, {1, {map}, true}, {7, {a, map, c, d}, false}}) {
    ADVResult r;
    r.HP = 7;
    r.SPD = 1;
    r.items = {a, map, c, d};
    r.mapData = std::make_shared<MapData>();
    // This index ties the map data to its entry in the item list, so both have to be kept or
    // dropped together.
    r.mapDataIndexInItems = 1;
    r.loseItemIndex = k.loseIndex;
    ADVResultApply::ApplyCaveLoss(r, 0.5f);
    // Scaled growth is cut down to whole numbers: 7 * 0.5 = 3.5 gives 3, and 1 * 0.5 gives 0.
    EXPECT_EQ(r.HP, 3);
    EXPECT_EQ(r.SPD, 0);
    if (k.loseIndex < 4) {
      EXPECT_EQ(r.items, k.kept) << k.loseIndex;
    }
    EXPECT_EQ(r.mapData != nullptr, k.mapKept) << k.loseIndex;
    // When the map survives as the only item its index moves from 1 to 0; without a map it is -1.
    EXPECT_EQ(r.mapDataIndexInItems, k.mapKept ? 0 : -1) << k.loseIndex;
  }
}

TEST_F(ADVResultApplyTest, BreederExperienceIsFlooredTwiceAtTheFirstRareLocation) {
  ADVData::Destination rare, plain;
  rare.advID = static_cast<MasterEnum::ADV>(19);  // Sky Ruins Gate, location Rare1
  rare.takeTime = 30;
  plain.advID = static_cast<MasterEnum::ADV>(1);
  plain.takeTime = 30;
  // At Rare1 both factors apply: 30 * 1.5 = 45, times 2 is 90. The plain location leaves the
  // second factor out and stays at 45.
  EXPECT_EQ(ADVResultApply::BreederExp(rare, 1.5f, 2.f), 90);
  EXPECT_EQ(ADVResultApply::BreederExp(plain, 1.5f, 2.f), 45);
  plain.takeTime = 7;
  // 7 * 1.5 = 10.5 is rounded down to 10.
  EXPECT_EQ(ADVResultApply::BreederExp(plain, 1.5f, 2.f), 10);
}

TEST_F(ADVResultApplyTest, ClosingAdvancesTheTurnByTheFinishedDestinationsAndChoosesTheNextScene) {
  StartAdventure({10, 10, 10});
  // Twelve minutes finish the first destination and leave the second two minutes in, so the cancel
  // meets one finished, one running and one waiting.
  wallClock->Advance(eng::sys::TimeSpan::FromMinutes(12));
  game->advData->UpdateDestinationsClock();
  game->advData->Cancel();  // one of three finished
  const int32_t turn = dragon().contractTurn();
  const int32_t adventures = game->recordData->adventureNum;
  // The close returns the number of finished destinations. The caller has to take it from here, as
  // the list is empty afterwards.
  EXPECT_EQ(ADVResultApply::FinishAdventure(*game), 1);
  EXPECT_EQ(dragon().contractTurn(), turn + 1);
  EXPECT_EQ(game->recordData->adventureNum, adventures + 1);
  EXPECT_FALSE(game->advData->goingOn);
  EXPECT_TRUE(game->advData->destinations.empty());
  EXPECT_EQ(ADVResultApply::NextScene(*game), SceneName::World);
  // Using up all remaining turns changes the next scene from the world map to the garden. The
  // story stage PlayAdv below overrides that and leads to the world map even with no turn left.
  dragon().IncreaseTurn(dragon().GetRemainTurn());
  EXPECT_EQ(ADVResultApply::NextScene(*game), SceneName::Garden);
  game->storyProgress = StoryProgress::PlayAdv;
  EXPECT_EQ(ADVResultApply::NextScene(*game), SceneName::World);
}

}  // namespace
