// The PvP mode, team and lottery-entry screens: the choice leads on, the team is edited through the
// shared dragon picker and kept and saved however the screen closes, the standing shows on the
// navigator, and the lottery's buttons follow the battle points.
#include <string>

#include "PvPFixture.h"
#include "app/InfoMessageUICtrl.h"
#include "app/UIDragonSelect.h"
#include "arena/view/UIAreana_VsDragonSelect.h"
#include "engine/sys/Format.h"
#include "foundation/LTX.h"
#include "foundation/VarietyParam.h"
#include "ui/UIButton.h"

namespace {

using Info = PvPMember::DragonInfo;

// Works the screens through taps on their buttons and compares what the layer holds with the game
// data and the save file. Pick is the one way these tests change a team on screen.
class PvPTeamScreensTest : public PvPFixture {
 protected:
  Areana::UIAreana_VsDragonSelect& team() { return *Layer<Areana::UIAreana_VsDragonSelect>(); }
  // Looks at the interactable flag alone, not at whether the button is visible. The path must
  // exist, since the result of Find is dereferenced unchecked.
  bool Tappable(const std::string& path) {
    auto* button = Find(path)->GetComponent<UIButton>();
    return button != nullptr && button->interactable();
  }
  // Picks, for the team place, the picker's entry at that row.
  void Pick(int place, int row) {
    // The order matters: the tap on the item chooses which place is edited, and ChangeButton then
    // opens the picker for it. Row 0 is the current dragon, and the remembered ones follow.
    TapPath(std::string(kTeam) + "Items/Item" + std::to_string(place));
    TapPath(std::string(kTeam) + "Buttons/ChangeButton");
    ASSERT_TRUE(StepUntil([] { return UIDragonSelect::instance()->isShown(); }));
    Step(20);
    TapPath("UIDragonSelect/Canvas/Mover/Win0/Scroll/Content/0/Item" + std::to_string(row) + "/Button");
    TapPath("UIDragonSelect/Canvas/Mover/NextButton");
    // The choice has reached the team once the picker is gone, so callers can compare
    // selectedDragons right after Pick.
    ASSERT_TRUE(StepUntil([] { return !UIDragonSelect::instance()->isShown(); }));
    Step(20);
  }
  void TapPath(const std::string& path) {
    ASSERT_TRUE(eng::test::TapOn(path)) << path;
    Step(2);
  }
  // Returns the shared entry held by the game data. Team comparisons work on these pointers, so
  // they check that the screen holds the very same entries and not equal copies.
  std::shared_ptr<Info> Member(int race) { return game->pvpMemberData->Get(static_cast<MasterEnum::DragonRace>(race)); }
};

TEST_F(PvPTeamScreensTest, TheModeScreenLeadsOnOnlyWithAChoice) {
  // Makes the arena open on the mode screen instead of its Default layer, which the test reaches
  // at the end by closing.
  Areana::AreanaCtrl::startParam()._backFromPvP = true;
  ASSERT_NE(EnterAreana(), nullptr);
  EXPECT_EQ(LayoutMisses(), 0);
  auto* mode = Layer<Areana::UIAreana_VsModeSelect>();
  ASSERT_NE(mode, nullptr);
  EXPECT_FALSE(Shown(std::string(kMode) + "RankMatchButton/Cursor"));
  // Nothing is chosen yet, so Next must be disabled. The cursor and this button are the two
  // visible signs of the choice.
  EXPECT_FALSE(Tappable("Areana/UIRoot/VsModeSelect/Mover/NextButton"));
  ASSERT_TRUE(eng::test::TapOn(std::string(kMode) + "GachaButton"));
  Step(2);
  EXPECT_TRUE(Shown(std::string(kMode) + "GachaButton/Cursor"));
  EXPECT_EQ(mode->selectType(), Areana::UIAreana_VsModeSelect::SelectType::Gacha);
  Go("Areana/UIRoot/VsModeSelect/Mover/NextButton", "VsGacha");
  Go("Areana/UIRoot/VsGacha/Mover/Panel/CloseButton", "VsModeSelect");
  ASSERT_TRUE(eng::test::TapOn(std::string(kMode) + "QuickMatchButton"));
  Step(2);
  // Choosing the quick match has to take the cursor away from the lottery, as one choice replaces
  // the other.
  EXPECT_FALSE(Shown(std::string(kMode) + "GachaButton/Cursor"));
  Go("Areana/UIRoot/VsModeSelect/Mover/NextButton", "VsDragonSelect");
  EXPECT_TRUE(state().isQuickMatch());
  // The back key must do the same as the team screen's close button and return to the mode screen.
  eng::test::PressBack();
  WaitFor("VsModeSelect");
  Go("Areana/UIRoot/VsModeSelect/Mover/CloseButton", "Default");
}

TEST_F(PvPTeamScreensTest, PicksSwapOrMoveAndAnIncompleteTeamIsSavedOnClose) {
  // Two entries for three places: the screen fills the missing one with null, shows no name there
  // and keeps DecideButton disabled.
  game->pvpMemberData->teamDragonRaceList = {201, 102};
  OpenTeamScreen(true);
  EXPECT_EQ(LayoutMisses(), 0);
  EXPECT_EQ(team().selectedDragons(), (PvP::PvPSystem::Team{Member(201), Member(102), nullptr}));
  EXPECT_EQ(TextAt(std::string(kTeam) + "Items/Item0/Name"), "Member201");
  EXPECT_EQ(TextAt(std::string(kTeam) + "Items/Item2/Name"), "");
  EXPECT_EQ(TextAt(std::string(kTeam) + "Items/Item1/Number"), "No.2");
  EXPECT_FALSE(Tappable(std::string(kTeam) + "Buttons/DecideButton"));
  // Before the first upload the player has no user id.
  EXPECT_EQ(InfoMessageUICtrl::instance()->window(InfoMessageWindowType::Default)->contents(),
            eng::sys::Format(LTX::Areana_PvP_DragonSelect_InfoMessage(), "---", LTX::Common_RankD(), 0, 0, 0));

  // The picker's first page: the current dragon, the remembered 101, then 102 and 201.
  Pick(2, 3);  // 201 into the empty place: a move that empties place 0
  EXPECT_EQ(team().selectedDragons(), (PvP::PvPSystem::Team{nullptr, Member(102), Member(201)}));
  Pick(0, 2);  // 102 likewise
  EXPECT_EQ(team().selectedDragons(), (PvP::PvPSystem::Team{Member(102), nullptr, Member(201)}));
  EXPECT_FALSE(Tappable(std::string(kTeam) + "Buttons/DecideButton"));
  // The tap's outcome is not asserted, because the button is disabled. What counts is that the
  // team screen is still there ten frames later.
  eng::test::TapOn(std::string(kTeam) + "Buttons/DecideButton");
  Step(10);
  EXPECT_EQ(AreanaLayer(), "VsDragonSelect");
  Go("Areana/UIRoot/VsDragonSelect/Mover/CloseButton", "VsModeSelect");
  // The gap is dropped on closing: {102, empty, 201} on screen becomes the list {102, 201}. The
  // same list must be in the file on disk, which shows that closing also saved.
  EXPECT_EQ(game->pvpMemberData->teamDragonRaceList, (std::vector<int32_t>{102, 201}));
  const auto saved = Saved();
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->pvpMemberData->teamDragonRaceList, (std::vector<int32_t>{102, 201}));

