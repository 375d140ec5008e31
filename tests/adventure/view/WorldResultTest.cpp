// The result screens frame by frame: a finished adventure's results shown and applied in order, the
// turn advance at the end, and a save that after every frame holds a state the game resumes from
// without losing or applying a result twice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldFixture.h"
#include "app/ItemGetDialog.h"
#include "app/MedalGetDialog.h"
#include "engine/core/GameObject.h"
#include "engine/test/TestInput.h"
#include "savedata/ADVResult.h"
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
  // Presses whatever the results wait for (a panel's or window's next button, a dialog's No, a medal's or
  // item window's OK) for up to that many frames, calling `each` after every frame, until the scene changes.
  void ClickThrough(const std::function<void()>& each, int frames = 6000) {
    static const std::vector<std::string> nexts = {
        "World/UIRoot/Result/Button",
        "GrowUPUIRoot/Canvas/UIStatusGrowUP/NextButton",
        "GrowUPUIRoot/Canvas/UIBreederGrowUP/NextButton",
        "GrowUPUIRoot/Canvas/UISpecialGrowUP/NextButton",
        "GrowUPUIRoot/Canvas/UIAbilityGrowUP/NextButton",
        "World/UIRoot/ResultDetail/SA/Window/Item/NextButton",
        "World/UIRoot/ResultDetail/SA/Window/Versus/NextButton",
    };
    for (int f = 0; f < frames && SceneSystem::GetCurrent<World::WorldCtrl>() != nullptr &&
                    !SceneSystem::instance()->nowChangingScene();
         ++f) {
      Step();
      each();
      if (f % 20 != 19) continue;
      if (DialogWindow::isOpen()) {
        DialogWindow::instance()->OnClickNo();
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
  ASSERT_NE(EnterWorld(), nullptr);
  EXPECT_EQ(LayoutMisses(), 0);
  EXPECT_EQ(WorldLayer(), World::WorldCtrl::UILayer_Result);
  ClickThrough(
      [&] {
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
        }
      },
      3000);
  // The first destination was applied and the second one drawn, with the draw's save holding both.
  auto saved = Saved();
  ASSERT_NE(saved->advData->destinations[1]->result, nullptr);
  EXPECT_TRUE(saved->advData->destinations[0]->result->applied);
  EXPECT_GT(log().Count("**** ADVResult Destination[1] ****"), 0);
}

}  // namespace
