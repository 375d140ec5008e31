// The garden scene with a contracted dragon: the home screen, its menu and the status layer.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "GardenFixture.h"
#include "app/DragonModel.h"
#include "app/FooterUICtrl.h"
#include "app/HeaderUICtrl.h"
#include "app/InfoMessageUICtrl.h"
#include "app/SceneSystem.h"
#include "app/TouchRect.h"
#include "app/UICtrl.h"
#include "app/UILayer.h"
#include "engine/render/Camera.h"
#include "engine/sys/Format.h"
#include "engine/test/TestInput.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/NodePath.h"
#include "engine/ui/Text.h"
#include "foundation/AppConst.h"
#include "foundation/LTX.h"
#include "foundation/MasterEnum/Tutorial.h"
#include "foundation/Utility.h"
#include "foundation/VarietyParam.h"
#include "garden/view/GardenCtrl.h"
#include "garden/view/GardenDragonCtrl.h"
#include "garden/view/GrowUPUIRoot.h"
#include "garden/view/UIGarden_Inventory.h"
#include "garden/view/UIGarden_UseItemAbility.h"
#include "garden/view/UIModule_LearningAbility.h"
#include "masterdata/Ability.h"
#include "masterdata/Event.h"
#include "masterdata/Item.h"
#include "menu/view/UIHeader_Achievement.h"
#include "savedata/ADVData.h"
#include "savedata/EventData.h"
#include "savedata/Inventory.h"
#include "savedata/SystemFlagData.h"
#include "savedata/TimeTreasureBoxData.h"
#include "story/IStoryStage.h"
#include "story/StorySystem.h"
#include "ui/DialogWindow.h"
#include "ui/UIButton.h"

