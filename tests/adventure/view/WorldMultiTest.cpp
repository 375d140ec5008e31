// The planner frame by frame: the two tabs, picks with their numbers on the rows, the remaining-turns
// limit on the pick button, the totals in the navigator and the start of a plan of several destinations.
#include <gtest/gtest.h>

#include <string>

#include "WorldFixture.h"
#include "adventure/view/UIWorld_Multi.h"
#include "engine/test/TestInput.h"
#include "savedata/DragonData.h"
#include "savedata/Inventory.h"
#include "ui/DialogWindow.h"
#include "ui/UIButton.h"

namespace {

// Opens the planner from the main screen and builds a plan by selecting rows and pressing the pick
// button. The tests check the numbers on the rows and which buttons respond, then what a decided
// plan leaves in the record and in the save file.
class WorldMultiTest : public WorldFixture {
 protected:
  World::UIWorld_Multi* Planner() {
    auto* ctrl = SceneSystem::GetCurrent<World::WorldCtrl>();
    // Casts the current layer, so the result is null until the planner is really in front;
    // OpenPlanner polls on this.
    return ctrl ? dynamic_cast<World::UIWorld_Multi*>(ctrl->uiCtrl()->currentLayer()) : nullptr;
  }
  void OpenPlanner() {
    ASSERT_NE(EnterWorld(), nullptr);
    ASSERT_TRUE(eng::test::TapOn(std::string(kMain) + "Buttons/Multi"));
    ASSERT_TRUE(StepUntil([this] { return Planner() != nullptr; }));
    Step(3);
  }
  static std::string Row(int k) { return std::string(kPlanner) + "Scroll/Content/0/Item" + std::to_string(k); }
  bool Tap(const std::string& path) {
    const bool tapped = eng::test::TapOn(path);
    // The frames run even after a missed tap; the result is returned for the caller to assert.
    Step(2);
    return tapped;
  }
  bool Tappable(const std::string& path) {
    eng::GameObject* go = Find(path);
    auto* button = go ? go->GetComponent<UIButton>() : nullptr;
    return button != nullptr && button->interactable();
  }
  // A row may be picked repeatedly, and each pick is a further destination of the plan.
  void Pick(int row) {
    ASSERT_TRUE(Tap(Row(row)));
    ASSERT_TRUE(Tap(std::string(kPlanner) + "SelectButton"));
  }

  static constexpr const char* kPlanner = "World/UIRoot/Multi/Win/";
};

TEST_F(WorldMultiTest, PicksAreNumberedOnTheirRowsUpToTheRemainingTurns) {
  // Leaves exactly three turns of the contract, the limit the picks below run into.
  dragon().__contractTurn = static_cast<int8_t>(dragon().contractPeriod() - 3);
  OpenPlanner();
  EXPECT_EQ(LayoutMisses(), 0);
  // The opened courses without the tutorial's, in table order; no map is held.
  ASSERT_EQ(Planner()->listItems(World::UIWorld_Multi::TabKind::Basic).size(), 3u);
  // Nothing is picked and no row is selected yet, so neither button may respond.
  EXPECT_FALSE(Tappable(std::string(kPlanner) + "DecideButton"));
  EXPECT_FALSE(Tappable(std::string(kPlanner) + "SelectButton"));

  Pick(0);
  Pick(1);
  Pick(0);
  // The rows were picked in the order 0, 1, 0: the first and third pick belong to row 0, the
  // second to row 1.
  EXPECT_EQ(TextAt(Row(0) + "/Index"), "1 3");
  EXPECT_EQ(TextAt(Row(1) + "/Index"), "2");
  EXPECT_FALSE(Shown(Row(2) + "/Index"));
  // Three turns left: the plan is full.
  EXPECT_FALSE(Tappable(std::string(kPlanner) + "SelectButton"));
  EXPECT_TRUE(Tappable(std::string(kPlanner) + "DecideButton"));
  EXPECT_NE(TextAt("InfoMessage/UIRoot/Canvas/Default/Text").find("3 destinations"), std::string::npos);

  // Cancelling the second course moves the last pick up.
  ASSERT_TRUE(Tap(Row(1)));
  // Cancelling acts on the selected row, which is why row 1 is tapped first.
  ASSERT_TRUE(Tap(std::string(kPlanner) + "CancelButton"));
  EXPECT_EQ(TextAt(Row(0) + "/Index"), "1 2");
  EXPECT_FALSE(Shown(Row(1) + "/Index"));

  ASSERT_TRUE(Tap(std::string(kPlanner) + "Tabs/Tab1"));
  EXPECT_EQ(Planner()->tabKind(), World::UIWorld_Multi::TabKind::Map);
  EXPECT_FALSE(Shown(Row(0)));
  // An empty tab still counts as one page.
  EXPECT_EQ(TextAt(std::string(kPlanner) + "PageIndex"), "1/1");
}

TEST_F(WorldMultiTest, DecidingStartsEveryPickInOrderWithTheTotalFeeAndSaves) {
  game->breederData->skillLevelByID[MasterEnum::BSkillKind::BSkillKind_ADVDest] = 2;
  game->advOpenData->statusOfADVs[static_cast<MasterEnum::ADV>(2)] = ADVOpenData::Status::Open;
  // Adds the difference to what is held, so the balance is exactly 700 whatever the sample game
  // starts with.
  game->AddMoney(700 - static_cast<int32_t>(game->GetMoney()), false);
  OpenPlanner();
  Pick(1);  // Poppy Hills, 400 gold, 50 minutes
  Pick(0);  // Meadow Path, free, 30 minutes
  // 400 + 0 + 400 = 800 gold, 100 more than is held.
  Pick(1);
  // 800 gold: more than is held.
  ASSERT_TRUE(Tap(std::string(kPlanner) + "DecideButton"));
  ASSERT_TRUE(DialogWindow::isOpen());
  Answer(true);
  // The refused plan is kept, so it can be corrected below without picking anew.
  EXPECT_FALSE(game->advData->goingOn);
  ASSERT_TRUE(Tap(Row(1)));
  // Row 1 holds picks 1 and 3, and one cancel removes only the later: the course still comes first
  // when the plan starts.
  ASSERT_TRUE(Tap(std::string(kPlanner) + "CancelButton"));

  ASSERT_TRUE(Tap(std::string(kPlanner) + "DecideButton"));
  // Declining the confirmation starts nothing and keeps the picks for the next try.
  Answer(false);
  EXPECT_FALSE(game->advData->goingOn);
  ASSERT_TRUE(Tap(std::string(kPlanner) + "DecideButton"));
  Answer(true);
  ASSERT_TRUE(game->advData->goingOn);
  ASSERT_EQ(game->advData->destinations.size(), 2u);
  // The destinations follow the order of the picks, not that of the table; the first sets out and
  // the second waits.
  EXPECT_EQ(Dest(0).advID, static_cast<MasterEnum::ADV>(2));
  EXPECT_EQ(Dest(0).status, ADVData::DestStatus::Going);
  EXPECT_EQ(Dest(1).advID, static_cast<MasterEnum::ADV>(1));
  EXPECT_EQ(Dest(1).status, ADVData::DestStatus::WaitStart);
  // The fee of the whole plan is paid at the start: 700 - 400 - 0 = 300.
  EXPECT_EQ(game->GetMoney(), 300);
  auto saved = Saved();
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->advData->destinations.size(), 2u);
  EXPECT_EQ(saved->GetMoney(), 300);
  EXPECT_TRUE(StepUntil([] { return SceneSystem::GetCurrent<ADV::ADVCtrl>() != nullptr; }, 600));
}

}  // namespace
