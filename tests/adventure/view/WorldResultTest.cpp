// The result screens frame by frame: a finished adventure's results shown and applied in order, the
// turn advance at the end, and a save that after every frame holds a state the game resumes from
// without losing or applying a result twice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldFixture.h"
#include "app/ItemGetDialog.h"
#include "app/MedalGetDialog.h"
#include "battle/view/BattleSceneCtrl.h"
#include "engine/core/GameObject.h"
#include "engine/test/TestInput.h"
#include "savedata/ADVResult.h"
#include "savedata/DragonData.h"
#include "savedata/EventData.h"
#include "ui/DialogWindow.h"

namespace {

class WorldResultTest : public WorldFixture {
 protected:
  // Finished course destinations of these minutes, started long enough ago.
  void FinishedAdventure(std::vector<int32_t> minutes) {
    StartAdventure(minutes);
    int32_t total = 1;
    for (int32_t m : minutes) total += m;
    Dest(0).startTime = GameClock::Now().AddMinutes(-total);
    game->advData->UpdateDestinationsClock();
    GameData::Save();
  }
  static std::string DialogMessage() {
    for (auto* t : DialogWindow::instance()->gameObject()->GetComponentsInChildren<eng::Text>(true))
      if (t->gameObject()->name() == "MessageText") return t->text();
    return {};
  }
  // Presses whatever the results wait for (a tutorial page's, a panel's or window's next button, a dialog's No, a
  // medal's or item window's OK) for up to that many frames, calling `each` after every frame, until the scene changes.
  void ClickThrough(const std::function<void()>& each, int frames = 6000) {
    static const std::vector<std::string> nexts = {
        "InfoMessage/UIRoot/Canvas/Tutorial/NextButton",       "World/UIRoot/Result/Button",
        "GrowUPUIRoot/Canvas/UIStatusGrowUP/NextButton",       "GrowUPUIRoot/Canvas/UIBreederGrowUP/NextButton",
        "GrowUPUIRoot/Canvas/UISpecialGrowUP/NextButton",      "GrowUPUIRoot/Canvas/UIAbilityGrowUP/NextButton",
        "World/UIRoot/ResultDetail/SA/Window/Item/NextButton", "World/UIRoot/ResultDetail/SA/Window/Versus/NextButton",
    };
    for (int f = 0; f < frames && SceneSystem::GetCurrent<World::WorldCtrl>() != nullptr &&
                    !SceneSystem::instance()->nowChangingScene();
         ++f) {
      Step();
      each();
      if (f % 20 != 19) continue;
      if (DialogWindow::isOpen()) {
        // The money present is turned down; every other question (a skill given up) is answered yes.
        if (DialogMessage().find("present") != std::string::npos) {
          DialogWindow::instance()->OnClickNo();
        } else {
          DialogWindow::instance()->OnClickYes();
        }
      } else if (MedalGetDialog::instance()->isShown()) {
        MedalGetDialog::instance()->OnClickOK();
      } else {
        for (const std::string& path : nexts)
          if (Shown(path) && eng::test::TapOn(path)) break;
      }
    }
  }
};

TEST_F(WorldResultTest, ResultsAreAppliedInOrderAndEveryFramesSaveResumesWithoutApplyingTwice) {
  FinishedAdventure({10, 10});
  const int32_t turn = dragon().contractTurn();
  const int32_t adventures = game->recordData->adventureNum;
  ASSERT_NE(EnterWorld(), nullptr);
  EXPECT_EQ(LayoutMisses(), 0);
  EXPECT_EQ(WorldLayer(), World::WorldCtrl::UILayer_Result);
  const auto check = [&] {
    auto saved = Saved();
    ASSERT_NE(saved, nullptr);
    ASSERT_NE(saved->advData, nullptr);
    // Either the adventure is still open with the turn where it was, or it is closed with both turns.
    if (saved->advData->goingOn) {
      EXPECT_EQ(saved->currentDragon->contractTurn(), turn);
      ASSERT_EQ(saved->advData->GetFinishedDestinationNum(), 2);
      // The second result is drawn (and saved) only once the first is applied.
      const auto& second = saved->advData->destinations[1]->result;
      const auto& first = saved->advData->destinations[0]->result;
      if (second != nullptr) {
        EXPECT_TRUE(first != nullptr && first->applied);
      }
    } else {
      EXPECT_EQ(saved->currentDragon->contractTurn(), turn + 2);
      EXPECT_EQ(saved->recordData->adventureNum, adventures + 2);
    }
  };
  ClickThrough(check);
  EXPECT_GT(log().Count("**** ADVResult Destination[1] ****"), 0);
  // The results end with the turn banner on the world map, which saves the closed adventure.
  ASSERT_TRUE(StepUntil(
      [&] {
        check();
        auto saved = Saved();
        return saved != nullptr && !saved->advData->goingOn;
      },
      1200));
  EXPECT_TRUE(StepUntil(
      [] { return !SceneSystem::instance()->nowChangingScene() && WorldLayer() == World::WorldCtrl::UILayer_Default; },
      600));
  EXPECT_FALSE(game->advData->goingOn);
  EXPECT_EQ(dragon().contractTurn(), turn + 2);
}

// Three finished destinations with a rare cave in the middle: the first is applied, the cave's battle is
// fought for real (automatic), and back on the world map the first is skipped, the cave goes on with its
// outcome, the third is drawn and applied, and the turn advances by three once.
TEST_F(WorldResultTest, ACaveInTheMiddleIsFoughtAndTheResultsGoOnAfterTheBattle) {
  FinishedAdventure({10, 10, 10});
  Dest(1).advID = static_cast<MasterEnum::ADV>(23);  // Rare Cave Depths
  game->eventData->advRareDestCaveIDs = std::vector<MasterEnum::ADVRareCave>{static_cast<MasterEnum::ADVRareCave>(101),
                                                                             static_cast<MasterEnum::ADVRareCave>(201),
                                                                             static_cast<MasterEnum::ADVRareCave>(301)};
  game->autoBattle = true;
  const int32_t turn = dragon().contractTurn();
  const int32_t battles = dragon().battleResult->totalBattle;
  GameData::Save();
  ASSERT_NE(EnterWorld(), nullptr);
  ClickThrough([] {});
  ASSERT_TRUE(SceneSystem::instance()->nowChangingScene());
  ASSERT_NE(Dest(0).result, nullptr);
  EXPECT_TRUE(Dest(0).result->applied);
  ASSERT_NE(Dest(1).result, nullptr);
  EXPECT_FALSE(Dest(1).result->applied);
  EXPECT_EQ(Dest(2).result, nullptr);
  EXPECT_EQ(log().Count("CaveEnemy0: 9"), 1);

  // The battle plays itself out and returns to the results.
  ASSERT_TRUE(StepUntil([] { return SceneSystem::GetCurrent<Battle::BattleSceneCtrl>() != nullptr; }, 600));
  ASSERT_TRUE(StepUntil(
      [] {
        return SceneSystem::GetCurrent<World::WorldCtrl>() != nullptr &&
               WorldLayer() == World::WorldCtrl::UILayer_ResultDetail;
      },
      60 * 60 * 10));
  EXPECT_NE(Dest(1).result->caveBattleResult, ADVResult::CaveBattleResult::None);
  EXPECT_EQ(Dest(2).result, nullptr);
  ClickThrough([] {});
  EXPECT_EQ(log().Count("SKIP applying result"), 1);
  EXPECT_EQ(log().Count("SKIP Initialize result"), 1);
  EXPECT_EQ(log().Count("Initialize result") - log().Count("SKIP Initialize result"), 3);
  ASSERT_TRUE(StepUntil(
      [] { return !SceneSystem::instance()->nowChangingScene() && WorldLayer() == World::WorldCtrl::UILayer_Default; },
      1200));
  EXPECT_FALSE(game->advData->goingOn);
  EXPECT_EQ(dragon().contractTurn(), turn + 3);
  EXPECT_EQ(dragon().battleResult->totalBattle, battles + 1);
  // The rare cave was taken: its location closes and its caves are drawn anew when it opens again.
  EXPECT_FALSE(game->eventData->advRareDestCaveIDs.has_value());
}

// "Arrive now" on both destinations while the clock stands still (as in a scripted run): each advance
// finishes its destination, so the world map opens the results rather than ending the adventure unseen.
TEST_F(WorldResultTest, ArrivingNowOnAStandingClockStillLeadsToTheResults) {
  StartAdventure({10, 10});
  GameData::Save();
  ASSERT_NE(EnterADV(), nullptr);
  ASSERT_TRUE(eng::test::TapOn(std::string(kWin) + "AdvanceButton"));
  Step(2);
  Answer(true);
  const auto second = game->advData->destinations[1];
  ASSERT_TRUE(StepUntil(
      [&] {
        auto* ctrl = SceneSystem::GetCurrent<ADV::ADVCtrl>();
        return ctrl && ctrl->destData() == second && !SceneSystem::instance()->nowChangingScene() &&
               *Utility::eventSystemEnableFlags == Utility::EventSystemSetEnableLayer::Everyone;
      },
      900));
  EXPECT_EQ(Dest(0).status, ADVData::DestStatus::Finish);
  Step(3);
  ASSERT_TRUE(eng::test::TapOn(std::string(kWin) + "AdvanceButton"));
  Step(2);
  Answer(true);
  ASSERT_TRUE(StepUntil(
      [] { return SceneSystem::GetCurrent<World::WorldCtrl>() && !SceneSystem::instance()->nowChangingScene(); }, 900));
  EXPECT_EQ(WorldLayer(), World::WorldCtrl::UILayer_Result);
  EXPECT_TRUE(game->advData->goingOn);
  EXPECT_EQ(game->advData->GetFinishedDestinationNum(), 2);
}

}  // namespace