namespace {

using Garden::GardenCtrl;

// Unlike EnterGarden, Enter leaves the story progress and tutorial flags as the test set them, so
// each test chooses the start it wants to see. Layer reads through ctrl, which stays null until
// Enter succeeds or a test assigns the result of EnterGarden.
class GardenSceneTest : public GardenFixture {
 protected:
  void Enter() {
    SceneSystem::instance()->ChangeScene(SceneName::Garden);
    // The scene must be current and input open to Everyone; if the wait fails, ctrl is not set.
    ASSERT_TRUE(StepUntil([] {
      return SceneSystem::GetCurrent<GardenCtrl>() &&
             *Utility::eventSystemEnableFlags == Utility::EventSystemSetEnableLayer::Everyone;
    }));
    ctrl = SceneSystem::GetCurrent<GardenCtrl>();
    Step(5);
  }
  std::string Layer() const {
    UILayer* layer = ctrl->uiCtrl()->currentLayer();
    return layer ? layer->layerName() : "";
  }
  GardenCtrl* ctrl = nullptr;
};

TEST_F(GardenSceneTest, ContractedStartOpensTheHomeScreenWithTheDragonAndBreeders) {
  game->storyProgress = StoryProgress::DoneTutorial;
  Enter();
  EXPECT_EQ(LayoutMisses(), 0);
  EXPECT_EQ(log().Count("[CharaSetup] Not specified person or spaName."), 0);  // empty item places stay empty
  EXPECT_EQ(Layer(), "Default");
  ASSERT_NE(Garden::GardenDragonCtrl::instance(), nullptr);
  EXPECT_TRUE(Garden::GardenDragonCtrl::instance()->dragonModel()->GetVisibility());
  EXPECT_EQ(ctrl->GetCharaPerson(1), MasterEnum::Person::Person_001);
  EXPECT_EQ(ctrl->GetCharaPerson(2), MasterEnum::Person::Person_002);
  EXPECT_EQ(ctrl->GetCharaPerson(3), MasterEnum::Person::Person_004);
  // The dragon stays: black figures at the four lucky places.
  EXPECT_EQ(ctrl->GetCharaPerson(5), MasterEnum::Person::Person_011);
  // Places 5 to 8 are the lucky ones; the first and last of them are checked here.
  EXPECT_EQ(ctrl->GetCharaPerson(8), MasterEnum::Person::Person_011);

  // The garden tutorial page comes first, once.
  NextPage(InfoMessageWindowType::Tutorial);
  // The tap on the page only starts its closing. The status button is tapped once the stage no
  // longer reports a tutorial on screen.
  ASSERT_TRUE(StepUntil([] { return !IStoryStage::slot().current()->showingTutorial(); }, 120));
  EXPECT_TRUE(SystemFlagData::GetTutorialFlag(static_cast<int32_t>(MasterEnum::Tutorial::Tutorial_002)));
  ASSERT_TRUE(eng::test::TapOn("Garden/UIRoot/Default/MoverR/st_button"));
  ASSERT_TRUE(StepUntil([&] { return Layer() == "Status"; }));
  Step(5);
  // A dragon without a name is expected to give an empty label, not a failure.
  EXPECT_EQ(Find("Garden/UIRoot/Status/Mover/Win0/Name/Name")->GetComponent<eng::Text>()->text(),
            dragon().name.value_or(""));
  eng::test::PressBack();
  ASSERT_TRUE(StepUntil([&] { return Layer() == "Default"; }));
}

TEST_F(GardenSceneTest, TheHeadersAwardsButtonOpensItsScreenAndTheBackKeyOrCloseButtonComesBack) {
  SystemFlagData::SetTutorialFlag(static_cast<int32_t>(MasterEnum::Tutorial::Tutorial_018), true);
  ctrl = EnterGarden();
  ASSERT_NE(ctrl, nullptr);
  ASSERT_TRUE(HeaderUICtrl::instance()->buttonsShown());
  // Waits for the layer and for input to be open again, so the next tap or back key is not sent in
  // the middle of a change.
  const auto opened = [&](std::string_view layer) {
    return StepUntil([&] {
      return Layer() == layer && *Utility::eventSystemEnableFlags == Utility::EventSystemSetEnableLayer::Everyone;
    });
  };
  const auto awards = [&] {
    EXPECT_TRUE(eng::test::TapOn("Header/Canvas/Mover1/achievement_button"));
    EXPECT_TRUE(opened(HeaderUICtrl::UILayer_Achievement));
  };
  awards();
  EXPECT_EQ(Find("Header/Achievement/Canvas/AllGetButton/Label")->GetComponent<eng::Text>()->text(),
            LTX::AchievementUI_GetAllButton());
  EXPECT_EQ(HeaderUICtrl::instance()->menuWinText(), LTX::AchievementUI_Title());
  EXPECT_FALSE(HeaderUICtrl::instance()->buttonsShown());
  // The screen remembers the name of the layer it was opened from. It is set while the awards are
  // open and emptied after the return, as the second check below shows.
  EXPECT_EQ(*Header::UIHeader_Achievement::_toBeBackLayer, "Default");
  eng::test::PressBack();
  ASSERT_TRUE(opened("Default"));
  EXPECT_TRUE(HeaderUICtrl::instance()->buttonsShown());
  EXPECT_EQ(*Header::UIHeader_Achievement::_toBeBackLayer, "");
  EXPECT_FALSE(Find("Header/Achievement")->activeSelf());

  awards();
  ASSERT_TRUE(eng::test::TapOn("Header/Achievement/Canvas/Win/CloseButton"));
  ASSERT_TRUE(opened("Default"));
  // The footer's garden button also brings the home screen back.
  awards();
  // Calls the footer's handler directly instead of tapping, so this covers the way back but not
  // the button's position.
  FooterUICtrl::instance()->OnClickGardenButton();
  ASSERT_TRUE(opened("Default"));
  EXPECT_EQ(LayoutMisses(), 0);
}

TEST_F(GardenSceneTest, CountdownShowsHoursMinutesSecondsWhileTheBoxWaits) {
  game->storyProgress = StoryProgress::DoneTutorial;
  // A box opened just now makes the waiting time run, which is the state in which the countdown is
  // shown.
  game->timeTreasureBoxData->lastOpenDate(eng::sys::DateTime::Now());
  Enter();
  const int32_t s = game->timeTreasureBoxData->CalcBoxAppearWaitSeconds();
  // Integer division splits the seconds: full hours, then all minutes less those already counted
  // as hours, then the rest.
  const std::string expected =
      eng::sys::Format(LTX::Garden_TimeTreasureBox_Time(), s / 3600, s / 60 - (s / 3600) * 60, s % 60);
  EXPECT_EQ(Find("Garden/UIRoot/Default/Time/Text")->GetComponent<eng::Text>()->text(), expected);
  // Checks the split itself on a fixed value: 3725 / 3600 is 1 hour, 3725 / 60 is 62 and less 60
  // leaves 2 minutes, and 3725 % 60 is 5 seconds.
  EXPECT_EQ(
      eng::sys::Format(LTX::Garden_TimeTreasureBox_Time(), 3725 / 3600, 3725 / 60 - (3725 / 3600) * 60, 3725 % 60),
      eng::sys::Format(LTX::Garden_TimeTreasureBox_Time(), 1, 2, 5));
}

TEST_F(GardenSceneTest, AContractedStartPlaysTheEpisodeReservedForTheGarden) {
  SystemFlagData::SetEpisodeFlag(static_cast<int32_t>(MasterEnum::Episode::Episode_Areana2), true);
  StorySystem* story = StorySystem::instance();
  // The reservation names both the episode and the scene it waits for, and must be in place before
  // the scene changes.
  story->playableEpisode().Set(MasterEnum::Episode::Episode_Chapter2_1, SceneName::Garden);
  SceneSystem::instance()->ChangeScene(SceneName::Garden);
  // Waits for the episode rather than calling Enter, whose wait ends only when input is open to
  // Everyone.
  ASSERT_TRUE(StepUntil([&] { return story->isPlayingEpisode(); }));
  EXPECT_EQ(story->playingEpisode(), MasterEnum::Episode::Episode_Chapter2_1);
  // Starting the episode uses the reservation up, so it goes back to None while playingEpisode
  // holds the episode.
  EXPECT_EQ(story->playableEpisode().episode(), MasterEnum::Episode::None);
  EXPECT_FALSE(Garden::GardenDragonCtrl::instance()->dragonModel()->GetVisibility());
  EXPECT_EQ(log().Count("Play PlayableEpisode"), 1);
}

TEST_F(GardenSceneTest, ContractWithNoTurnsLeftGoesToTheFarewell) {
  // Turns used equal the whole period, so none remain and the garden opens on the farewell layer
  // instead of Default.
  dragon().__contractTurn = dragon().__contractPeriod;
  Enter();
  EXPECT_EQ(Layer(), "Bye");
}

TEST_F(GardenSceneTest, FarewellButtonInTheTutorialOnlyRefuses) {
  // A step of the tutorial without a tap arrow, which would guard every other button.
  game->storyProgress = StoryProgress::GotoAreana;
  SystemFlagData::SetTutorialFlag(static_cast<int32_t>(MasterEnum::Tutorial::Tutorial_002), true);
  Enter();
  ASSERT_TRUE(eng::test::TapOn("Garden/UIRoot/Default/MoverR/bye_button"));
  Step(3);
  ASSERT_TRUE(DialogWindow::isOpen());
  // Even an accepting answer must not lead to the farewell: the layer is still Default, not Bye.
  Answer(true);
  EXPECT_EQ(Layer(), "Default");
}

TEST_F(GardenSceneTest, TimeTreasureBoxWaitsOutTheTutorialAndItsTime) {
  // Last opened a day ago, so the waiting time is already over and the tutorial alone keeps the
  // box hidden at first.
  game->timeTreasureBoxData->lastOpenDate(eng::sys::DateTime::Now().AddDays(-1));
  Enter();
  EXPECT_FALSE(ctrl->timeTreasureBoxRoot()->gameObject()->activeSelf());  // still the tutorial

  game->storyProgress = StoryProgress::DoneTutorial;
  // Called again by hand to apply the changed record to the scene without entering the garden
  // anew.
  ctrl->SetTimeTreasureBox(SceneCtrl::SceneStartCause::SecondTimeOnwards);
  EXPECT_TRUE(ctrl->timeTreasureBoxRoot()->gameObject()->activeSelf());
  // Opening the box starts a new wait, so the same call that showed it now hides it.
  game->timeTreasureBoxData->OpenBox();
  ctrl->SetTimeTreasureBox(SceneCtrl::SceneStartCause::SecondTimeOnwards);
  EXPECT_FALSE(ctrl->timeTreasureBoxRoot()->gameObject()->activeSelf());
}

TEST_F(GardenSceneTest, LuckyBoxesStandByTheirIndexWhileTheDragonIsAway) {
  game->advData->goingOn = true;
  // The index picks the place counted from 5: index 0 stands at 5 and index 2 at 7, while 6 stays
  // empty because no event has index 1.
  for (int index : {0, 2}) {
    auto lucky = std::make_shared<EventData::LuckyEvent>();
    lucky->index = index;
    game->eventData->happenLuckyEventList.push_back(lucky);
  }
  Enter();
  EXPECT_EQ(Layer(), "Default");  // an adventure is under way, whatever the turns
  EXPECT_EQ(ctrl->GetCharaPerson(5), MasterEnum::Person::Person_012);
  EXPECT_EQ(ctrl->GetCharaPerson(6), MasterEnum::Person::None);
  EXPECT_EQ(ctrl->GetCharaPerson(7), MasterEnum::Person::Person_012);
  // A consumed event stays in the list, but its place is cleared on the next SetLuckiesOrBlackies;
  // the other box is not touched.
  game->eventData->happenLuckyEventList[0]->consume = true;
  ctrl->SetLuckiesOrBlackies(false);
  EXPECT_EQ(ctrl->GetCharaPerson(5), MasterEnum::Person::None);
  EXPECT_EQ(ctrl->GetCharaPerson(7), MasterEnum::Person::Person_012);
  EXPECT_TRUE(Find("Garden/SpriteRoot/Objects/Signboard")->activeSelf());
}

// Every released event of the garden happens this turn; its rows.
std::vector<const MasterData::Event*> HappenEveryGardenEvent(EventData& events) {
  std::vector<const MasterData::Event*> rows;
  for (const MasterData::Event& row : MasterData::Event::recoards()) {
    // Leaves out rows of other scenes, rows without a place (position 0 or less) and rows released
    // after the current version.
    if (row.sceneName() != SceneName::Garden || row.position() <= 0 || row.releaseVer() > AppConst::ReleaseVersion)
      continue;
    auto happen = std::make_shared<EventData::HappenEvent>();
    happen->id = row.id();
    events.happenEventList.push_back(happen);
    // Keeps a pointer to the master row, not a copy, so the table must not be loaded again while
    // the list is in use.
    rows.push_back(&row);
  }
  return rows;
}

// The breeders, Divo and the black figures keep their places: a happening event's character standing on
// one of them would be replaced and could never be touched.
TEST_F(GardenSceneTest, EveryGardenEventStandsWhereNoRegularCharacterStands) {
  game->storyProgress = StoryProgress::DoneTutorial;
  const std::vector<const MasterData::Event*> events = HappenEveryGardenEvent(*game->eventData);
  // A floor for the count, since the loop below would pass on an empty list without checking
  // anything.
  ASSERT_GE(events.size(), 5u);
  Enter();
  for (const MasterData::Event* row : events) {
    // Positions in the master data count from 1 and the garden's places from 0, so position 6 is
    // place 5. The filter on position keeps the index from falling below 0.
    EXPECT_EQ(ctrl->GetCharaPerson(row->position() - 1), row->person()) << row->name().ToString();
  }
}

// A tap on a character the garden answers must reach it: over the menu's buttons it would press them.
TEST_F(GardenSceneTest, EveryTouchableCharacterLiesClearOfTheMenu) {
  game->storyProgress = StoryProgress::DoneTutorial;
  SystemFlagData::SetTutorialFlag(static_cast<int32_t>(MasterEnum::Tutorial::Tutorial_002), true);
  game->advData->goingOn = true;  // lucky boxes at their four places
  for (int index = 0; index < 4; ++index) {
    auto lucky = std::make_shared<EventData::LuckyEvent>();
    lucky->index = index;
    game->eventData->happenLuckyEventList.push_back(lucky);
  }
  // Set up before Enter, like the lucky boxes and events, so that the characters are placed with
  // it already open.
  game->eventData->Open(MasterEnum::Event::Event_Blue);  // Divo gives daily points
  HappenEveryGardenEvent(*game->eventData);
  Enter();
  int touchable = 0;
  for (const eng::Ref<TouchRect>& ref : ctrl->touchRectList()) {
    const TouchRect* target = ref.get();
    // Skips entries whose object is gone, that have no action or that are not active; a tap on
    // those has nothing to reach.
    if (!target || !target->hasAction() || !target->gameObject()->activeInHierarchy()) continue;
    ++touchable;
    // Tests the centre of the touch area only, so a menu button that covers just an edge of it is
    // not noticed.
    const eng::Vector3 at = eng::Camera::main()->WorldToScreenPoint(target->center());
    // Any graphic of the canvas UI, whatever layer its node is on.
    EXPECT_TRUE(eng::EventSystem::RaycastAll({at.x, at.y}).empty()) << eng::NodePath(target->gameObject());
  }
  // Guards against a loop that skipped nearly everything. Four lucky boxes, Divo and the five
  // events required by the test above make 10.
  EXPECT_GE(touchable, 10);
}

TEST_F(GardenSceneTest, TurnAddRestartsFromTheNewPositionAndHidesWhenDone) {
  Enter();
  eng::GameObject* root = Find("Garden/UIRoot/TurnAdd");
  ctrl->StartCoroutine(ctrl->CoTurnAddAnimation(3, 10.f, 20.f, 0.f));
  Step();
  EXPECT_TRUE(root->activeSelf());
  EXPECT_EQ(Find("Garden/UIRoot/TurnAdd/Icon/Text")->GetComponent<eng::Text>()->text(), "+3");
  StepSeconds(1.0);
  // Started while the first run is still showing, with another amount and position, to prove that
  // the new run takes over.
  ctrl->StartCoroutine(ctrl->CoTurnAddAnimation(5, 100.f, 200.f, 0.f));
  Step();
  EXPECT_EQ(Find("Garden/UIRoot/TurnAdd/Icon/Text")->GetComponent<eng::Text>()->text(), "+5");
  StepSeconds(2.5);
  // By now about 3.5 seconds have passed since the first run began but only 2.5 since the second.
  // A first run left going would have hidden the root by its own end.
  EXPECT_TRUE(root->activeSelf());
  StepSeconds(1.0);
  // About 3.5 seconds into the second run, the animation is over and the root is hidden.
  EXPECT_FALSE(root->activeSelf());
}

TEST_F(GardenSceneTest, DivoGivesDailyPointsOncePerCalendarDay) {
  game->storyProgress = StoryProgress::DoneTutorial;
  SystemFlagData::SetTutorialFlag(static_cast<int32_t>(MasterEnum::Tutorial::Tutorial_002), true);
  Enter();
  const int64_t before = game->dailyPoint;
  ASSERT_TRUE(game->isDivoAbleToGiveDP());
  // The answer is worked out before the coroutine starts and passed in: true on this first tap,
  // false on the second one below.
  ctrl->StartCoroutine(ctrl->CoDivoTappedReaction(game->isDivoAbleToGiveDP()));
  NextPage(InfoMessageWindowType::Story);  // Divo's line
  EXPECT_EQ(InfoMessageUICtrl::instance()->window(InfoMessageWindowType::Story)->currentSpeaker(),
            MasterEnum::Person::Person_004);
  // The gift is announced in a dialog after the spoken line; the points are compared once it has
  // been answered.
  ASSERT_TRUE(StepUntil([] { return DialogWindow::isOpen(); }, 60));
  Answer(true);  // the points
  EXPECT_EQ(game->dailyPoint, before + VarietyParam::instance().DivoGiveDP);
  EXPECT_FALSE(game->isDivoAbleToGiveDP());
  // The first talk has to end before the second tap, or the two would overlap.
  ASSERT_TRUE(StepUntil([] { return !StorySystem::instance()->isPlayingEpisode(); }, 300));
  ctrl->StartCoroutine(ctrl->CoDivoTappedReaction(game->isDivoAbleToGiveDP()));
  NextPage(InfoMessageWindowType::Story);  // the refusal
  ASSERT_TRUE(StepUntil([] { return !StorySystem::instance()->isPlayingEpisode(); }, 300));
  // The refusal ends with the line alone: no dialog opens and the points stay at the value after
  // the first gift.
  EXPECT_FALSE(DialogWindow::isOpen());
  EXPECT_EQ(game->dailyPoint, before + VarietyParam::instance().DivoGiveDP);
}

// Starts in the garden with two abilities, 11 in the first slot and 21 in the second, and one
// book. The record is filled before Enter. Both tests differ only in the ability passed to Read,
// which decides between learning and refusal.
class SkillBookTest : public GardenSceneTest {
 protected:
  void SetUp() override {
    GardenSceneTest::SetUp();
    game->storyProgress = StoryProgress::DoneTutorial;
    SystemFlagData::SetTutorialFlag(static_cast<int32_t>(MasterEnum::Tutorial::Tutorial_002), true);
    std::vector<MasterEnum::Ability> abilities = {static_cast<MasterEnum::Ability>(11),
                                                  static_cast<MasterEnum::Ability>(21)};
    dragon().InitializeAbilities(abilities);
    game->inventory->AddItem(kBook, 1);
    Enter();
  }
  // Fills the layer's start parameters before changing to it. The ability is given apart from the
  // item, so one book can stand for any ability. The three seconds let the result come up before a
  // caller presses Next.
  void Read(int abilityId) {
    Garden::UIGarden_UseItemAbility::startParam->_mstItem = MasterData::Item::Select(kBook);
    Garden::UIGarden_UseItemAbility::startParam->_mstAbility =
        MasterData::Ability::Select(static_cast<MasterEnum::Ability>(abilityId));
    ctrl->uiCtrl()->Change(Garden::GardenCtrl::LayerUseItemAbility);
    StepSeconds(3.0);
  }
  // The button belongs to the shared GrowUPUIRoot, not to the garden's layer, and is pressed
  // directly without a screen position.
  UIButton* Next() { return GrowUPUIRoot::instance()->uiAbility().nextButton(); }
  static constexpr MasterEnum::Item kBook = static_cast<MasterEnum::Item>(2011);
};

TEST_F(SkillBookTest, AHigherLevelOfAHeldKindIsLearnedAndTheBookUsedUp) {
  Read(12);
  // The screen stays open on its result until Next is pressed.
  EXPECT_EQ(Layer(), "UseItemAbility");
  Next()->Press();
  StepSeconds(1.0);
  // Abilities 11 and 12 are levels 1 and 2 of one kind, so 12 takes the slot that held 11 instead
  // of adding a third ability.
  EXPECT_EQ(dragon().abilities[0]->__ID, 12);
  EXPECT_EQ(game->inventory->GetItemNum(kBook), 0);
  EXPECT_FALSE(Find("GrowUPUIRoot/Canvas/UIAbilityGrowUP")->activeSelf());
}

TEST_F(SkillBookTest, TheSameLevelIsRefusedInRedAndTheBookStays) {
  Read(11);
  // Opaque red on the first item's text marks the refusal.
  EXPECT_EQ(Find("GrowUPUIRoot/Canvas/UIAbilityGrowUP/Item0/Text")->GetComponent<eng::Text>()->color(),
            (eng::Color{1.f, 0.f, 0.f, 1.f}));
  Step(3);
  EXPECT_EQ(InfoMessageUICtrl::instance()->window(InfoMessageWindowType::Default)->contents(),
            LTX::Garden_UseItemAbilityRefuse());
  // The same button closes a refusal, but it leads back to the item list with ability and book
  // unchanged.
  Next()->Press();
  StepSeconds(1.0);
  EXPECT_EQ(dragon().abilities[0]->__ID, 11);
  EXPECT_EQ(game->inventory->GetItemNum(kBook), 1);
  // Back on the item screen's ability tab, the book still there to be chosen again.
  ASSERT_EQ(Layer(), "Inventory");
  // The cast gives null if the current layer is of another type, so it is checked before the tab
  // is read.
  auto* inventory = dynamic_cast<Garden::UIGarden_Inventory*>(ctrl->uiCtrl()->currentLayer());
  ASSERT_NE(inventory, nullptr);
  EXPECT_EQ(inventory->tabKind(), Garden::UIGarden_Inventory::TabKind::Ability);
}

}  // namespace
