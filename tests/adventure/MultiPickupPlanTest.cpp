// The planner's plan without a screen: pick numbers and their renumbering after a cancel, the limit of
// the remaining turns, a rare location and a map's uses, the first map's discount, and the destinations.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "adventure/MapListItemExternalControl.h"
#include "adventure/MultiListItem.h"
#include "adventure/MultiPickupPlan.h"
#include "engine/sys/DateTime.h"
#include "masterdata/ADV.h"
#include "savedata/DragonData.h"
#include "savedata/GameData.h"
#include "savedata/MapData.h"
#include "savedata/SampleGameFixture.h"
#include "savedata/TimeTreasureBoxData.h"

namespace {

using namespace World::Multi;
using Result = MultiPickupPlan::PickupResult;
using Numbers = std::vector<int32_t>;

class MultiPickupPlanTest : public SampleGameFixture {
 protected:
  // The base SetUp has to run first because it builds the game that the next lines change. The
  // dragon and the money are there for the map entries, whose usability is judged against the
  // dragon.
  void SetUp() override {
    SampleGameFixture::SetUp();
    game->currentDragon = DragonData::Create(static_cast<MasterEnum::DragonRace>(101), true);
    game->AddMoney(10000, false);
    control = std::make_shared<World::MapList::MapListItemExternalControl_Multi>();
    // The plan and the map entries from CaveMap hold the same control object, so a test that
    // builds a second plan passes this control on as well.
    plan = std::make_unique<MultiPickupPlan>(control);
  }
  static CourseListItem Course(int32_t id) {
    return CourseListItem(*MasterData::ADV::Select(static_cast<MasterEnum::ADV>(id)));
  }
  // A cave map of two 100-gold items (200 gold, 30 minutes).
  MultiMapListItem CaveMap(int16_t uses = 1) {
    auto data = MapData::CreateByADV(MasterEnum::MapCategory::Cave, MapLevel::Bronze, {1001, 1001, 1001, 1002});
    // The use count caps how often one map entry may enter a plan; the default of 1 makes a second
    // pick of the same entry fail.
    data->usableCount = uses;
    return MultiMapListItem(World::MapList::MapListItem::Create(data, control));
  }
  // The plan hands back the addresses of the picked entries, so tests compare identity. An entry
  // must stay where it is while it is in the plan; a copy would not be equal.
  std::vector<IListItem*> Plan() const { return plan->pickupItemList(); }

