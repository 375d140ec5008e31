// The world map frame by frame: the start routing, the main screen's location icons with their marks
// and the announcements of new locations, and the destination dialog that starts an adventure.
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "adventure/view/UIWorld_DetailDialog.h"
#include "app/MedalGetDialog.h"
#include "engine/test/TestInput.h"
#include "foundation/LTX.h"
#include "masterdata/ADVLocation.h"
#include "savedata/BreederData.h"
#include "savedata/GameDataManager.h"
#include "savedata/MedalData.h"
#include "ui/DialogWindow.h"

namespace {

using Loc = MasterEnum::ADVLocation;
using Status = ADVOpenData::Status;

class WorldSceneTest : public WorldFixture {
 protected:
  // Icon names carry two digits: 7 gives DestIcon_07 and 10 gives DestIcon_10.
  std::string Icon(int id) { return std::string(kMain) + "Map/DestIcon_" + (id < 10 ? "0" : "") + std::to_string(id); }
  // Returns null when the world map is not the current scene or another layer is up, so a test
  // checks the result before using it.
  World::UIWorld_DetailDialog* Dialog() {
    auto* ctrl = SceneSystem::GetCurrent<World::WorldCtrl>();
    return ctrl ? dynamic_cast<World::UIWorld_DetailDialog*>(ctrl->uiCtrl()->currentLayer()) : nullptr;
  }
  // A failed ASSERT in here leaves only this helper and the calling test runs on. That is why the
  // first caller still checks Dialog() for null. The three extra frames come after the layer
  // change and before the test reads or taps the dialog.
  void OpenLocation(int id) {
    ASSERT_TRUE(eng::test::TapOn(Icon(id)));
    ASSERT_TRUE(StepUntil([] { return WorldLayer() == World::WorldCtrl::UILayer_DetailDialog; }));
    Step(3);
  }
};

TEST_F(WorldSceneTest, TheMainScreenShowsOpenedLocationsWithTheirMarks) {
  SetLocation(Loc::Rare3, Status::NewMark);  // shown with its new mark
  SetLocation(Loc::HIT, Status::Open);       // of a later release: hidden
  // Clearing the added values leaves the recommendation to the dragon's own base statuses.
  dragon().addedStatusValues = {};
  ASSERT_NE(EnterWorld(), nullptr);
  EXPECT_EQ(LayoutMisses(), 0);
  EXPECT_EQ(WorldLayer(), "Default");
  for (int id : {1, 2, 6, 9}) EXPECT_TRUE(Shown(Icon(id))) << id;
  for (int id : {3, 4, 5, 7, 8, 10}) EXPECT_FALSE(Shown(Icon(id))) << id;
  EXPECT_TRUE(Shown(Icon(9) + "/NewMark"));
  EXPECT_FALSE(Shown(Icon(1) + "/NewMark"));
  EXPECT_FALSE(Shown(Icon(9) + "/Recommend"));
  EXPECT_EQ(TextAt(Icon(1) + "/Label"), MasterData::ADVLocation::Select(Loc::HP)->name().ToString());
}

// Both icons are already visible while the first window is open, whereas the messages come one at
// a time. Each window has to be answered before the next can appear, so the test alternates
// between waiting and answering.
TEST_F(WorldSceneTest, NewlyOpenedLocationsAppearTogetherThenAnnounceThemselvesInTableOrder) {
  SetLocation(Loc::Rare1, Status::OpenEffect);
  SetLocation(Loc::Rare3, Status::OpenEffect);
  ASSERT_NE(EnterWorld(), nullptr);
  ASSERT_TRUE(StepUntil([] { return DialogWindow::isOpen(); }, 600));
  EXPECT_TRUE(Shown(Icon(7)));
  EXPECT_TRUE(Shown(Icon(9)));
  // The search includes inactive children and returns an empty string when no MessageText exists,
  // which then fails the comparison instead of crashing.
  const auto message = [] {
    for (auto* t : DialogWindow::instance()->gameObject()->GetComponentsInChildren<eng::Text>(true))
      if (t->gameObject()->name() == "MessageText") return t->text();
    return std::string();
  };
  EXPECT_EQ(message(), MasterData::ADVLocation::Select(Loc::Rare1)->appearMsg().ToString());
  Answer(true);
  // A rare location's appearance is counted for the medal, whose window comes first.
  ASSERT_TRUE(StepUntil([] { return MedalGetDialog::instance()->isShown(); }, 600));
  MedalGetDialog::instance()->OnClickOK();
  ASSERT_TRUE(StepUntil([] { return DialogWindow::isOpen(); }, 600));
  EXPECT_EQ(message(), MasterData::ADVLocation::Select(Loc::Rare3)->appearMsg().ToString());
  Answer(true);
  Step(3);
  // Once announced, a location moves from OpenEffect to NewMark, and so do the adventures 19 and
  // 23 that the test checks along with it. Leaving OpenEffect keeps the announcement from being
  // due again.
  EXPECT_EQ(game->advOpenData->statusOfLocations[Loc::Rare1], Status::NewMark);
  EXPECT_EQ(game->advOpenData->statusOfLocations[Loc::Rare3], Status::NewMark);
  EXPECT_EQ(game->advOpenData->statusOfADVs[static_cast<MasterEnum::ADV>(19)], Status::NewMark);
  EXPECT_EQ(game->advOpenData->statusOfADVs[static_cast<MasterEnum::ADV>(23)], Status::NewMark);
  EXPECT_TRUE(Shown(Icon(7) + "/NewMark"));
  EXPECT_EQ(game->medalData->GetAllRareDestAppearNum(), 2);
}

// No time passes between start and cancel, so no destination has finished and the turn must not
// move. The saved copy is read as well, because closing the adventure in memory alone would let it
// come back on the next load.
TEST_F(WorldSceneTest, AnAdventureCancelledBeforeItsFirstEndIsClosedWithoutResults) {
  StartAdventure({10, 10});
  game->advData->Cancel();
  const int32_t turn = dragon().contractTurn();
  ASSERT_NE(EnterWorld(), nullptr);
  EXPECT_EQ(WorldLayer(), "Default");
  EXPECT_FALSE(game->advData->goingOn);
  EXPECT_TRUE(game->advData->destinations.empty());
  EXPECT_EQ(dragon().contractTurn(), turn);
  auto saved = Saved();
  ASSERT_NE(saved, nullptr);
  EXPECT_FALSE(saved->advData->goingOn);
}

// Skill level 2 allows the courses at index 0 and 1 and locks index 2, so index 1 is the last
// choosable one. A lone course is also placed at index 1, which leaves slots 0 and 2 hidden.
TEST_F(WorldSceneTest, TheDialogPlacesTheCoursesAndSelectsTheLastChoosable) {
  game->breederData->skillLevelByID[MasterEnum::BSkillKind::BSkillKind_ADVDest] = 2;
  // Location 7 has to be open before the scene is entered, or its icon could not be tapped further
  // down.
  SetLocation(Loc::Rare1, Status::Open);
  ASSERT_NE(EnterWorld(), nullptr);
  OpenLocation(1);  // three courses, the third needing skill level 3
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_EQ(Dialog()->selectedItem(), 1);
  EXPECT_EQ(TextAt(std::string(kDialog) + "Courses/Course_0/Text_price"), LTX::World_DestDetail_CostFree());
  EXPECT_EQ(TextAt(std::string(kDialog) + "Courses/Course_2/Text_time"), LTX::World_DestDetail_BlvNotEnough());
  EXPECT_EQ(TextAt(std::string(kDialog) + "Courses/Course_1/Text_lv"), "Lv.2");
  EXPECT_EQ(NavigatorText(), MasterData::ADVLocation::Select(Loc::HP)->helpText().ToString());
  ASSERT_TRUE(eng::test::TapOn(std::string(kDialog) + "CloseButton"));
  // The dialog must be fully closed and the main screen back before the next icon is tapped.
  ASSERT_TRUE(StepUntil([] { return WorldLayer() == "Default"; }));
  Step(3);
  OpenLocation(7);  // one course, skill-locked: the middle slot, selected all the same
  EXPECT_EQ(Dialog()->selectedItem(), 1);
  EXPECT_FALSE(Shown(std::string(kDialog) + "Courses/Course_0"));
  EXPECT_TRUE(Shown(std::string(kDialog) + "Courses/Course_1"));
  EXPECT_FALSE(Shown(std::string(kDialog) + "Courses/Course_2"));
}

TEST_F(WorldSceneTest, DecidingACourseStartsAOneDestinationAdventureWithItsFeeAndSaves) {
  game->breederData->skillLevelByID[MasterEnum::BSkillKind::BSkillKind_ADVDest] = 2;
  // AddMoney takes a difference, so the current amount is subtracted to land on exactly 1000. The
  // selected course costs 400, which leaves the 600 checked below.
  game->AddMoney(1000 - static_cast<int32_t>(game->GetMoney()), false);
  ASSERT_NE(EnterWorld(), nullptr);
  OpenLocation(1);
  ASSERT_TRUE(eng::test::TapOn(std::string(kDialog) + "NextButton"));
  Step(2);
  Answer(false);  // No: nothing starts
  EXPECT_FALSE(game->advData->goingOn);
  ASSERT_TRUE(eng::test::TapOn(std::string(kDialog) + "NextButton"));
  Step(2);
  Answer(true);
  ASSERT_TRUE(game->advData->goingOn);
  ASSERT_EQ(game->advData->destinations.size(), 1u);
  // No course is tapped: the dialog preselects the second one at skill level 2, and that is the
  // one that starts.
  EXPECT_EQ(Dest(0).advID, static_cast<MasterEnum::ADV>(2));
  EXPECT_EQ(Dest(0).status, ADVData::DestStatus::Going);
  EXPECT_EQ(Dest(0).takeTime, 50);
  EXPECT_EQ(game->GetMoney(), 600);
  // The save must hold the started adventure together with the paid fee. One without the other
  // would give a free adventure or a lost payment after a restart.
  auto saved = Saved();
  ASSERT_NE(saved, nullptr);
  EXPECT_TRUE(saved->advData->goingOn);
  EXPECT_EQ(saved->GetMoney(), 600);
  EXPECT_TRUE(StepUntil([] { return SceneSystem::GetCurrent<ADV::ADVCtrl>() != nullptr; }, 600));
}

// The balance is brought to exactly 0 while the preselected course costs 400. The first course is
// free, so the refusal depends on the skill level that moves the selection to the second.
TEST_F(WorldSceneTest, WithoutMoneyTheDialogRefusesAndStartsNothing) {
  game->breederData->skillLevelByID[MasterEnum::BSkillKind::BSkillKind_ADVDest] = 2;
  game->AddMoney(-static_cast<int32_t>(game->GetMoney()), false);
  ASSERT_NE(EnterWorld(), nullptr);
  OpenLocation(1);
  ASSERT_TRUE(eng::test::TapOn(std::string(kDialog) + "NextButton"));
  Step(2);
  ASSERT_TRUE(DialogWindow::isOpen());
  // This answers the refusal window, not a question about starting. The detail dialog stays open
  // behind it so another course can be picked.
  Answer(true);
  EXPECT_FALSE(game->advData->goingOn);
  EXPECT_EQ(WorldLayer(), World::WorldCtrl::UILayer_DetailDialog);
}

}  // namespace