  // The next visit starts from the saved team, its gap closed.
  ASSERT_TRUE(eng::test::TapOn(std::string(kMode) + "RankMatchButton"));
  Step(2);
  Go("Areana/UIRoot/VsModeSelect/Mover/NextButton", "VsDragonSelect");
  EXPECT_EQ(team().selectedDragons(), (PvP::PvPSystem::Team{Member(102), Member(201), nullptr}));
  Pick(0, 3);  // 201 from place 1 into place 0: a swap
  // Place 1 held 201 and place 0 held 102, so both places are occupied and the two dragons change
  // places. A dragon is never in two places at once.
  EXPECT_EQ(team().selectedDragons(), (PvP::PvPSystem::Team{Member(201), Member(102), nullptr}));
  Pick(0, 3);  // the dragon already there stays
  EXPECT_EQ(team().selectedDragons(), (PvP::PvPSystem::Team{Member(201), Member(102), nullptr}));
  Pick(2, 0);  // the current dragon fills the team
  ASSERT_NE(team().selectedDragons()[2], nullptr);
  // The current dragon is not looked up by race like the others, so it is recognised by the data
  // its entry points to.
  EXPECT_EQ(team().selectedDragons()[2]->data, game->currentDragon);
  EXPECT_TRUE(Tappable(std::string(kTeam) + "Buttons/DecideButton"));
  eng::test::PressBack();
  WaitFor("VsModeSelect");
  // The current dragon is stored as race 0, so a full team keeps three entries. An empty place
  // would have shortened the list instead.
  EXPECT_EQ(game->pvpMemberData->teamDragonRaceList, (std::vector<int32_t>{201, 102, 0}));
}

// The same DecideButton leads to two screens. The match type chosen on the mode screen decides
// which, so the test walks back there and changes it with the team left as it is.
TEST_F(PvPTeamScreensTest, AFullTeamDecidesIntoTheScreenOfItsMatchType) {
  game->pvpMemberData->teamDragonRaceList = {201, 102, 0};
  // False asks the fixture for a quick match; true, as used in the test above, for a rank match.
  OpenTeamScreen(false);
  Go(std::string(kTeam) + "Buttons/DecideButton", "VsQuickMatch");
  Go(std::string(kQuick) + "Mover0/Panel/CloseButton", "VsDragonSelect");
  Go("Areana/UIRoot/VsDragonSelect/Mover/CloseButton", "VsModeSelect");
  ASSERT_TRUE(eng::test::TapOn(std::string(kMode) + "RankMatchButton"));
  Step(2);
  Go("Areana/UIRoot/VsModeSelect/Mover/NextButton", "VsDragonSelect");
  EXPECT_TRUE(state().isRankMatch());
  Go(std::string(kTeam) + "Buttons/DecideButton", "VsMatching");
}

TEST_F(PvPTeamScreensTest, TheLotteryButtonsFollowTheBattlePoints) {
  const int32_t price = VarietyParam::instance().GachaConsumeBP;
  // Exactly the price of one draw, which is the boundary case: one draw is affordable with nothing
  // left over, while ten would need ten times as much.
  pvp().totalBp = price;
  Areana::AreanaCtrl::startParam()._backFromGacha = true;
  ASSERT_NE(EnterAreana(), nullptr);
  ASSERT_EQ(AreanaLayer(), "VsGacha");
  const std::string panel = "Areana/UIRoot/VsGacha/Mover/Panel/";
  EXPECT_EQ(TextAt(panel + "Image/BPValue"), std::to_string(price));
  EXPECT_EQ(TextAt(panel + "TenPrice"), eng::sys::Format(LTX::Areana_PvP_Gacha_Price(), 10 * price));
  EXPECT_TRUE(Tappable(panel + "OneButton"));
  EXPECT_FALSE(Tappable(panel + "TenButton"));
}

}  // namespace