  std::shared_ptr<World::MapList::MapListItemExternalControl_Multi> control;
  std::unique_ptr<MultiPickupPlan> plan;
};

// Pick numbers are 1-based positions in the plan, and an entry picked several times owns several
// of them. The order a, b, a, c, a gives a the numbers 1, 3 and 5.
TEST_F(MultiPickupPlanTest, ACancelRemovesTheEntrysLastPickAndMovesLaterPicksUp) {
  CourseListItem a = Course(1), b = Course(4), c = Course(16);
  for (IListItem* pick : std::vector<IListItem*>{&a, &b, &a, &c, &a})
    ASSERT_EQ(plan->Pickup(*pick, 30), Result::Picked);
  EXPECT_EQ(a.pickupNumberList(), (Numbers{1, 3, 5}));

  EXPECT_TRUE(plan->Cancel(b));
  // Taking b out of position 2 closes the gap: a's picks at 3 and 5 become 2 and 4, and c moves
  // from 4 to 3.
  EXPECT_EQ(Plan(), (std::vector<IListItem*>{&a, &a, &c, &a}));
  EXPECT_EQ(a.pickupNumberList(), (Numbers{1, 2, 4}));
  EXPECT_EQ(c.pickupNumberList(), (Numbers{3}));
  EXPECT_TRUE(b.pickupNumberList().empty());
  // With no pick of b left there is nothing to remove, and Cancel reports that with false.
  EXPECT_FALSE(plan->Cancel(b));

  // A's last pick goes: the one at the end of the plan.
  EXPECT_TRUE(plan->Cancel(a));
  EXPECT_EQ(Plan(), (std::vector<IListItem*>{&a, &a, &c}));
  EXPECT_EQ(a.pickupNumberList(), (Numbers{1, 2}));
  // Position 4 was the last one, so this cancel moves nothing and c keeps its 3.
  EXPECT_EQ(c.pickupNumberList(), (Numbers{3}));
}

TEST_F(MultiPickupPlanTest, ThePlanHoldsTheRemainingTurnsAtMostSix) {
  struct Case {
    int32_t remainTurn;
    int32_t picks;
  };
  // The limit is the smaller of the remaining turns and six: 2 turns allow 2 picks, 30 turns allow
  // 6, and 0 turns refuse the very first pick.
  for (const Case& c : {Case{2, 2}, Case{6, 6}, Case{30, 6}, Case{0, 0}}) {
    MultiPickupPlan limited(control);
    // Course 1 is an ordinary location that may repeat. With a rare one the loop below would end
    // after a single pick whatever the turns.
    CourseListItem course = Course(1);
    int32_t picked = 0;
    while (limited.Pickup(course, c.remainTurn) == Result::Picked) ++picked;
    EXPECT_EQ(picked, c.picks) << c.remainTurn;
    // IsFullPickup has to agree with Pickup for the same number of turns, also for the empty plan
    // with 0 turns.
    EXPECT_TRUE(limited.IsFullPickup(c.remainTurn));
  }
}

TEST_F(MultiPickupPlanTest, ARareLocationEntersOnceAndAMapAsOftenAsItCanBeUsed) {
  CourseListItem rare1 = Course(19), rare3 = Course(23);
  EXPECT_TRUE(rare1.rareDest());
  EXPECT_EQ(plan->Pickup(rare1, 30), Result::Picked);
  EXPECT_EQ(plan->Pickup(rare1, 30), Result::Refused);
  // The once-only rule counts per location: rare1 being in the plan does not block rare3.
  EXPECT_EQ(plan->Pickup(rare3, 30), Result::Picked);
  // Free again once its pick is cancelled.
  plan->Cancel(rare1);
  EXPECT_EQ(plan->Pickup(rare1, 30), Result::Picked);

  MultiMapListItem once = CaveMap(1), twice = CaveMap(2);
  EXPECT_EQ(plan->Pickup(once, 30), Result::Picked);
  EXPECT_EQ(plan->Pickup(once, 30), Result::Refused);
  EXPECT_EQ(plan->Pickup(twice, 30), Result::Picked);
  EXPECT_EQ(plan->Pickup(twice, 30), Result::Picked);
  // The plan is now rare3, rare1, once, twice, twice, so the two uses get 4 and 5. The refused
  // picks took no number. Five picks also leave one slot free, so the NotUsable below cannot come
  // from a full plan.
  EXPECT_EQ(twice.pickupNumberList(), (Numbers{4, 5}));

  // A map the dragon cannot learn from is not usable; one it cannot afford still is.
  auto known = MapData::CreateByADV(MasterEnum::MapCategory::Special, MapLevel::Bronze, {1001});
  game->currentDragon->specials->Change(static_cast<MasterEnum::Special>(111), 0);
  MultiMapListItem special(World::MapList::MapListItem::Create(known, control));
  EXPECT_EQ(plan->Pickup(special, 30), Result::NotUsable);
  // Spending the whole balance leaves 0 gold against a map that costs 200. Affordability is
  // therefore no part of canUse, and code that charges for a plan has to check the money itself.
  game->ConsumeMoney(game->GetMoney());
  MultiMapListItem costly = CaveMap();
  EXPECT_TRUE(costly.canUse());
}

TEST_F(MultiPickupPlanTest, OnlyTheFirstMapPickIsDiscounted) {
  CourseListItem course = Course(2);  // 400 gold, 50 minutes
  MultiMapListItem first = CaveMap(), second = CaveMap();
  EXPECT_EQ(first.moneyCost(), 200);
  // The flag is set after the full price was read, so the same entry shows 200 before and 100
  // after: the price is worked out on request and not stored at creation.
  game->timeTreasureBoxData->mapDiscountable = true;
  // Before any map pick the entries show the discounted price.
  EXPECT_EQ(first.moneyCost(), 100);
  // The course goes first on purpose: the discounted map then sits at plan index 1, which shows
  // that the discount looks for the first map and not for the first pick.
  for (IListItem* pick : std::vector<IListItem*>{&course, &first, &second}) plan->Pickup(*pick, 30);
  const auto costs = plan->CalcPickupedCosts(true);
  // The course stays at 400, the first map is halved from 200 to 100 and the second is charged in
  // full, 700 together. The time is not discounted.
  EXPECT_EQ(costs.money, 400 + 100 + 200);
  EXPECT_EQ(costs.time, 50 + 30 + 30);
  EXPECT_EQ(costs.discountIndex, 1);
  // With false the discount is left out of the sum although the game still offers it: 400 + 200 +
  // 200.
  EXPECT_EQ(plan->CalcPickupedCosts(false).money, 800);
  // An index of -1 means that no pick is discounted. The index is 0-based, unlike the pick
  // numbers.
  EXPECT_EQ(plan->CalcPickupedCosts(false).discountIndex, -1);

  MultiPickupPlan courses(control);
  CourseListItem other = Course(3);
  courses.Pickup(course, 30);
  courses.Pickup(other, 30);
  // A plan of courses alone gets no discount even when asked for one: 400 for course 2 and 600 for
  // course 3.
  EXPECT_EQ(courses.CalcPickupedCosts(true).money, 1000);
  EXPECT_EQ(courses.CalcPickupedCosts(true).discountIndex, -1);
}

TEST_F(MultiPickupPlanTest, ThePlanStartsFromItsFirstPickWithTheDiscountMarked) {
  CourseListItem course = Course(4);
  MultiMapListItem map = CaveMap();
  plan->Pickup(course, 30);
  plan->Pickup(map, 30);
  const auto now = eng::sys::DateTime(2026, 12, 1, 10, 0, 0, eng::sys::DateTimeKind::Utc);
  // The second argument is the 0-based plan index of the discounted pick, as in discountIndex;
  // here it marks the map and leaves the course unmarked.
  const auto dests = plan->MakeDestinations(now, 1);
  ASSERT_EQ(dests.size(), 2u);
  EXPECT_EQ(dests[0]->status, ADVData::DestStatus::Going);
  EXPECT_EQ(dests[0]->startTime, now);
  EXPECT_EQ(dests[0]->advID, static_cast<MasterEnum::ADV>(4));
  EXPECT_EQ(dests[0]->takeTime, 30);
  EXPECT_FALSE(dests[0]->mapDiscountApplied);
  // Only the first destination starts with the plan; the later one waits for its turn.
  EXPECT_EQ(dests[1]->status, ADVData::DestStatus::WaitStart);
  EXPECT_EQ(dests[1]->mapUID, map.mapItem().data().UID);
  ASSERT_NE(dests[1]->mapDataCopy, nullptr);
  // The destination owns a copy of the map under the same UID, so it does not depend on the
  // entry's map object staying unchanged.
  EXPECT_NE(dests[1]->mapDataCopy.get(), &map.mapItem().data());
  EXPECT_EQ(dests[1]->takeTime, 30);
  EXPECT_TRUE(dests[1]->mapDiscountApplied);
}

}  // namespace
