// The arena scene frame by frame: the start routing, the top screen's entries and notices, the rank
// screens and the enemy screens that fill the battle's start record.
#include <gtest/gtest.h>

#include "AreanaFixture.h"
#include "app/HeaderUICtrl.h"
#include "arena/MatchMasterWrapper.h"
#include "arena/view/UIAreana_EnemySelect.h"
#include "battle/BattleCtrl.h"
#include "engine/sys/Format.h"
#include "foundation/LTX.h"
#include "masterdata/Areana.h"
#include "masterdata/ChampionShip.h"
#include "masterdata/DragonRace.h"
#include "masterdata/DragonRaceCategory.h"
#include "savedata/ADVData.h"
#include "savedata/AreanaData.h"
#include "savedata/BreederData.h"
#include "savedata/ChampionshipData.h"
#include "savedata/DragonData.h"
#include "savedata/ExAreanaData.h"
#include "savedata/GameData.h"
#include "services/Settings.h"
#include "services/StorePage.h"
#include "story/StorySystem.h"

namespace {

// Adds the pieces the enemy screens share. The screen's path prefix is a parameter of the row
// helpers, so the arena, the ex arena and the championship can use the same steps.
class AreanaSceneTest : public AreanaFixture {
 protected:
  // Nothing is put between prefix and path, so the prefix has to end where a child's name can
  // follow. Rows count from 0: index 1 gives a path ending in Scroll/Content/0/Item1. The 0 before
  // the item is fixed, so only rows under that one container can be reached.
  std::string Row(const char* screen, int i) {
    return std::string(screen) + "Scroll/Content/0/Item" + std::to_string(i);
  }
  // Selects the row, presses Fight and waits for the dialog it brings.
  void SelectAndFight(const char* screen, int row) {
    // A failed ASSERT leaves only this helper. The test that called it records the failure and
    // goes on with its own next line.
    ASSERT_TRUE(eng::test::TapOn(Row(screen, row) + "/Button"));
    // The selection gets two frames before Fight is pressed. Fight without a selected row opens a
    // dialog as well, and the wait below accepts any open dialog, so callers check the text or
    // what follows the answer.
    Step(2);
    ASSERT_TRUE(eng::test::TapOn(std::string(screen) + "NextButton"));
    ASSERT_TRUE(StepUntil([] { return DialogWindow::isOpen(); }));
    Step(2);
  }
  // Takes the expected name from the master data, so a renamed match needs no change here. The id
  // must exist there, because the row is used without a null check.
  static std::string MatchName(int id) {
    return MasterData::Areana::Select(static_cast<MasterEnum::Areana>(id))->name().ToString();
  }
  // True from the moment a scene change starts, whatever its target, and later while Battle is the
  // active scene. It shows that the screen was left, not that the battle has finished loading.
  static bool InBattle() {
    return SceneSystem::instance()->nowChangingScene() || eng::SceneManager::GetActiveScene().name() == "Battle";
  }
};

TEST_F(AreanaSceneTest, TheStartOpensTheFirstLayerOrTheGardenWhenNoTurnIsLeft) {
  // The start parameter has to be set before the scene is entered, since it decides which layer
  // opens first.
  Areana::AreanaCtrl::startParam()._backFromPvP = true;
  ASSERT_NE(EnterAreana(), nullptr);
  EXPECT_EQ(LayoutMisses(), 0);
  EXPECT_EQ(AreanaLayer(), "VsModeSelect");
  // The PvP flag holds until the scene ends: a restart across the blank scene comes back to it.
  SceneSystem::instance()->ChangeScene(SceneName::Garden);
  ASSERT_TRUE(StepUntil([] { return !SceneSystem::instance()->nowChangingScene(); }));
  EXPECT_FALSE(Areana::AreanaCtrl::startParam()._backFromPvP);

  // Adding the whole contract period uses up every remaining turn, however many the sample dragon
  // has already spent.
  dragon().IncreaseTurn(dragon().contractPeriod());
  SceneSystem::instance()->ChangeScene(SceneName::Areana);
  // Both conditions are needed. The test leaves from the Garden, so the scene's name alone can
  // match before the change is through, and the end of a change alone could be the arena's. The
  // longer limit leaves room for going there and being sent back.
  ASSERT_TRUE(StepUntil(
      [] {
        return !SceneSystem::instance()->nowChangingScene() && eng::SceneManager::GetActiveScene().name() == "Garden";
      },
      1200));
}

// The tutorial's arena story plays over no screen: the header names the arena, not the adventure's results
// screen the world map showed last.
TEST_F(AreanaSceneTest, TheArenasStoryKeepsNoCaptionOfTheScreenLeftBehind) {
  game->storyProgress = StoryProgress::GotoAreana;
  SystemFlagData::SetEpisodeFlag(static_cast<int32_t>(MasterEnum::Episode::Episode_Adventure2), true);
  // Plants the old caption. Without it the last check would pass even if nothing cleared the
  // header.
  HeaderUICtrl::SetMenuWinText(LTX::World_Result_WinTitle());
  SceneSystem::instance()->ChangeScene(SceneName::Areana);
  // The header is judged while the episode plays, so the wait covers the story's start as well as
  // the scene change.
  ASSERT_TRUE(StepUntil([] {
    return !SceneSystem::instance()->nowChangingScene() &&
           StorySystem::instance()->playingEpisode() == MasterEnum::Episode::Episode_Areana1;
  }));
  EXPECT_EQ(HeaderUICtrl::instance()->seqWinText(), LTX::Areana_SeqWin());
  EXPECT_FALSE(HeaderUICtrl::instance()->menuWinShown());
}

TEST_F(AreanaSceneTest, TheGardensArenaButtonOpensTheTopScreen) {
  ASSERT_NE(EnterGarden(), nullptr);
  SystemFlagData::SetTutorialFlag(static_cast<int32_t>(MasterEnum::Tutorial::Tutorial_021), true);
  ASSERT_TRUE(eng::test::TapOn("Footer/UIRoot/Canvas/Mover/Buttons/ui_mode_button_03"));
  ASSERT_TRUE(
      StepUntil([] { return AreanaLayer() == "Default" && !SceneSystem::instance()->nowChangingScene(); }, 900));
  // The layer is already named Default while its opening still runs, so the entries are looked at
  // only after the opening has finished.
  ASSERT_TRUE(StepUntil([] { return Layer<Areana::UIAreana_Default>()->doneCoOpen(); }));
  EXPECT_TRUE(Shown(std::string(kTop) + "AreanaButton"));
}

TEST_F(AreanaSceneTest, TheTopScreenShowsTheOpenedEntriesWithTheirMarks) {
  // The first two lines are the state to set up and the last holds what should show. The flags
  // championship, exAreana and autoBattle serve as both: each is written into the game and then
  // expected on the screen.
  struct Case {
    StoryProgress progress;
    bool championship, exAreana;
    bool areanaShown, pvpShown, autoBattle;
  };
  for (const Case& c : {Case{StoryProgress::SelectEnemy, false, false, true, false, false},
                        Case{StoryProgress::DoneTutorial, true, true, true, true, true}}) {
    SCOPED_TRACE(static_cast<int>(c.progress));
    game->storyProgress = c.progress;
    // The same game serves both passes and may already own the skill, so it is removed first and
    // given back only where the case wants it.
    game->breederData->skillLevelByID.erase(MasterEnum::BSkillKind::BSkillKind_AutoBattle);
    if (c.autoBattle) game->breederData->skillLevelByID[MasterEnum::BSkillKind::BSkillKind_AutoBattle] = 1;
    // This gives the arena button its mark in both passes. The championship's own newOpened is
    // left alone, which is why its mark is expected to be off even where its button shows.
    game->areanaData->newOpened = true;
    const auto category = static_cast<MasterEnum::DragonRaceCategory>(dragon().raceData->category());
    // The championship is opened per dragon category, so the entry depends on the race of the
    // dragon being raised.
    game->championshipData->GetCategory(category)->opened = c.championship;
    // Nothing here closes the ex arena again, so the case that expects it hidden has to stay first
    // in the list.
    if (c.exAreana) game->exAreanaData->SetOpen(ExAreanaRank::D);
    ASSERT_NE(EnterAreana(), nullptr);
    ASSERT_TRUE(StepUntil([] { return Layer<Areana::UIAreana_Default>()->doneCoOpen(); }));
    EXPECT_EQ(Shown(std::string(kTop) + "AreanaButton"), c.areanaShown);
    EXPECT_TRUE(Shown(std::string(kTop) + "AreanaButton/Exclam"));
    EXPECT_EQ(Shown(std::string(kTop) + "PvPButton"), c.pvpShown);
    EXPECT_EQ(Shown(std::string(kTop) + "ChampionshipButton"), c.championship);
    EXPECT_FALSE(Shown(std::string(kTop) + "ChampionshipButton/Exclam"));
    EXPECT_EQ(Shown(std::string(kTop) + "ExAreanaButton"), c.exAreana);
    // Only the breeder's auto-battle skill shows the toggle.
    EXPECT_EQ(Shown("Areana/UIRoot/Default/Mover/AutoBattleButton"), c.autoBattle);
    // Leaving for the Garden makes the next pass enter the arena anew, with the entries built from
    // the changed data.
    SceneSystem::instance()->ChangeScene(SceneName::Garden);
    ASSERT_TRUE(StepUntil([] { return !SceneSystem::instance()->nowChangingScene(); }));
  }
}

TEST_F(AreanaSceneTest, UnlockNoticesComeChampionshipFirstThenTheExArena) {
  // Both flags are raised before the one entry, so the order of the two dialogs comes from the
  // scene and not from the test.
  Areana::AreanaCtrl::startParam()._unlockChampionship = true;
  Areana::AreanaCtrl::startParam()._unlockExAreana = true;
  game->storyProgress = StoryProgress::DoneTutorial;
  SystemFlagData::SetTutorialFlag(static_cast<int32_t>(MasterEnum::Tutorial::Tutorial_021), true);
  SceneSystem::instance()->ChangeScene(SceneName::Areana);
  ASSERT_TRUE(StepUntil([] { return DialogWindow::isOpen(); }, 900));
  const auto* category = MasterData::DragonRaceCategory::Select(
      static_cast<MasterEnum::DragonRaceCategory>(dragon().raceData->category()));
  ASSERT_NE(category, nullptr);
  // The text carries the championship name of the dragon's own category, so a notice for another
  // category would fail here.
  EXPECT_EQ(DialogText(), eng::sys::Format(LTX::Areana_UnlockChampionship(), category->championshipName().ToString()));
  Answer(true);
  // This wait accepts any open dialog. The text check after it is what tells the second notice
  // from the first.
  ASSERT_TRUE(StepUntil([] { return DialogWindow::isOpen(); }));
  EXPECT_EQ(DialogText(), LTX::Areana_UnlockExAreana());
  Answer(true);
  ASSERT_TRUE(StepUntil([] { return Layer<Areana::UIAreana_Default>()->doneCoOpen(); }));
  // Showing a notice uses up its flag; one left raised would bring the same notice back on the
  // next entry.
  EXPECT_FALSE(Areana::AreanaCtrl::startParam()._unlockChampionship);
  EXPECT_FALSE(Areana::AreanaCtrl::startParam()._unlockExAreana);
}

TEST_F(AreanaSceneTest, TheReviewQuestionOpensTheStorePageOnlyOnYes) {
  Settings::instance().Set(StorePage::AddressSetting, "https://store.example/scalegrove");
  // No has to come first. The list of opened pages is compared as a whole and is not emptied
  // between the passes, so after Yes the empty expectation could no longer hold.
  for (const bool yes : {false, true}) {
    // Raised again in each pass because asking the question lowers it, whichever answer is given.
    Areana::UIAreana_Default::requireReviewSuggestion() = true;
    game->storyProgress = StoryProgress::DoneTutorial;
    SystemFlagData::SetTutorialFlag(static_cast<int32_t>(MasterEnum::Tutorial::Tutorial_021), true);
    SceneSystem::instance()->ChangeScene(SceneName::Areana);
    ASSERT_TRUE(StepUntil([] { return DialogWindow::isOpen(); }, 900)) << yes;
    EXPECT_EQ(DialogText(), LTX::Areana_StoreReviewDialog());
    Answer(yes);
    ASSERT_TRUE(StepUntil([] { return Layer<Areana::UIAreana_Default>()->doneCoOpen(); })) << yes;
    EXPECT_FALSE(Areana::UIAreana_Default::requireReviewSuggestion());
    // Comparing the whole list also shows that Yes opened the page once and not twice.
    EXPECT_EQ(StorePage::opened(),
              yes ? std::vector<std::string>{"https://store.example/scalegrove"} : std::vector<std::string>{})
        << yes;
    SceneSystem::instance()->ChangeScene(SceneName::Garden);
    ASSERT_TRUE(StepUntil([] { return !SceneSystem::instance()->nowChangingScene(); }));
  }
}

TEST_F(AreanaSceneTest, TheTutorialLeadsToTheFirstMatchAndIntoItsBattle) {
  game->storyProgress = StoryProgress::SelectEnemy;
  ASSERT_NE(EnterAreana(), nullptr);
  TapTo(std::string(kTop) + "AreanaButton", "RankSelect");
  TapTo(std::string(kRanks) + "RankButton0", "EnemySelect");
  SelectAndFight(kEnemies, 0);
  Answer(true);
  EXPECT_EQ(game->storyProgress, StoryProgress::PlayBattle);
  // Rows count from 0 and match ids from 1, so row 0 of the first rank is match 1.
  EXPECT_EQ(Battle::BattleCtrl::startParam()._mstWrapper->name(), MatchName(1));
}

TEST_F(AreanaSceneTest, AnArenaMatchFillsTheBattleStartRecordWithEveryEnemyInItsPlace) {
  ASSERT_NE(EnterAreana(), nullptr);
  TapTo(std::string(kTop) + "AreanaButton", "RankSelect");
  // Only the open ranks take presses.
  eng::test::TapOn(std::string(kRanks) + "RankButton1");
  // The press's own result is not checked. Ten frames give a wrong transition time to show before
  // the layer is read.
  Step(10);
  EXPECT_EQ(AreanaLayer(), "RankSelect");
  TapTo(std::string(kRanks) + "RankButton0", "EnemySelect");
  // This rank has two matches, which fit on one page: hence no arrows, no row with index 2 and a
  // progress out of 2.
  EXPECT_EQ(TextAt(std::string(kEnemies) + "PageIndex"), "1/1");
  EXPECT_FALSE(Shown(std::string(kEnemies) + "LeftArrow"));
  EXPECT_FALSE(Shown(std::string(kEnemies) + "RightArrow"));
  EXPECT_FALSE(Shown(Row(kEnemies, 2)));
  EXPECT_EQ(TextAt(Row(kEnemies, 1) + "/RoundNum"), "Rounds: 2");
  EXPECT_EQ(TextAt(std::string(kEnemies) + "WinProgress/Text"), "Cleared 0/2");
  // Fight without a selection only asks for one.
  ASSERT_TRUE(eng::test::TapOn(std::string(kEnemies) + "NextButton"));
  ASSERT_TRUE(StepUntil([] { return DialogWindow::isOpen(); }));
  EXPECT_EQ(DialogText(), LTX::Areana_EnemySelect_NotSelectedError());
  Answer(true);
  SelectAndFight(kEnemies, 1);
  Answer(false);
  EXPECT_EQ(AreanaLayer(), "EnemySelect");
  // The row is not selected again: answering No keeps the selection, so Fight brings the question
  // straight back.
  ASSERT_TRUE(eng::test::TapOn(std::string(kEnemies) + "NextButton"));
  ASSERT_TRUE(StepUntil([] { return DialogWindow::isOpen(); }));
  Answer(true);
  // The record is filled by the time Yes has been answered, so it can be read before the battle
  // scene is up.
  const Battle::BattleCtrl::StartParam& param = Battle::BattleCtrl::startParam();
  ASSERT_NE(param._mstWrapper, nullptr);
  EXPECT_EQ(param._mstWrapper->name(), MatchName(2));
  EXPECT_EQ(param._playerDraonDataArray[0], game->currentDragon);
  EXPECT_EQ(param._enemyCharaID, "npc_hana");
  EXPECT_EQ(param._sceneCaller, Battle::BattleSceneCaller::Areana);
  // The match's two rounds need two enemies. Slots 0 and 1 are filled in order and the third stays
  // null.
  ASSERT_NE(param._enemyDragonDataArray[0], nullptr);
  ASSERT_NE(param._enemyDragonDataArray[1], nullptr);
  EXPECT_EQ(param._enemyDragonDataArray[2], nullptr);
  EXPECT_TRUE(StepUntil([] { return InBattle(); }));
}

TEST_F(AreanaSceneTest, TheExArenaAsksForItsFeeAndChargesItOnlyWhenTheBattleStarts) {
  game->exAreanaData->SetOpen(ExAreanaRank::D);
  // Rank C is opened too because the test goes through the second rank button, and only open ranks
  // take presses.
  game->exAreanaData->SetOpen(ExAreanaRank::C);
  ASSERT_NE(EnterAreana(), nullptr);
  TapTo(std::string(kTop) + "ExAreanaButton", "ExRankSelect");
  TapTo(std::string(kExRanks) + "RankButton1", "ExEnemySelect");
  EXPECT_FALSE(Shown(Row(kExEnemies, 0) + "/Reward1"));  // no fee
  EXPECT_EQ(TextAt(Row(kExEnemies, 1) + "/Reward1/Text"), Utility::MakeMoneyText(300));
  // Too little money: only the notice.
  game->ConsumeMoney(game->GetMoney() - 299);
  // The row costs 300 and 299 is left, one short of the fee, so the press must end in the notice
  // with the money untouched.
  SelectAndFight(kExEnemies, 1);
  EXPECT_EQ(DialogText(), LTX::Areana_EnemySelect_NotEnoughMoney());
  Answer(true);
  EXPECT_EQ(game->GetMoney(), 299);
  // One more makes exactly 300, the smallest sum that is enough. The row stays selected after the
  // notice, so Fight alone is pressed next.
  game->AddMoney(1, false);
  ASSERT_TRUE(eng::test::TapOn(std::string(kExEnemies) + "NextButton"));
  ASSERT_TRUE(StepUntil([] { return DialogWindow::isOpen(); }));
  // Only the amount is looked for, so the wording around it can change.
  EXPECT_NE(DialogText().find(Utility::MakeMoneyText(300)), std::string::npos);
  Answer(false);
  EXPECT_EQ(game->GetMoney(), 300);
  ASSERT_TRUE(eng::test::TapOn(std::string(kExEnemies) + "NextButton"));
  ASSERT_TRUE(StepUntil([] { return DialogWindow::isOpen(); }));
  Answer(true);
  // 300 less the fee of 300 leaves 0, so the fee was taken once and only after Yes.
  EXPECT_EQ(game->GetMoney(), 0);
  EXPECT_TRUE(Battle::BattleCtrl::startParam()._mstWrapper->isExAreana());
}

TEST_F(AreanaSceneTest, TheChampionshipListsTheDragonsCategoryAndClosesBackToTheTop) {
  const auto category = static_cast<MasterEnum::DragonRaceCategory>(dragon().raceData->category());
  game->championshipData->GetCategory(category)->opened = true;
  // Raised beforehand so that the check below proves that opening the list clears it.
  game->championshipData->newOpened = true;
  ASSERT_NE(EnterAreana(), nullptr);
  TapTo(std::string(kTop) + "ChampionshipButton", "EnemySelect");
  EXPECT_FALSE(game->championshipData->newOpened);
  // The championship and the arena share one enemy screen, and this flag tells it which list to
  // show.
  EXPECT_TRUE(Areana::UIAreana_EnemySelect::startParam().championship);
  EXPECT_EQ(Layer<Areana::UIAreana_EnemySelect>()->battleInfoArray().size(),
            MasterData::ChampionShip::SelectByCategory(category).size());
  TapTo(std::string(kEnemies) + "CloseButton", "Default");
  // The flag belongs to the start parameter and not to one visit, so closing has to lower it or
  // the next arena list would open as a championship.
  EXPECT_FALSE(Areana::UIAreana_EnemySelect::startParam().championship);
}

}  // namespace
