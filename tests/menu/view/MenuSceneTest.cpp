// The menu scene frame by frame: entered through the footer's button, its page of nine entries with their
// marks, the refusal in the tutorial and the sound switches.
#include <gtest/gtest.h>

#include <string>

#include "app/AudioManager.h"
#include "app/HeaderUICtrl.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "foundation/LTX.h"
#include "masterdata/Tips.h"
#include "masterdata/Tutorial.h"
#include "menu/RecordLines.h"
#include "menu/view/MenuFixture.h"
#include "menu/view/UIMISC_Credit.h"
#include "menu/view/UIMISC_Default.h"
#include "savedata/AlbumData.h"
#include "savedata/LanguageData.h"
#include "savedata/MedalData.h"
#include "savedata/PvPData.h"
#include "savedata/RecordData.h"
#include "story/IStoryStage.h"
#include "story/StorySystem.h"

namespace {

// Has no set-up of its own. A test that needs a certain story progress sets it before EnterMenu,
// which carries the value past the garden and into the menu.
class MenuSceneTest : public MenuFixture {};

TEST_F(MenuSceneTest, TheFooterOpensOnePageOfNineEntriesWithTheirMarks) {
  game->storyProgress = StoryProgress::DoneTutorial;
  SystemFlagData::SetTutorialFlag(static_cast<int32_t>(MasterEnum::Tutorial::Tutorial_021), true);
  game->medalData->gotNewMedal = true;
  game->albumData->newPerson = false;
  EnterMenu();
  EXPECT_EQ(LayoutMisses(), 0);
  // In the order of the buttons, 0 to 8. Entries 5 and 8 are the sound switches, whose second line
  // is their state, so the test expects both sounds to be on at the start.
  const std::string labels[] = {LTX::MISC_MenuItemRecord(), LTX::MISC_MenuItemAlbum(),    LTX::MISC_MenuItemDataTrans(),
                                LTX::MISC_MenuItemTIPS(),   LTX::MISC_MenuItemLanguage(), "BGM\non",
                                LTX::MISC_MenuItemCredit(), LTX::MISC_MenuItemSupport(),  "SE\non"};
  for (int i = 0; i < 9; ++i) {
    EXPECT_TRUE(Shown(std::string(kMenu) + "Button" + std::to_string(i))) << i;
    EXPECT_EQ(Label(i), labels[i]) << i;
  }
  EXPECT_TRUE(Shown(std::string(kMenu) + "Button0/Exclam"));
  EXPECT_FALSE(Shown(std::string(kMenu) + "Button1/Exclam"));

  // The marks are read again each time the page shows.
  game->medalData->gotNewMedal = false;
  game->albumData->newPerson = true;
  // Calls the page's opening step directly, so the marks are read again without leaving the page
  // and coming back.
  SceneSystem::GetCurrent<MISC::MISCCtrl>()->uiCtrl()->Get("Default")->OnOpen();
  EXPECT_FALSE(Shown(std::string(kMenu) + "Button0/Exclam"));
  EXPECT_TRUE(Shown(std::string(kMenu) + "Button1/Exclam"));
}

// The awards are reached from the menu through the header's button, which the menu's other screens hide.
TEST_F(MenuSceneTest, TheHeadersAwardsButtonOpensTheAwardsFromTheMenuAndComesBack) {
  game->storyProgress = StoryProgress::DoneTutorial;
  SystemFlagData::SetTutorialFlag(static_cast<int32_t>(MasterEnum::Tutorial::Tutorial_018), true);
  SystemFlagData::SetTutorialFlag(static_cast<int32_t>(MasterEnum::Tutorial::Tutorial_021), true);
  EnterMenu();
  HeaderUICtrl* header = HeaderUICtrl::instance();
  ASSERT_TRUE(header->buttonsShown());
  ASSERT_TRUE(eng::test::TapOn("Header/Canvas/Mover1/achievement_button"));
  // The awards are a layer of the menu scene itself, so MenuLayer reports them and the back key
  // returns to the page without a change of scene.
  ASSERT_TRUE(StepUntil([] { return Idle() && MenuLayer() == HeaderUICtrl::UILayer_Achievement; }));
  EXPECT_EQ(header->menuWinText(), LTX::AchievementUI_Title());
  eng::test::PressBack();
  ASSERT_TRUE(StepUntil([] { return Idle() && MenuLayer() == "Default"; }));
  EXPECT_TRUE(header->buttonsShown());
  Tap(6);
  ASSERT_TRUE(StepUntil([] { return Idle() && MenuLayer() == "Credit"; }));
  // The credits stand for the screens that hide the header's buttons. The check before it shows
  // that the buttons had come back after the awards.
  EXPECT_FALSE(header->buttonsShown());
}

TEST_F(MenuSceneTest, InTheTutorialRecordsAndAlbumOnlyShowTheRefusal) {
  // EnterGarden needs a progress out of the tutorial, so EnterMenu puts this value back only after
  // the garden has been entered.
  game->storyProgress = StoryProgress::Initial;
  EnterMenu();
  for (int entry : {0, 1}) {
    SCOPED_TRACE(entry);
    Tap(entry);
    ASSERT_TRUE(DialogWindow::isOpen());
    bool found = false;
    // The dialog holds several texts, so they are all searched, hidden ones included, and one
    // match is enough.
    for (auto* t : DialogWindow::instance()->gameObject()->GetComponentsInChildren<eng::Text>(true))
      found = found || t->text() == LTX::MISC_ClickInTutorial();
    EXPECT_TRUE(found);
    DialogWindow::instance()->OnClickYes();
    // The dialog must be closed and input free again before the next entry is tapped, or the
    // second round would meet the first one's dialog.
    ASSERT_TRUE(StepUntil([] { return !DialogWindow::isOpen() && Idle(); }));
    EXPECT_EQ(MenuLayer(), "Default");
  }
}

TEST_F(MenuSceneTest, TheSoundSwitchesMuteTheAudioAndShowTheirState) {
  struct Case {
    int button;
    const char* off;
    const char* on;
    // A pointer to the member lets one loop check both switches: (*game).*c.flag reads muteBGM in
    // the first round and muteSE in the second.
    bool GameData::*flag;
  };
  EnterMenu();
  AudioManager* audio = AudioManager::instance();
  for (const Case& c :
       {Case{5, "BGM\noff", "BGM\non", &GameData::muteBGM}, Case{8, "SE\noff", "SE\non", &GameData::muteSE}}) {
    SCOPED_TRACE(c.button);
    // The first tap mutes and the second brings the sound back, so both directions are covered.
    // The saved flag, the label and the first audio source must agree after the mute.
    Tap(c.button);
    EXPECT_TRUE((*game).*c.flag);
    EXPECT_EQ(Label(c.button), c.off);
    const bool audioMuted = c.button == 5 ? audio->bgmSource(0)->mute : audio->seWork(0).source->mute;
    EXPECT_TRUE(audioMuted);
    Tap(c.button);
    EXPECT_FALSE((*game).*c.flag);
    EXPECT_EQ(Label(c.button), c.on);
  }
}

TEST_F(MenuSceneTest, TheRecordsShowEachCounterWithSeparatorsAndTheChampionTurnOnlyOnceWon) {
  game->storyProgress = StoryProgress::DoneTutorial;
  game->recordData->earnMoney = 1234567;
  game->recordData->bredNum = 3;
  // Above what 32 bits can hold, so the total must stay a 64-bit number all the way to the text,
  // which reads 5,000,000,000.
  game->pvpData->totalBp = 5000000000LL;
  game->recordData->championTurn = 0;
  // The lines are first built without the screen, which checks the wording and the separators
  // alone. There are fifteen of them even though the champion turn is 0.
  auto lines = MISC::BuildRecordLines(*game);
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(lines[0].label, LTX::MISC_Record_BredNum() + ":");
  EXPECT_EQ(lines[0].value, "3 " + LTX::MISC_Record_BredNumUnit());
  EXPECT_EQ(lines[8].value, "1,234,567 " + LTX::MISC_Record_EarnMoneyUnit());
  EXPECT_EQ(lines[14].value, "5,000,000,000 " + LTX::MISC_Record_BattlePointUnit());

  game->recordData->championTurn = 12;
  EnterMenu();
  Tap(0);
  ASSERT_TRUE(StepUntil([] { return Idle() && MenuLayer() == "Record"; }));
  EXPECT_EQ(LayoutMisses(), 0);
  const std::string values = "MISC/UIRoot/Record/Mover/Win0/Right/ValueItems/";
  // The champion turn's value is item 7 of the right column. Its text component is switched off
  // while there is nothing to show, so the test reads enabled and not whether the node is active.
  auto* champion = Find(values + "Item7")->GetComponent<eng::Text>();
  EXPECT_TRUE(champion->enabled());
  EXPECT_EQ(champion->text(), "12 " + LTX::MISC_Record_TurnUnit());
  ASSERT_TRUE(eng::test::TapOn("MISC/UIRoot/Record/CloseButton"));
  ASSERT_TRUE(StepUntil([] { return Idle() && MenuLayer() == "Default"; }));

  // Changed while the menu is open: the records must read the counter again at the next opening,
  // not reuse the text built for 12.
  game->recordData->championTurn = 0;
  Tap(0);
  ASSERT_TRUE(StepUntil([] { return Idle() && MenuLayer() == "Record"; }));
  EXPECT_FALSE(Find(values + "Item7")->GetComponent<eng::Text>()->enabled());
}

TEST_F(MenuSceneTest, TheCreditsShowTheVersionAndTheRightsText) {
  EnterMenu();
  Tap(6);
  ASSERT_TRUE(StepUntil([] { return Idle() && MenuLayer() == "Credit"; }));
  EXPECT_EQ(LayoutMisses(), 0);
  const std::string credit = "MISC/UIRoot/Credit/";
  EXPECT_EQ(Find(credit + "Mover/Win0/Version")->GetComponent<eng::Text>()->text(),
            "VER " + eng::Application::version());
  EXPECT_TRUE(Shown(credit + "Mover/Win0"));
  // The two tabs share the screen, so the version's window must go when the rights come up and
  // return with the first tab.
  ASSERT_TRUE(eng::test::TapOn(credit + "Tabs/Tab1"));
  Step(2);
  EXPECT_FALSE(Shown(credit + "Mover/Win0"));
  auto* rights = Find(credit + "Mover/Win1/Content/Text")->GetComponent<eng::Text>();
  EXPECT_NE(rights->text().find("Scalegrove"), std::string::npos);
  ASSERT_TRUE(eng::test::TapOn(credit + "Tabs/Tab0"));
  Step(2);
  EXPECT_TRUE(Shown(credit + "Mover/Win0"));
  ASSERT_TRUE(eng::test::TapOn(credit + "CloseButton"));
  ASSERT_TRUE(StepUntil([] { return Idle() && MenuLayer() == "Default"; }));
}

TEST_F(MenuSceneTest, TheTipsListEachKindAndReplayOnlyASeenTutorial) {
  // Makes the first tutorial an unseen one, for the hidden title and the refusal further down.
  SystemFlagData::SetTutorialFlag(static_cast<int32_t>(MasterEnum::Tutorial::Tutorial_001), false);
  EnterMenu();
  Tap(3);
  ASSERT_TRUE(StepUntil([] { return Idle() && MenuLayer() == "Tips"; }));
  EXPECT_EQ(LayoutMisses(), 0);
  const std::string tips = "MISC/UIRoot/Tips/";
  const std::string cells = tips + "Mover/Win/Scroll/Content/0/";
  // The cells are filled anew at each change of tab, so title and select look their nodes up at
  // every call and work for whichever tab is showing.
  auto title = [&](int i) {
    return Find(cells + "Item" + std::to_string(i) + "/Text")->GetComponent<eng::Text>()->text();
  };
  auto select = [&](int i) {
    ASSERT_TRUE(eng::test::TapOn(cells + "Item" + std::to_string(i) + "/Button"));
    Step(2);
  };
  const auto& rows = MasterData::Tips::recoards();
  // Row 0 of the table is not listed: cell 0 shows row 1 and cell 1 shows row 2. The tutorials'
  // tab below has the same shift by one.
  EXPECT_EQ(title(0), rows[1].title().current);
  EXPECT_FALSE(Shown(cells + "Item3"));
  select(1);
  EXPECT_EQ(NavigatorText(), rows[2].text().current);
  EXPECT_FALSE(Shown(tips + "SelectButton"));

  ASSERT_TRUE(eng::test::TapOn(tips + "Tabs/Tab4"));
  Step(2);
  // An unseen tutorial keeps its place in the list but hides its title, while the seen one after
  // it shows its own.
  EXPECT_EQ(title(0), "?????");
  EXPECT_EQ(title(1), MasterData::Tutorial::recoards()[2].title().current);
  select(0);
  EXPECT_TRUE(Shown(tips + "SelectButton"));
  EXPECT_EQ(NavigatorText(), LTX::MISC_Tips_Tutorial());
  // The button is offered for an unseen tutorial too. Pressing it only changes the message, and
  // the tutorial must still count as unseen afterwards.
  ASSERT_TRUE(eng::test::TapOn(tips + "SelectButton"));
  Step(2);
  EXPECT_EQ(NavigatorText(), LTX::MISC_Tips_NotOpenedTutorial());
  EXPECT_FALSE(SystemFlagData::GetTutorialFlag(static_cast<int32_t>(MasterEnum::Tutorial::Tutorial_001)));

  // A seen tutorial is shown again, and the hint returns when it ends.
  select(1);
  ASSERT_TRUE(eng::test::TapOn(tips + "SelectButton"));
  ASSERT_TRUE(StepUntil([] { return IStoryStage::slot().current()->showingTutorial(); }));
  // At most ten pages, so a tutorial that does not close fails at the ASSERT and does not loop for
  // ever.
  for (int guard = 0; guard < 10 && IStoryStage::slot().current()->showingTutorial(); ++guard) {
    NextPage(InfoMessageWindowType::Tutorial);
    Step(30);
  }
  ASSERT_FALSE(IStoryStage::slot().current()->showingTutorial());
  EXPECT_EQ(NavigatorText(), LTX::MISC_Tips_Tutorial());

  // Another tab drops the selection: the show button and the message go.
  ASSERT_TRUE(eng::test::TapOn(tips + "Tabs/Tab2"));
  Step(2);
  EXPECT_FALSE(Shown(tips + "SelectButton"));
  EXPECT_EQ(NavigatorText(), "");
}

TEST_F(MenuSceneTest, TheLanguageSwitchReloadsTheTextsAndWritesOnlyAChangedChoice) {
  // Fixes the starting language, so that the first decision keeps the choice and the second one
  // changes it.
  LanguageData::current()->language = Language::EN;
  const std::string panel = "SwitchLanguage/UIRoot/Default/LangSelect/Panel/";
  // Goes in through EnterMenu each time, because a decision leads back to the garden.
  auto openPanel = [&] {
    EnterMenu();
    Tap(4);
    ASSERT_TRUE(StepUntil([&] { return Shown(panel + "NextButton") && Idle(); }, 1200));
    Step(2);
  };
  auto decide = [&] {
    ASSERT_TRUE(eng::test::TapOn(panel + "NextButton"));
    ASSERT_TRUE(StepUntil([] { return Idle() && SceneSystem::GetCurrentSceneName() == SceneName::Garden; }, 1200));
  };
  openPanel();
  EXPECT_EQ(LayoutMisses(), 0);
  EXPECT_EQ(Find(panel + "NextButton/Text")->GetComponent<eng::Text>()->text(), "Enter");
  decide();
  EXPECT_TRUE(log().Contains("SwitchLanguage to EN"));
  // Must be checked before the second round, whose changed choice writes this entry to the log.
  EXPECT_FALSE(log().Contains("SaveLanguage"));

  openPanel();
  ASSERT_TRUE(eng::test::TapOn(panel + "Tabs/Tab0"));
  Step(1);
  // The button follows the chosen tab at once, before anything has been decided or saved.
  EXPECT_EQ(Find(panel + "NextButton/Text")->GetComponent<eng::Text>()->text(), "決定");
  decide();
  EXPECT_TRUE(log().Contains("SaveLanguage"));
  EXPECT_EQ(LanguageData::current()->language, Language::JP);
  EXPECT_EQ(LTX::MISC_SeqWin(), "その他");
  // The footer gets a few frames to take up the new language. Its label is compared with the
  // reloaded table, so an old text left standing would fail.
  Step(10);
  EXPECT_EQ(Find("Footer/UIRoot/Canvas/Mover/Buttons/ui_mode_button_04/Label")->GetComponent<eng::Text>()->text(),
            LTX::Footer_MISC());
}

}  // namespace
