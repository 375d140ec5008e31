// The pause dialog over a running battle: only in combat, the battle frozen while it is open, the back
// key as No, the retire confirmation, reopening on the status page, the rods shown.
#include <gtest/gtest.h>

#include "BattleSceneFixture.h"
#include "battle/view/PauseDialogWindow.h"
#include "engine/core/Time.h"
#include "engine/test/TestInput.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "masterdata/Rod.h"
#include "savedata/DragonData.h"
#include "ui/DialogWindow.h"

namespace {

using Battle::PauseDialogWindow;
using WindowType = PauseDialogWindow::WindowType;

class PauseDialogTest : public BattleSceneFixture {
 protected:
  // Opens the dialog through the real button and steps until it is up. A failed ASSERT in here
  // ends only this helper, and the calling test carries on.
  void Pause() {
    ASSERT_TRUE(eng::test::TapOn("Battle/UIRoot/Canvas/BackSprite/Button_Pause"));
    ASSERT_TRUE(StepUntil([] { return PauseDialogWindow::isOpen(); }));
  }
  // Reads the first Text found under the dialog's root, so it is for use while a DialogWindow is
  // open.
  std::string DialogMessage() {
    return Find("DialogWindow/DialogCanvas/Root")->GetComponentInChildren<eng::Text>()->text();
  }
  // Dereferences the current instance, so the pause dialog must exist when this is called.
  PauseDialogWindow& dialog() { return *PauseDialogWindow::instance(); }
};

TEST_F(PauseDialogTest, PauseFreezesTheBattleAndYesGoesOn) {
  StartBattle({});
  Pause();
  EXPECT_EQ(eng::Time::timeScale(), 0.f);
  EXPECT_TRUE(battle().pause());
  EXPECT_FALSE(Find("Battle/SpriteRoot/Chara/Referee")->activeSelf());
  // The count is taken while paused. It must stay the same over two seconds of stepping and must
  // grow again after Yes.
  const int64_t ticks = battle().tickCount();
  StepSeconds(2);
  EXPECT_EQ(battle().tickCount(), ticks);
  // The label joins the word for the player's side and the dragon's name with a slash; a dragon
  // without a name adds nothing after it.
  EXPECT_EQ(Find("PauseDialog/Panel/PlayerNames/Left")->GetComponent<eng::Text>()->text(),
            LTX::Battle_PauseDialogYouName() + " / " + battle().GetDragonCtrl(0).dragonData().name.value_or(""));
  EXPECT_EQ(Find("PauseDialog/Panel/NoButton/Label")->GetComponent<eng::Text>()->text(), LTX::Battle_PauseDialog_No());
  // Both rods, by name.
  EXPECT_EQ(dialog().leftRodWin().label(), MasterData::Rod::Select(MasterEnum::Rod(1))->name().current);
  EXPECT_TRUE(dialog().rightRodWin().isActive());
  EXPECT_EQ(LayoutMisses(), 0);
  // The status page compares the fighters' statuses.
  const auto finals = battle().GetDragonCtrl(1).dragonData().GetStatusValues();
  EXPECT_EQ(Find("PauseDialog/Panel/Win0/Right/Item0/Value")->GetComponent<eng::Text>()->text(),
            std::to_string(finals[0]));

  ASSERT_TRUE(eng::test::TapOn("PauseDialog/Panel/YesButton"));
  Step(2);
  EXPECT_FALSE(PauseDialogWindow::isOpen());
  EXPECT_EQ(PauseDialogWindow::result(), PauseDialogWindow::Result::Yes);
  EXPECT_FALSE(battle().pause());
  EXPECT_TRUE(Find("Battle/SpriteRoot/Chara/Referee")->activeSelf());
  // Compared with the battle's own time scale and not with 1, since closing the dialog must give
  // back the speed the battle runs at.
  EXPECT_EQ(eng::Time::timeScale(), battle().timeScale());
  StepSeconds(1);
  EXPECT_GT(battle().tickCount(), ticks);
}

TEST_F(PauseDialogTest, PauseButtonActsOnlyInCombat) {
  StartBattle({});
  // The round's finish: no pause.
  battle().GetDragonCtrl(1).status().HP(0.f);
  // With its HP at zero the right dragon is beaten, and stepping goes on until the battle has left
  // combat.
  ASSERT_TRUE(StepUntil([this] { return !battle().inCombat(); }));
  // The handler is called directly, so the refusal is tested in the controller whatever state the
  // button on screen is in.
  ctrl->OnClickPauseButton();
  // Two steps give a dialog time to appear if the click had been accepted.
  Step(2);
  EXPECT_FALSE(PauseDialogWindow::isOpen());
  EXPECT_FALSE(battle().pause());
  EXPECT_NE(eng::Time::timeScale(), 0.f);
}

TEST_F(PauseDialogTest, BackKeyIsNoAndAnsweringTheRetireQuestionNoReopensOnTheStatusPage) {
  StartBattle({});
  Pause();
  EXPECT_EQ(dialog().currentWindow(), WindowType::Status);
  // One tap to the left leads from Status to Special, so that the later return to Status shows a
  // reset and not just an unchanged page.
  ASSERT_TRUE(eng::test::TapOn("PauseDialog/Panel/LeftArrow"));
  Step(2);
  EXPECT_EQ(dialog().currentWindow(), WindowType::Special);
  EXPECT_TRUE(dialog().page(WindowType::Special).isActive());
  EXPECT_FALSE(dialog().page(WindowType::Status).isActive());

  eng::test::PressBack();
  ASSERT_TRUE(StepUntil([] { return DialogWindow::isOpen(); }));
  // The result is still readable after the pause dialog has given way to the retire question.
  EXPECT_EQ(PauseDialogWindow::result(), PauseDialogWindow::Result::No);
  EXPECT_EQ(DialogMessage(), LTX::Battle_ConfirmRetire());
  Answer(false);
  ASSERT_TRUE(StepUntil([] { return PauseDialogWindow::isOpen(); }));
  EXPECT_EQ(dialog().currentWindow(), WindowType::Status);
  // The battle has stayed paused through the question and the reopening.
  EXPECT_TRUE(battle().pause());

  // Retire this time: the round is lost at once.
  eng::test::PressBack();
  ASSERT_TRUE(StepUntil([] { return DialogWindow::isOpen(); }));
  Answer(true);
  EXPECT_EQ(battle().roundFinishCause(), Battle::BattleCtrl::RoundFinishCause::Retire);
  EXPECT_EQ(battle().result(), Battle::BattleCtrl::CombatResult::Lose);
  EXPECT_FALSE(battle().pause());
}

TEST_F(PauseDialogTest, InTheTutorialRetiringIsRefusedAndTheBattleGoesOn) {
  StartBattle({});
  // Set before No is tapped, so that the tutorial's refusal comes up in place of the retire
  // question.
  game->storyProgress = StoryProgress::Initial;
  Pause();
  ASSERT_TRUE(eng::test::TapOn("PauseDialog/Panel/NoButton"));
  ASSERT_TRUE(StepUntil([] { return DialogWindow::isOpen(); }));
  EXPECT_EQ(DialogMessage(), LTX::Battle_RefuseRetireInTutorial());
  // The same answer that loses the round elsewhere only dismisses the message here: no finish
  // cause is set and combat goes on.
  Answer(true);
  EXPECT_FALSE(battle().pause());
  EXPECT_EQ(battle().roundFinishCause(), Battle::BattleCtrl::RoundFinishCause::None);
  EXPECT_TRUE(battle().inCombat());
}

TEST_F(PauseDialogTest, ACaveShowsNoRightRodAndNoReferee) {
  StartBattle({.rightRod = 0, .caller = Battle::BattleSceneCaller::ADV, .cave = true});
  Pause();
  EXPECT_TRUE(dialog().leftRodWin().isActive());
  EXPECT_FALSE(dialog().rightRodWin().isActive());
  // A rod's help goes to the navigator window with the rod's cursor on.
  EXPECT_FALSE(Find("Battle/SpriteRoot/Chara/Referee")->activeSelf());
  ASSERT_TRUE(eng::test::TapOn("PauseDialog/Panel/Rod/Left/Base"));
  Step(2);
  EXPECT_TRUE(dialog().leftRodWin().cursorOn());
  // A special's cursor takes the rod's away.
  ASSERT_TRUE(eng::test::TapOn("PauseDialog/Panel/LeftArrow"));
  Step(2);
  // The tap below needs a special in the left dragon's first slot, so its presence is checked
  // first.
  ASSERT_NE(battle().GetDragonCtrl(0).dragonData().specials->GetData(0), nullptr);
  ASSERT_TRUE(eng::test::TapOn("PauseDialog/Panel/Win2/Left/Sp0/Button"));
  Step(2);
  EXPECT_FALSE(dialog().leftRodWin().cursorOn());
}

TEST_F(PauseDialogTest, RetireInAPvPTeamBattleEndsItLostWithDragonsLeft) {
  StartBattle({.left = {1, 2, 3}, .right = {2, 3, 4}, .caller = Battle::BattleSceneCaller::PvP, .team = true});
  Pause();
  ASSERT_TRUE(eng::test::TapOn("PauseDialog/Panel/NoButton"));
  ASSERT_TRUE(StepUntil([] { return DialogWindow::isOpen(); }));
  Answer(true);
  // The wait has a limit of its own, as the whole team battle has to come to its end here and not
  // just the round.
  ASSERT_TRUE(StepUntil([this] { return battle().ended(); }, 3000));
  EXPECT_EQ(battle().result(), Battle::BattleCtrl::CombatResult::Lose);
  EXPECT_EQ(battle().rounds(), 1);
  // Of the three dragons on the left only the one that retired counts as lost, so two remain
  // although the battle is over after one round.
  EXPECT_EQ(battle().leftTeam().GetAliveNum(), 2);
}

TEST_F(PauseDialogTest, ASecondAnswerIsIgnored) {
  StartBattle({});
  Pause();
  // Both answers come without a step between them, so the second reaches the dialog before a frame
  // has passed.
  dialog().OnClickYes();
  dialog().OnClickNo();
  EXPECT_EQ(PauseDialogWindow::result(), PauseDialogWindow::Result::Yes);
  // If No had counted, these steps would bring up the retire question.
  Step(2);
  EXPECT_FALSE(DialogWindow::isOpen());
  EXPECT_FALSE(battle().pause());
}

}  // namespace
