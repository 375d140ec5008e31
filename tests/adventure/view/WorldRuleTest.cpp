// The world map's decisions: where a scene start goes, whether a link opens the get-map screen, and
// which locations suit the dragon.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ADVFixture.h"
#include "adventure/WorldRule.h"
#include "foundation/AppConst.h"
#include "masterdata/DragonRace.h"

namespace {

using World::WorldRule;
using World::WorldStartRoute;
using Loc = MasterEnum::ADVLocation;

class WorldRuleTest : public ADVFixture {
 protected:
  // The added value is zeroed first, so GetStatusValues returns the rest of the status alone and
  // the difference makes up the target. With a base of 40 and a target of 100, 60 is added.
  void SetStatuses(const std::array<int32_t, 6>& values) {
    for (size_t i = 0; i < values.size(); ++i) {
      dragon().addedStatusValues[i] = 0;
      dragon().addedStatusValues[i] = values[i] - dragon().GetStatusValues()[i];
    }
  }
  // The flags are indexed by location number, so the list comes out in ascending location order.
  // The comparisons below are between whole vectors and rely on that order.
  std::vector<Loc> Recommended() {
    std::vector<Loc> out;
    const auto flags = WorldRule::MakeRecommendLocationStats(dragon());
    for (size_t i = 0; i < flags.size(); ++i)
      if (flags[i]) out.push_back(static_cast<Loc>(i));
    return out;
  }
};

TEST_F(WorldRuleTest, TheStartGoesToTheResultsOnlyWhenADestinationFinished) {
  struct Case {
    const char* name;
    std::vector<int32_t> minutes;
    double waitMinutes;
    bool cancel;
    bool fromCave;
    WorldStartRoute route;
  };
  // With {10, 10, 10} and 12 minutes waited, the first destination has ended at 10 and the second
  // is under way. A cancel there still leaves one result to show. With {10, 10} and 5 minutes
  // nothing has ended, so the adventure is simply closed.
  const std::vector<Case> cases = {
      {"no adventure", {}, 0, false, false, WorldStartRoute::Continue},
      {"under way", {10}, 5, false, false, WorldStartRoute::Continue},
      {"finished", {10}, 11, false, false, WorldStartRoute::Result},
      {"back from a cave", {10, 10}, 21, false, true, WorldStartRoute::ResultDetail},
      {"cancelled before the first end", {10, 10}, 5, true, false, WorldStartRoute::EndCancelled},
      {"cancelled after the first end", {10, 10, 10}, 12, true, false, WorldStartRoute::Result},
  };
  for (const Case& c : cases) {
    // The cases share one advData, so whatever the previous case left open is closed before the
    // next one starts.
    game->advData->FinishResult();
    if (!c.minutes.empty()) StartAdventure(c.minutes);
    wallClock->Advance(eng::sys::TimeSpan::FromMinutes(c.waitMinutes));
    // The destinations must take in the new time before the cancel, or one that has already ended
    // would not yet count as finished.
    game->advData->UpdateDestinationsClock();
    if (c.cancel) game->advData->Cancel();
    EXPECT_EQ(WorldRule::DecideStartRoute(*game->advData, c.fromCave), c.route) << c.name;
  }
}

TEST_F(WorldRuleTest, ALinkOpensTheGetMapScreenOutsideTheTutorialOnly) {
  const std::string link = "scalegrove://map?x", blank = " \t ", empty;
  EXPECT_TRUE(WorldRule::OpensGetMap(&link, false));
  EXPECT_FALSE(WorldRule::OpensGetMap(&link, true));
  EXPECT_FALSE(WorldRule::OpensGetMap(&blank, false));
  EXPECT_FALSE(WorldRule::OpensGetMap(&empty, false));
  EXPECT_FALSE(WorldRule::OpensGetMap(nullptr, false));
}

// In the first set 170 * 0.6 = 102 reaches HP's 100. In the second 100 * 0.6 = 60 stays far below
// 300, so the choice falls to the weak status.
TEST_F(WorldRuleTest, TheRecommendationFollowsTheStatusBalanceThenTheRacesGrowthRates) {
  // The largest status times 0.6 reaches HP: only HP, whatever the race.
  SetStatuses({100, 170, 50, 50, 50, 50});
  EXPECT_EQ(Recommended(), std::vector<Loc>{Loc::HP});
  // HP is well ahead and POW is exactly 0.3 of the best of the rest: only POW.
  SetStatuses({300, 30, 100, 40, 40, 40});
  EXPECT_EQ(Recommended(), std::vector<Loc>{Loc::POW});
  // Balanced: the race's well-growing statuses, never a rare location.
  SetStatuses({300, 100, 100, 100, 100, 100});
  std::vector<Loc> expected;
  // Status indexes start at 0 while the matching locations start at 1, hence the shift by one.
  for (size_t i = 0; i < 6; ++i)
    if (dragon().raceData->statusRates()[i] >= AppConst::StatusWellGrowArray[i])
      expected.push_back(static_cast<Loc>(i + 1));
  EXPECT_EQ(Recommended(), expected);
}

}  // namespace
