/*
 * Drives the shared windows of the game (message window, toast, item and medal dialogs) and one
 * animation event through the real UI, a few frames at a time. SetUp builds the system object,
 * prepares the master data and loads the common UI, in that order, before a test asks for a
 * window's instance. Dialog tests start coroutines on a Host object and read its counter to learn
 * when the awaited routine has returned. Sounds are judged by the play counts that AudioManager
 * keeps.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/InfoMessageUICtrl.h"
#include "app/ItemGetDialog.h"
#include "app/LuckyAnimationEvent.h"
#include "app/MedalGetDialog.h"
#include "app/NotificationUICtrl.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/test/TestInput.h"
#include "engine/ui/Text.h"
#include "foundation/MasterEnum/Item.h"
#include "foundation/MasterEnum/Medal.h"
#include "masterdata/Item.h"
#include "masterdata/MasterDataExtension.h"
#include "ui/UiTestFixture.h"

namespace {

using SE = MasterEnum::SoundEffect;
using WT = InfoMessageWindowType;

class Host : public eng::Behaviour {
 public:
  // The counter rises only after the awaited dialog routine returns, so `ended` separates a dialog
  // still waiting from one that is over.
  eng::Routine CoItem(const MasterData::Item* item, int32_t num) {
    co_await ItemGetDialog::CoOpen(item, num);
    ++ended;
  }
  eng::Routine CoMedal(MasterEnum::Medal medal) {
    co_await MedalGetDialog::CoOpen(medal);
    ++ended;
  }
  int ended = 0;
};

class SharedWindowsTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    MakeSystem();
    MasterData::MasterDataExtension::Preprocess();
    LoadCommonUI();
    ASSERT_EQ(LayoutMisses(), 0);
    info = InfoMessageUICtrl::instance();
    // A fatal failure in SetUp makes googletest skip the test body, so no test runs with a null
    // `info` or without `host`.
    ASSERT_NE(info, nullptr);
    host = eng::GameObject::Create("host")->AddComponent<Host>();
  }
  // The count is a running total. A test that may follow earlier plays reads it first and compares
  // the difference.
  int Plays(SE id) const { return AudioManager::instance()->sePlayCount(id); }
  static const MasterData::Item* Item(int32_t id) {
    return MasterData::Item::Select(static_cast<MasterEnum::Item>(id));
  }
  InfoMessageUICtrl* info = nullptr;
  Host* host = nullptr;
};

TEST_F(SharedWindowsTest, TypingPlaysASoundPerCharacterButTheTwoStops) {
  const int before = Plays(SE::Text);
  // The text has seven characters. The two stops 。 and 、 are silent, which leaves five sounds, so
  // even the space and the line break count.
  info->Display(WT::Default, "あ。い、 \nz", MasterEnum::Person::None);
  EXPECT_FALSE(info->IsCompletelyDisplayed());
  ASSERT_TRUE(StepUntil([&] { return info->IsCompletelyDisplayed(); }, 60));
  EXPECT_EQ(Plays(SE::Text) - before, 5);  // あ い space line-break z
  // Once typing ends the limit is -1 instead of staying at the seven characters typed.
  EXPECT_EQ(info->currentWindow()->text()->maxVisibleCharacters, -1);
  EXPECT_TRUE(info->currentWindow()->isShown());
  EXPECT_FALSE(info->window(WT::Story)->isShown());
}

TEST_F(SharedWindowsTest, TheNextButtonSkipsAndTheSameTextCompletesAtOnceWhileTheStoryRetypes) {
  // At 200 characters the line is still typing after three frames, so the tap below has something
  // to interrupt.
  const std::string line(200, 'a');
  info->Display(WT::Default, line, MasterEnum::Person::None);
  Step(3);
  ASSERT_FALSE(info->IsCompletelyDisplayed());
  ASSERT_TRUE(eng::test::TapOn("InfoMessage/UIRoot/Canvas/Default/NextButton"));
  // Three frames are too few to type the rest, so completing within them proves the skip.
  ASSERT_TRUE(StepUntil([&] { return info->IsCompletelyDisplayed(); }, 3));
  // A display of the shown text completes at once, without typing.
  const int before = Plays(SE::Text);
  info->Display(WT::Default, line, MasterEnum::Person::None);
  Step(2);
  EXPECT_TRUE(info->IsCompletelyDisplayed());
  EXPECT_EQ(Plays(SE::Text), before);

  info->Display(WT::Story, "abc", MasterEnum::Person::None);
  ASSERT_TRUE(StepUntil([&] { return info->IsCompletelyDisplayed(); }, 60));
  // Displaying in the story window also hides the default one; a single window type shows at a
  // time.
  EXPECT_FALSE(info->window(WT::Default)->isShown());
  EXPECT_TRUE(Find("InfoMessage/UIRoot/Canvas/Story/NextButton")->activeSelf());
  EXPECT_FALSE(Find("InfoMessage/UIRoot/Canvas/Story/InvisButton")->activeSelf());
  const int storyBefore = Plays(SE::Text);
  // Unlike the default window, the story window types the same text again: its next button goes
  // away until typing ends, and "abc" gives three more sounds.
  info->Display(WT::Story, "abc", MasterEnum::Person::None);
  Step(2);
  EXPECT_FALSE(info->IsCompletelyDisplayed());
  EXPECT_FALSE(Find("InfoMessage/UIRoot/Canvas/Story/NextButton")->activeSelf());
  ASSERT_TRUE(StepUntil([&] { return info->IsCompletelyDisplayed(); }, 60));
  EXPECT_EQ(Plays(SE::Text) - storyBefore, 3);
}

TEST_F(SharedWindowsTest, AStoryLineWithoutASpeakerHidesFaceAndNameAndTheNextLineSetsThemUpAgain) {
  // The cast reaches nameShown() and name(), which are read through the story window's own type;
  // it is unchecked, so the type passed to window() must be Story.
  auto* story = static_cast<InfoMessageUICtrl::StoryWindow*>(info->window(WT::Story));
  eng::GameObject* face = Find("InfoMessage/UIRoot/Canvas/Story/Face");
  info->Display(WT::Story, "Hello", static_cast<MasterEnum::Person>(3));
  Step(2);
  EXPECT_TRUE(face->activeSelf());
  EXPECT_TRUE(story->nameShown());
  EXPECT_EQ(story->name(), "Sunny");
  info->Display(WT::Story, "...", MasterEnum::Person::None);
  Step(2);
  EXPECT_FALSE(face->activeSelf());
  EXPECT_FALSE(story->nameShown());
  info->Display(WT::Story, "Again", static_cast<MasterEnum::Person>(3));
  Step(2);
  EXPECT_TRUE(face->activeSelf());
  EXPECT_TRUE(story->nameShown());
  // An unknown speaker: a face without a picture and no name, never a stop.
  info->Display(WT::Story, "Who?", static_cast<MasterEnum::Person>(999));
  ASSERT_TRUE(StepUntil([&] { return info->IsCompletelyDisplayed(); }, 60));
  EXPECT_FALSE(story->nameShown());
  // Hiding also empties the contents, not just the visibility.
  InfoMessageUICtrl::Hide();
  EXPECT_FALSE(info->window(WT::Story)->isShown());
  EXPECT_TRUE(info->window(WT::Story)->contents().empty());
}

TEST_F(SharedWindowsTest, ASecondToastRestartsFromAboveItsPlace) {
  NotificationUICtrl* toast = NotificationUICtrl::instance();
  ASSERT_NE(toast, nullptr);
  // The toast rests at its start position, which lies above the place where it is read, and slides
  // down to it.
  EXPECT_EQ(toast->position(), toast->startLocalPos());
  EXPECT_GT(toast->startLocalPos().y, toast->endLocalPos().y);
  NotificationUICtrl::AppearGetMap();
  StepSeconds(0.6);
  EXPECT_EQ(toast->position(), toast->endLocalPos());
  EXPECT_EQ(toast->text(), "You received a treasure map!");
  StepSeconds(0.5);
  // This comes 1.1 seconds after the first toast, while that one is still out. Position and text
  // change within the call, before a frame passes.
  NotificationUICtrl::Appear("second");
  EXPECT_EQ(toast->position(), toast->startLocalPos());
  EXPECT_EQ(toast->text(), "second");
  StepSeconds(0.6);
  EXPECT_EQ(toast->position(), toast->endLocalPos());
  // With the 0.6 seconds above, 6.2 seconds have passed since the second toast appeared, enough
  // for it to go back and end.
  StepSeconds(5.6);
  EXPECT_EQ(toast->position(), toast->startLocalPos());
  EXPECT_FALSE(toast->isShowing());
}

TEST_F(SharedWindowsTest, ItemDialogWordsTheCountAndTheBackKeyPressesOk) {
  ItemGetDialog* dialog = ItemGetDialog::instance();
  ASSERT_NE(dialog, nullptr);
  // The coroutine runs up to its first wait inside StartCoroutine, so the message can be checked
  // without a step.
  host->StartCoroutine(host->CoItem(Item(1), 1));
  EXPECT_EQ(dialog->message(), "You got Red Apple!");
  EXPECT_EQ(dialog->numText(), "x1");
  // A second dialog replaces the first at once; both routines wait for it.
  host->StartCoroutine(host->CoItem(Item(2), 3));
  EXPECT_EQ(dialog->message(), "You got 3 × Power Nut!");
  // A contract item gets a heading line and its own jingle, and still shows the count as "x1".
  host->StartCoroutine(host->CoItem(Item(701), 1));
  EXPECT_EQ(dialog->message(), "Contract item: Dragon's Harp\nYou got the Dragon's Harp!");
  EXPECT_EQ(dialog->numText(), "x1");
  EXPECT_EQ(Plays(SE::JingleGetContractItem), 1);
  Step();
  EXPECT_EQ(host->ended, 0);
  // One press closes the single dialog and releases all three waiting routines, hence the count of
  // 3.
  eng::test::PressBack();
  Step(2);
  EXPECT_FALSE(dialog->isShown());
  EXPECT_EQ(host->ended, 3);
}

TEST_F(SharedWindowsTest, MoneyAndRodDialogsLeaveTheBackKeyAndAMissingRowShowsNothing) {
  ItemGetDialog* dialog = ItemGetDialog::instance();
  // Started directly rather than through Host, so this routine never raises `ended`; the 1
  // expected at the end comes from the null item alone.
  host->StartCoroutine(ItemGetDialog::CoOpen(1500, "Bonus"));
  EXPECT_EQ(dialog->message(), "Bonus\nYou got 1,500G!");
  EXPECT_FALSE(dialog->numShown());
  eng::test::PressBack();
  Step();
  EXPECT_TRUE(dialog->isShown());
  ASSERT_TRUE(eng::test::TapOn("ItemGetDialog/UIRoot/Canvas/Win/Button"));
  Step(2);
  EXPECT_FALSE(dialog->isShown());
  // Without an item the routine returns at once: no dialog opens and `ended` rises before a frame
  // passes.
  host->StartCoroutine(host->CoItem(nullptr, 1));
  EXPECT_FALSE(dialog->isShown());
  EXPECT_EQ(host->ended, 1);
}

TEST_F(SharedWindowsTest, MedalDialogClosesOnTheBackKeyAndItsRoutineEndsTheNextFrame) {
  MedalGetDialog* dialog = MedalGetDialog::instance();
  ASSERT_NE(dialog, nullptr);
  host->StartCoroutine(host->CoMedal(static_cast<MasterEnum::Medal>(1)));
  EXPECT_EQ(dialog->message(), "You earned the medal \"Breeder Lv.100\"!");
  EXPECT_EQ(Plays(SE::JingleMedalGet), 1);
  Step();
  // The key closes the dialog within the call, but the waiting routine notices only in the
  // following frame.
  eng::test::PressBack();
  EXPECT_FALSE(dialog->isShown());
  Step();
  EXPECT_EQ(host->ended, 1);
  // An id without a row ends the routine immediately, as a null item does for the item dialog.
  host->StartCoroutine(host->CoMedal(static_cast<MasterEnum::Medal>(9999)));
  EXPECT_FALSE(dialog->isShown());
  EXPECT_EQ(host->ended, 2);
}

TEST_F(SharedWindowsTest, TheLuckyBoxBouncePuffsSmokeWithItsSound) {
  eng::GameObject* box = eng::GameObject::Create("LuckyBox");
  eng::GameObject::Create("smoke", eng::GameObject::Create("box", box->transform())->transform());
  auto* clip = box->AddComponent<eng::ClipAnimation>();
  // The event sits at 0.2 seconds of a half-second clip: at 0.1 it has not fired, and at 0.3 it
  // has fired once.
  clip->clips.push_back({"Bounce", 0.5f, false, {{0.2f, "PlaySmokeEffect"}}});
  box->AddComponent<LuckyAnimationEvent>();
  const int before = Plays(SE::TreasureBoxBounds);
  clip->Play("Bounce");
  StepSeconds(0.1);
  EXPECT_EQ(Plays(SE::TreasureBoxBounds), before);
  StepSeconds(0.2);
  EXPECT_EQ(Plays(SE::TreasureBoxBounds), before + 1);
}

}  // namespace
