// The adventure scene frame by frame: the displayed time, taps and their refusal, the automatic tap,
// the sync on regained focus, the time advance and its routing, items, the advance and cancel
// questions and the destination list.
#include <gtest/gtest.h>

#include <cmath>

#include "ADVFixture.h"
#include "adventure/SampleBalloon.h"
#include "adventure/view/ADVBalloonCtrl.h"
#include "adventure/view/UIADV_Destination.h"
#include "app/FooterUICtrl.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sys/Format.h"
#include "engine/test/TestInput.h"
#include "foundation/LTX.h"
#include "foundation/VarietyParam.h"
#include "savedata/Inventory.h"
#include "savedata/RecordData.h"
#include "services/LocalNotification.h"
#include "ui/DialogWindow.h"

namespace {

using ADV::ADVCtrl;
using sample::Balloon;
constexpr eng::Vector2 kOpenSky{960.f, 640.f};  // no UI element there

class ADVSceneTest : public ADVFixture {
 protected:
  // Looks through inactive texts too and prefers the one named MessageText. Without such an object
  // the first text found is returned, and an empty string if the dialog has none.
  std::string DialogMessage() {
    auto* text = DialogWindow::instance()->gameObject()->GetComponentInChildren<eng::Text>(true);
    for (auto* t : DialogWindow::instance()->gameObject()->GetComponentsInChildren<eng::Text>(true))
      if (t->gameObject()->name() == "MessageText") text = t;
    return text ? text->text() : "";
  }
};

TEST_F(ADVSceneTest, TheSceneShowsTheDestinationsClockAndTapsTakeSecondsOff) {
  // The adventure has to be started before the scene is entered, since the scene's controller
  // shows the destination that is current in the saved game.
  StartAdventure({10});
  ADVCtrl* ctrl = EnterADV();
  ASSERT_NE(ctrl, nullptr);
  EXPECT_EQ(LayoutMisses(), 0);
  EXPECT_EQ(ctrl->uiCtrl()->currentLayer()->layerName(), "Default");
  // Entering steps frames without moving the game clock, so the full ten minutes are still
  // displayed.
  EXPECT_EQ(TextAt(std::string(kWin) + "TimeGuage/RemainTime"), "10:00");
  EXPECT_EQ(TextAt(std::string(kWin) + "TimeGuage/StartTime"), "10:00");
  EXPECT_EQ(TextAt("ADV/UIRoot/Default/info_win/Text"), "Heading for " + Dest(0).GetADVName());
  // Run moves the clock along with the frames, unlike Step. The tests use it wherever displayed
  // time has to pass.
  Run(2.0);
  EXPECT_EQ(TextAt(std::string(kWin) + "TimeGuage/RemainTime"), "9:58");

  eng::test::Tap(kOpenSky);
  // A tap does not touch the clock: it adds one second to the destination's own record, which is
  // counted on top of the time passed.
  EXPECT_FLOAT_EQ(Dest(0).extraElapsedSec, 1.f);
  EXPECT_EQ(game->recordData->advTapNum, 1);
  // 600 seconds less 2 on the clock and 1 for the tap.
  EXPECT_FLOAT_EQ(ctrl->remainSeconds(), 597.f);
  bool shown = false;
  // The floating texts are kept in a list and switched on when needed, so the test accepts any
  // active one with the right text.
  for (const auto& font : ctrl->moveFonts()) shown |= font._go->activeSelf() && font._text->text() == "-1sec";
  EXPECT_TRUE(shown);
  // Over a UI element the tap is dropped.
  ASSERT_TRUE(eng::test::TapOn("ADV/UIRoot/Default/win"));
  EXPECT_FLOAT_EQ(Dest(0).extraElapsedSec, 1.f);
  // Far above the rate limit, once the last three seconds' rate passes 15, further taps are dropped.
  int accepted = 0;
  // The 300 frames are five seconds. They are stepped without the game clock, so only taps can
  // change the record, and even 150 accepted taps would not use up the ten minutes.
  for (int i = 0; i < 150; ++i) {  // thirty taps a second: a press in one frame, the release in the next
    const float before = Dest(0).extraElapsedSec;
    eng::InputQueue::TouchBegan(0, kOpenSky);
    Step();
    eng::InputQueue::TouchEnded(0, kOpenSky);
    Step();
    accepted += Dest(0).extraElapsedSec > before ? 1 : 0;
  }
  EXPECT_GT(accepted, 0) << ctrl->tapPerSecond();
  // Some taps must pass and a good part must be dropped: without a limit all 150 would count.
  EXPECT_LT(accepted, 120);
  // One tap per second of tolerance above the limit, because an accepted tap can itself lift the
  // measured rate over it.
  EXPECT_LE(ctrl->tapPerSecond(), ADVCtrl::TPSUpperLimit + 1.f);
}

TEST_F(ADVSceneTest, TheAutoTapTapsOnlyWhileAFingerRests) {
  StartAdventure({30});
  // The auto tap is active before the scene opens, so its info line has to be there from the
  // start.
  game->advAutoTapExpireDate(GameClock::Now().AddMinutes(30));
  ADVCtrl* ctrl = EnterADV();
  ASSERT_NE(ctrl, nullptr);
  EXPECT_TRUE(Find("ADV/UIRoot/Default/Info")->activeSelf());
  Run(2.0);
  // An active auto tap alone does nothing; the two seconds without a finger are the counter-check
  // to the next two.
  EXPECT_FLOAT_EQ(Dest(0).extraElapsedSec, 0.f);
  eng::InputQueue::TouchBegan(0, kOpenSky);
  Run(2.0);
  eng::InputQueue::TouchEnded(0, kOpenSky);
  Step(2);
  const float perSecond = static_cast<float>(VarietyParam::instance().ADVAutoTapTapPerSec);
  // Holding for two seconds gives two seconds' worth of taps at one second each. One tap may be
  // missing or extra depending on where the frames fall.
  EXPECT_NEAR(Dest(0).extraElapsedSec, 2.f * perSecond, 1.f);
  EXPECT_EQ(TextAt("ADV/UIRoot/Default/Info/Text"), ADV::ADVItemRule::AutoTapRemainText());
  // Four seconds have run, which leaves about 0:29:56. The last digit is left open so that the
  // check does not depend on a single frame.
  EXPECT_EQ(TextAt("ADV/UIRoot/Default/Info/Text").rfind("Auto tap 0:29:5", 0), 0u);
}

TEST_F(ADVSceneTest, RegainedFocusSyncsTheClockThatRanMeanwhile) {
  StartAdventure({30});
  ADVCtrl* ctrl = EnterADV();
  ASSERT_NE(ctrl, nullptr);
  // Removes what was scheduled up to now, so the one notification counted below must come from the
  // loss of focus.
  LocalNotification::instance().CancelAll();
  eng::InputQueue::Focus(false);
  Step();
  ASSERT_EQ(LocalNotification::instance().scheduled().size(), 1u);  // rescheduled on losing focus
  // The clock jumps without a single frame, as it does while the app is in the background. The
  // scene has to take the ten minutes from the clock and cannot add them up from frames.
  wallClock->Advance(eng::sys::TimeSpan::FromMinutes(10));
  eng::InputQueue::Focus(true);
  Step(2);
  EXPECT_EQ(TextAt(std::string(kWin) + "TimeGuage/RemainTime"), "20:00");
  // One change of focus must be handled exactly once, not again in the second frame.
  EXPECT_EQ(log().Count("HandleApplicationFocusChanged(True)"), 1);
}

// The open question and the end of the time compete here. The time wins: the dialog closes
// unanswered and the advance starts in the same frame.
TEST_F(ADVSceneTest, TimeUpWhileAwayClosesTheDialogAndAdvancesAcrossBlankToTheNextDestination) {
  StartAdventure({10, 10});
  ADVCtrl* ctrl = EnterADV();
  ASSERT_NE(ctrl, nullptr);
  ASSERT_TRUE(eng::test::TapOn(std::string(kWin) + "AdvanceButton"));
  Step(2);
  ASSERT_TRUE(DialogWindow::isOpen());
  // One minute past the end of the first destination, which leaves the second well short of its
  // own end.
  wallClock->Advance(eng::sys::TimeSpan::FromMinutes(11));
  Step();
  EXPECT_FALSE(DialogWindow::isOpen());
  EXPECT_TRUE(ctrl->nowTimeAdvanceSequence());
  EXPECT_EQ(log().Count("StartTimeAdvance"), 1);
  // The closed question leaves no answer: the advance runs once and the record is not pushed on again.
  const float extra = Dest(0).extraElapsedSec;
  // The adventure scene follows itself, with the blank scene in between so that it is built anew.
  // The old ctrl must not be used from here on, which is why the later checks fetch the current
  // controller again.
  ASSERT_TRUE(StepUntil([] { return SceneSystem::GetCurrentSceneName() == SceneName::Blank; }, 600));
  ASSERT_TRUE(StepUntil([] { return SceneSystem::GetCurrent<ADVCtrl>() != nullptr; }, 600));
  EXPECT_EQ(Dest(0).status, ADVData::DestStatus::Finish);
  EXPECT_FLOAT_EQ(Dest(0).extraElapsedSec, extra);
  // The new controller picks up the second destination. It starts no advance of its own, so the
  // count stays at 1.
  EXPECT_EQ(SceneSystem::GetCurrent<ADVCtrl>()->destData(), game->advData->destinations[1]);
  EXPECT_EQ(log().Count("StartTimeAdvance"), 1);
}

TEST_F(ADVSceneTest, TheAdvanceButtonFinishesTheLastDestinationAndGoesToTheWorldMap) {
  StartAdventure({10});
  ADVCtrl* ctrl = EnterADV();
  ASSERT_NE(ctrl, nullptr);
  ASSERT_TRUE(eng::test::TapOn(std::string(kWin) + "AdvanceButton"));
  Step(2);
  // No must leave everything as it was. The second that follows would bring out an advance that
  // starts late.
  Answer(false);
  Run(1.0);
  EXPECT_FALSE(ctrl->nowTimeAdvanceSequence());
  EXPECT_FLOAT_EQ(Dest(0).extraElapsedSec, 0.f);
  ASSERT_TRUE(eng::test::TapOn(std::string(kWin) + "AdvanceButton"));
  Step(2);
  Answer(true);
  EXPECT_TRUE(ctrl->nowTimeAdvanceSequence());
  // Yes pushes the record to its end at once, before the scene has left.
  EXPECT_TRUE(Dest(0).IsTimeExpired());
  EXPECT_TRUE(StepUntil(AtWorldMap, 900));
  // Leaving the scene does not close the adventure: it stays under way with all destinations
  // finished until its results are applied.
  EXPECT_TRUE(game->advData->IsGoingAndFinished());
}

TEST_F(ADVSceneTest, TheCancelIsRefusedInTheTutorialAndOtherwiseEndsAtTheWorldMap) {
  StartAdventure({10, 10});
  ADVCtrl* ctrl = EnterADV();
  ASSERT_NE(ctrl, nullptr);
  // This has to come after entering, because EnterADV itself sets the story to DoneTutorial.
  game->storyProgress = StoryProgress::PlayAdv;
  ASSERT_TRUE(eng::test::TapOn(std::string(kWin) + "CancelButton"));
  Step(2);
  EXPECT_EQ(DialogMessage(), LTX::ADV_CancelInTutorial());
  // Even a yes must not cancel here: in the tutorial the dialog only informs.
  Answer(true);
  EXPECT_FALSE(game->advData->cancel);
  game->storyProgress = StoryProgress::DoneTutorial;
  eng::test::PressBack();  // the back key asks the same question
  Step(2);
  EXPECT_EQ(DialogMessage(), LTX::ADV_CancelConfirm());
  Answer(true);
  EXPECT_TRUE(ctrl->cancelADV());
  EXPECT_TRUE(game->advData->cancel);
  // Notifications for a cancelled adventure would announce arrivals that no longer happen, so the
  // cancel has to remove them.
  EXPECT_TRUE(LocalNotification::instance().scheduled().empty());
  EXPECT_TRUE(StepUntil(AtWorldMap, 900));
}

TEST_F(ADVSceneTest, ItemsAreUsedOnceFromTheWindowAndTheBackKeyClosesOnlyTheWindow) {
  StartAdventure({10});
  // Two pieces are given so that the refused second use is visible: one is left, and a repeated
  // use would bring it to 0.
  game->inventory->AddItem(MasterEnum::Item::Item_0091, 2);
  game->inventory->AddItem(MasterEnum::Item::Item_0131, 1);
  ADVCtrl* ctrl = EnterADV();
  ASSERT_NE(ctrl, nullptr);
  ASSERT_TRUE(eng::test::TapOn(std::string(kWin) + "ItemButton"));
  Step(2);
  EXPECT_EQ(TextAt("ADV/UIRoot/Default/ItemWin/Item2/Text"), "x2");
  // Items the player does not own keep their place in the window with a count of 0.
  EXPECT_EQ(TextAt("ADV/UIRoot/Default/ItemWin/Item0/Text"), "x0");
  ASSERT_TRUE(eng::test::TapOn("ADV/UIRoot/Default/ItemWin/Item2"));
  Step(2);
  EXPECT_TRUE(Dest(0).itemUseFastSpendner);
  EXPECT_EQ(TextAt("ADV/UIRoot/Default/ItemWin/Item2/Text"), "x1");
  EXPECT_TRUE(Find("ADV/UIRoot/Default/ItemWin/Item2/UsedMark")->activeSelf());
  ASSERT_TRUE(eng::test::TapOn("ADV/UIRoot/Default/ItemWin/Item2"));  // in use: refused
  Step(2);
  EXPECT_EQ(TextAt("ADV/UIRoot/Default/ItemWin/Item2/Text"), "x1");
  EXPECT_EQ(TextAt("ADV/UIRoot/Default/ItemStatusInfo"), "Fast time +2\n");
  // The auto tap asks first; then both auto-tap entries are in use and the countdown shows.
  ASSERT_TRUE(eng::test::TapOn("ADV/UIRoot/Default/ItemWin/Item3"));
  Step(2);
  Answer(true);
  EXPECT_TRUE(game->enabledADVAutoTap());
  // The used mark appears on Item4 although Item3 was tapped: both entries read the same running
  // auto tap, so neither can be used on top of the other.
  EXPECT_TRUE(Find("ADV/UIRoot/Default/ItemWin/Item4/UsedMark")->activeSelf());
  Run(1.0);
  // One second after the start the countdown is in the minute below the full duration, at 59
  // seconds. A duration of 60 minutes would read 0:59:59.
  const int32_t minutes = VarietyParam::instance().ADVAutoTap1DurationMinutes - 1;
  EXPECT_EQ(TextAt("ADV/UIRoot/Default/Info/Text"),
            eng::sys::Format("Auto tap {0}:{1:D2}:59", minutes / 60, minutes % 60));
  // With the fast spender the display drops by three seconds a second.
  const float before = ctrl->remainSeconds();
  Run(1.0);
  // One second comes from the clock and two from the item. The auto tap adds nothing, as no finger
  // is down.
  EXPECT_FLOAT_EQ(before - ctrl->remainSeconds(), 3.f);
  eng::test::PressBack();
  Step(2);
  // On the open item window the back key is used up by closing it; without the window it would ask
  // the cancel question.
  EXPECT_FALSE(DefaultLayer()->itemWinShown());
  EXPECT_FALSE(DialogWindow::isOpen());
}

TEST_F(ADVSceneTest, TheDestinationListMarksDoneAndCurrentAndShowsTheCurrentsDetails) {
  StartAdventure({10, 10, 10});
  // The time passes before the scene is entered, so entering has to settle the first destination
  // and open on the second.
  wallClock->Advance(eng::sys::TimeSpan::FromMinutes(12));
  ADVCtrl* ctrl = EnterADV();
  ASSERT_NE(ctrl, nullptr);
  ASSERT_EQ(ctrl->destData(), game->advData->destinations[1]);
  ASSERT_TRUE(eng::test::TapOn("ADV/UIRoot/Default/StatusButton"));
  ASSERT_TRUE(StepUntil([&] { return ctrl->uiCtrl()->currentLayer()->layerName() == "Destination"; }));
  Step(3);
  const std::string items = "ADV/UIRoot/Destination/Win/Items/";
  // Twelve minutes into three times ten: row 0 is done, row 1 is current and row 2 is still to
  // come and carries neither mark.
  struct Case {
    int row;
    bool done, now;
  } cases[] = {{0, true, false}, {1, false, true}, {2, false, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(Find(items + "Item" + std::to_string(c.row) + "/DoneMark")->activeSelf(), c.done) << c.row;
    EXPECT_EQ(Find(items + "Item" + std::to_string(c.row) + "/NowMark")->activeSelf(), c.now) << c.row;
  }
  // The list has more rows than this adventure has destinations, and a row without one is hidden.
  EXPECT_FALSE(Find(items + "Item3")->activeSelf());
  auto* layer = dynamic_cast<ADV::UIADV_Destination*>(ctrl->uiCtrl()->currentLayer());
  // The current destination is selected without a tap, so the details below belong to row 1.
  EXPECT_EQ(layer->selectedItem(), 1);
  EXPECT_TRUE(Find("ADV/UIRoot/Destination/Win/BG/Status")->activeSelf());
  EXPECT_FALSE(Find("ADV/UIRoot/Destination/Win/BG/Cave")->activeSelf());
  EXPECT_EQ(TextAt("ADV/UIRoot/Destination/Win/Title/Text"), LTX::ADV_DestWin_CourseDetailTitle());
  EXPECT_NE(NavigatorText().find(Dest(1).GetADVName()), std::string::npos);
  Step(60);  // the floating texts fade out behind the list too
  for (const auto& font : ctrl->moveFonts()) EXPECT_FALSE(font._go->activeSelf());
  eng::test::PressBack();
  // Here the back key leads back to the default layer and does not ask to cancel the adventure.
  EXPECT_TRUE(StepUntil([&] { return ctrl->uiCtrl()->currentLayer()->layerName() == "Default"; }));
}

TEST_F(ADVSceneTest, FourDueBalloonsShowThreeTheRareOfferCanBeDeclinedAndTheRestPayAtTheAdvance) {
  // Minute 0 makes all four due at once, one more than the scene shows at a time.
  StartAdventure({10}, {Balloon(0, 100), Balloon(0, 100), Balloon(0, 100), Balloon(0, 500, true)});
  ADVCtrl* ctrl = EnterADV();
  ASSERT_NE(ctrl, nullptr);
  Run(1.1);  // the first displayed second
  EXPECT_EQ(ctrl->balloonCount(), 3);
  EXPECT_EQ(ctrl->balloonsRoot()->childCount(), 3);
  // The first in the list gives way and is marked as skipped, which later excludes it from the
  // pay-out. The rare one at index 3 gets a place.
  EXPECT_TRUE(Dest(0)._balloons[0]->skip);
  EXPECT_EQ(game->recordData->appearRareBalloonNum, 1);
  ADV::ADVBalloonCtrl* rare = nullptr;
  for (int i = 0; i < ctrl->balloonsRoot()->childCount(); ++i) {
    auto* b = ctrl->balloonsRoot()->GetChild(i)->gameObject()->GetComponent<ADV::ADVBalloonCtrl>();
    // A balloon object knows its place in the destination's list, so the rare one is found by its
    // data index and not by its order under the root.
    if (b->balloonDataIndex() == 3) rare = b;
  }
  ASSERT_NE(rare, nullptr);
  Run(2.0);
  const auto tapRare = [&] {
    // The balloon keeps moving, so its screen position is worked out anew for each tap.
    const eng::Vector3 at = eng::Camera::main()->WorldToScreenPoint(rare->tapTarget()->position());
    eng::test::Tap({at.x, at.y});
    Step(2);
  };
  const int64_t money = game->GetMoney();
  tapRare();
  ASSERT_TRUE(DialogWindow::isOpen());
  Answer(false);  // declined: it floats on and can be tapped again
  EXPECT_FALSE(Dest(0)._balloons[3]->broken);
  EXPECT_NE(rare->status(), ADV::ADVBalloonCtrl::Status::Bomb);
  // While this flag is set a balloon is being handled. A no has to clear it again along with
  // leaving the balloon whole.
  EXPECT_FALSE(ctrl->nowBombingBalloon);
  tapRare();
  Answer(true);  // the reward flow pays after its advert stand-in, saves and confirms
  // The money arrives before the confirmation, so the test waits for the balance first and for the
  // dialog second.
  ASSERT_TRUE(StepUntil([&] { return game->GetMoney() == money + 500; }, 1200));
  ASSERT_TRUE(StepUntil([] { return DialogWindow::isOpen(); }, 60));
  Answer(true);
  EXPECT_TRUE(Dest(0)._balloons[3]->broken);
  EXPECT_TRUE(StepUntil([&] { return ctrl->balloonCount() == 2; }, 1200));  // it flew away
  // The declined tap is not counted, only the one that broke the balloon.
  EXPECT_EQ(game->recordData->balloonTapNum, 1);
  // The advance pays the two normal balloons after one dialog; the missed one pays nothing.
  ASSERT_TRUE(eng::test::TapOn(std::string(kWin) + "AdvanceButton"));
  Step(2);
  Answer(true);
  ASSERT_TRUE(DialogWindow::isOpen());
  EXPECT_NE(DialogMessage().find("200G"), std::string::npos) << DialogMessage();
  Answer(true);
  // 500 from the rare balloon and 2 * 100 from the normal ones still in the air. The skipped one
  // would have made it 800.
  EXPECT_EQ(game->GetMoney(), money + 700);
  Step(2);
  // One dialog covers both balloons, so none may follow it.
  EXPECT_FALSE(DialogWindow::isOpen());
}

TEST_F(ADVSceneTest, TheRiderAndTheFrontWingStayOnTheFlyingDragon) {
  StartAdventure({10});
  ASSERT_NE(EnterADV(), nullptr);
  const std::string dragon = "ADV/SpriteRoot/Dragon/PosRoot/Sprite";
  eng::GameObject* body = Find(dragon);
  ASSERT_NE(body, nullptr);
  // The parts are placed anew as the flight's pictures change, so a single frame would not show a
  // part that slips off later. The eight samples span 24 frames.
  for (int i = 0; i < 8; ++i) {  // through the flight's frames
    Step(3);
    // The picture is read in each round, since its size sets the bounds for the parts.
    const eng::Sprite* picture = body->GetComponent<eng::SpriteRenderer>()->sprite();
    ASSERT_NE(picture, nullptr);
    const eng::Vector3 scale = body->transform()->lossyScale();
    for (const char* part : {"/RideLocator/Sprite", "/WingLocator/Sprite"}) {
      eng::GameObject* go = Find(dragon + part);
      ASSERT_NE(go, nullptr) << part;
      ASSERT_NE(go->GetComponent<eng::SpriteRenderer>()->sprite(), nullptr) << part;
      // Its centre lies on the dragon's picture.
      const eng::Vector3 at = go->transform()->position() - body->transform()->position();
      // Half the picture's width in world units: 200 pixels at 100 pixels per unit and scale 1
      // allow a distance of less than 1.
      EXPECT_LT(std::fabs(at.x), picture->rect.width / 2.f / picture->pixelsPerUnit * scale.x) << part;
      EXPECT_LT(std::fabs(at.y), picture->rect.height / 2.f / picture->pixelsPerUnit * scale.y) << part;
    }
  }
}

TEST_F(ADVSceneTest, TheFootersAdventureButtonLeadsHereWhileTheAdventureRuns) {
  StartAdventure({10});
  EnterGarden();
  // Calls the button's handler directly, so this covers where the button leads and not whether it
  // can be hit.
  FooterUICtrl::instance()->OnClickAdventureButton();
  EXPECT_TRUE(StepUntil([] { return SceneSystem::GetCurrent<ADVCtrl>() != nullptr; }, 900));
}

TEST_F(ADVSceneTest, ADamagedSavedAdventureShowsAndEndsCleanly) {
  // An unknown course, no duration, balloons with a negative minute and prize, and more balloons than
  // the scene ever shows at once.
  StartAdventure({0}, {Balloon(-5, -100), Balloon(0, 100, true), Balloon(99999, 100), Balloon(0, 100), Balloon(0, 1)});
  // Replaced after the start, so the adventure is set up normally and the scene then meets an id
  // that has no course.
  Dest(0).advID = static_cast<MasterEnum::ADV>(999);
  const int64_t money = game->GetMoney();
  ADVCtrl* ctrl = EnterADV();
  ASSERT_NE(ctrl, nullptr);
  // A duration of 0 is over on arrival, so no balloon gets the chance to appear.
  EXPECT_TRUE(ctrl->nowTimeAdvanceSequence());  // nothing left to run: the advance starts at once
  ASSERT_TRUE(StepUntil([] { return DialogWindow::isOpen(); }, 120));
  Answer(true);  // the pay-out of the balloons never shown: 301, the negative prize paying nothing
  // The amounts are 0 for the negative prize, then 100, 100, 100 and 1. Balloons that were never
  // shown are not skipped ones, so they all count, including the rare one and the one due at
  // minute 99999.
  EXPECT_EQ(game->GetMoney(), money + 301);
  EXPECT_TRUE(StepUntil(AtWorldMap, 900));
}

}  // namespace
