/*
 * Drives the header and footer of the common UI through the game record and reads back what they
 * show: texts, marks, buttons, sounds and the scene change written to the log. The tests change
 * the record first, then call an update or step the time where the display needs it, and compare
 * with the record or with an earlier reading.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameUiFixture.h"
#include "app/AudioManager.h"
#include "app/FooterUICtrl.h"
#include "app/HeaderUICtrl.h"
#include "app/MuteMoneyCountUpSEScope.h"
#include "app/SystemObject.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/sys/Format.h"
#include "foundation/BackKeyObserver.h"
#include "foundation/Layout.h"
#include "foundation/LocalizeTextHelper.h"
#include "foundation/MasterEnum/DragonRace.h"
#include "foundation/Utility.h"
#include "masterdata/MasterDataExtension.h"
#include "savedata/ADVData.h"
#include "savedata/AchievementData.h"
#include "savedata/DragonData.h"
#include "savedata/EventData.h"
#include "savedata/GameClock.h"
#include "savedata/GameData.h"
#include "savedata/SaveTestFixture.h"
#include "savedata/UtilityPlayer.h"
#include "ui/UIButton.h"

namespace {

class HeaderFooterTest : public GameUiTest {
 protected:
  void SetUp() override {
    GameUiTest::SetUp();
    // The footer comes with the CommonUI scene, so it is fetched after the base set-up has loaded
    // that scene.
    footer = FooterUICtrl::instance();
    ASSERT_NE(footer, nullptr);
  }
  FooterUICtrl* footer = nullptr;
};

TEST_F(HeaderFooterTest, TheButtonBarStaysHiddenDuringTheTutorialAndShowsTheNewMarkAfter) {
  game->storyProgress = StoryProgress::Initial;
  // Asking for the buttons is not enough: the story progress has its say at the call, so the same
  // request is made again once the tutorial is done.
  HeaderUICtrl::SetVisibilityButtons(true);
  EXPECT_FALSE(HeaderUICtrl::instance()->buttonsShown());
  game->storyProgress = StoryProgress::DoneTutorial;
  game->achievementData->newMark = true;
  HeaderUICtrl::SetVisibilityButtons(true);
  EXPECT_TRUE(HeaderUICtrl::instance()->buttonsShown());
  EXPECT_TRUE(Find("Header/Canvas/Mover1/achievement_button/NewMark")->activeSelf());
  HeaderUICtrl::SetMenuWinText("Shop");
  EXPECT_TRUE(HeaderUICtrl::instance()->menuWinShown());
  EXPECT_FALSE(HeaderUICtrl::instance()->seqWinShown());
  EXPECT_EQ(HeaderUICtrl::instance()->menuWinText(), "Shop");
}

TEST_F(HeaderFooterTest, AMoneyGainCountsUpWithEightSoundsAndALossCountsDownSilently) {
  footer->UpdateMoneyDisplay(false);
  const int64_t start = game->GetMoney();
  const int before = Plays(SE::CountUp);
  game->AddMoney(1, true);
  StepSeconds(0.4);
  StepSeconds(0.5);
  EXPECT_EQ(Utility::ParseMoneyTextToInt(footer->moneyText()), start + 1);
  // Play counts run on over the whole test, hence the difference. Even a gain of 1 makes all eight
  // sounds.
  EXPECT_EQ(Plays(SE::CountUp) - before, 8);
  {
    // The mute holds until the block ends, so the step that runs the count has to be inside it.
    MuteMoneyCountUpSEScope mute(true);
    game->AddMoney(5000, true);
    StepSeconds(1.0);
  }
  EXPECT_EQ(Plays(SE::CountUp) - before, 8);
  EXPECT_EQ(footer->moneyText(), eng::sys::Format("{0:#,0}", game->GetMoney()));
  game->ConsumeMoney(2000);
  StepSeconds(0.4);
  // The money went from start + 5001 to start + 3001, and 0.4 seconds into the count the text must
  // lie strictly between the two.
  const int32_t halfway = Utility::ParseMoneyTextToInt(footer->moneyText());
  EXPECT_LT(halfway, start + 5001);
  EXPECT_GT(halfway, game->GetMoney());
  // A second change counts from the number shown at that moment.
  game->AddMoney(0, true);
  StepSeconds(1.0);
  EXPECT_EQ(Utility::ParseMoneyTextToInt(footer->moneyText()), game->GetMoney());
  // AddMoney(0, true) is a gain by its call, yet the number shown still falls to start + 3001, so
  // it stays silent.
  EXPECT_EQ(Plays(SE::CountUp) - before, 8);
}

TEST_F(HeaderFooterTest, TheTurnTextLoopsBetweenItsTwoTextsAndShowsDashesWithoutADragon) {
  game->currentDragon = nullptr;
  FooterUICtrl::UpdateTurnDisplay();
  EXPECT_EQ(footer->turnText(), "---");
  game->currentDragon = DragonData::Create(static_cast<MasterEnum::DragonRace>(101), true);
  FooterUICtrl::UpdateTurnDisplay();
  const std::string first = footer->turnText();
  // The first text still stands at 3.5 seconds and has changed by 3.7. At 7.3 seconds the second
  // has had its time too and the first is back.
  StepSeconds(3.5);
  EXPECT_EQ(footer->turnText(), first);
  StepSeconds(0.2);
  const std::string second = footer->turnText();
  EXPECT_NE(second, first);
  StepSeconds(3.6);
  EXPECT_EQ(footer->turnText(), first);
}

TEST_F(HeaderFooterTest, ALongerContractShowsInTheFooterAtOnce) {
  game->currentDragon = DragonData::Create(static_cast<MasterEnum::DragonRace>(101), true);
  FooterUICtrl::UpdateTurnDisplay();
  const std::string before = footer->turnText();
  game->currentDragon->AddMaxTurn(5);
  // No update call and no time step comes between, so AddMaxTurn itself has to bring the footer up
  // to date.
  EXPECT_NE(footer->turnText(), before);
  EXPECT_EQ(footer->turnText(), Utility::MakeRemainContractTurnText(*game->currentDragon));
}

TEST_F(HeaderFooterTest, ALuckyBoxMarksTheGardenWhileAnAdventureIsRecordedEvenCancelled) {
  auto lucky = std::make_shared<EventData::LuckyEvent>();
  game->eventData->happenLuckyEventList = {lucky};
  // The last case runs after two that set the mark, so it also checks that the mark is taken down
  // again.
  const struct {
    bool goingOn, cancel, marked;
  } cases[] = {{true, false, true}, {true, true, true}, {false, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.goingOn << c.cancel);
    game->advData->goingOn = c.goingOn;
    game->advData->cancel = c.cancel;
    game->eventData->UpdateHappeningEventMenuExlamation();
    EXPECT_EQ(footer->GetActiveMenuExclamation() == FooterMenu::Garden, c.marked);
  }
}

TEST_F(HeaderFooterTest, MenuMarksAndTheActiveButton) {
  footer->SetMenuExclamation(FooterMenu::Garden | FooterMenu::MISC, true);
  EXPECT_EQ(footer->GetActiveMenuExclamation(), FooterMenu::Garden | FooterMenu::MISC);
  footer->SetMenuExclamation(FooterMenu::Garden, false);
  EXPECT_EQ(footer->GetActiveMenuExclamation(), FooterMenu::MISC);
  EXPECT_NE(footer->GetMenuButton(FooterMenu::Areana), nullptr);
  // A combination of flags names no single button, so the answer is null.
  EXPECT_EQ(footer->GetMenuButton(FooterMenu::Garden | FooterMenu::MISC), nullptr);
  footer->SetInteractable(FooterMenu::Garden);
  EXPECT_TRUE(footer->GetMenuButton(FooterMenu::Garden)->interactable());
  EXPECT_FALSE(footer->GetMenuButton(FooterMenu::MISC)->interactable());
}

TEST_F(HeaderFooterTest, TheAdventureButtonLeadsToTheAdventureOnlyWhileItsLastDestinationHasTimeLeft) {
  game->currentDragon = DragonData::Create(static_cast<MasterEnum::DragonRace>(101), true);
  auto dest = std::make_shared<ADVData::Destination>();
  dest->status = ADVData::DestStatus::Going;
  dest->startTime = GameClock::Now();
  dest->takeTime = 10;
  game->advData->goingOn = true;
  game->advData->destinations = {dest};
  footer->OnClickAdventureButton();
  EXPECT_TRUE(log().Contains("==> ADV"));
  // Time up but not yet collected: the world map.
  wallClock->Advance(eng::sys::TimeSpan::FromMinutes(11));
  footer->OnClickAdventureButton();
  EXPECT_TRUE(log().Contains("==> World"));
}

}  // namespace
