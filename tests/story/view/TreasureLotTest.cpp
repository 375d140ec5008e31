// The treasure lottery scene on the sample data: the seeded draw, the charge, the boxes, the retry.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/GameUiFixture.h"
#include "app/SceneSystem.h"
#include "app/UICtrl.h"
#include "engine/core/GameObject.h"
#include "engine/test/TestInput.h"
#include "engine/ui/Text.h"
#include "foundation/MasterEnum/SystemFlag.h"
#include "foundation/Utility.h"
#include "foundation/VarietyParam.h"
#include "masterdata/DragonRace.h"
#include "masterdata/Item.h"
#include "masterdata/UtilityStatus.h"
#include "savedata/EventData.h"
#include "savedata/GameDataManager.h"
#include "savedata/Inventory.h"
#include "savedata/SystemFlagData.h"
#include "story/TreasureLotDraw.h"
#include "story/view/TreasureLot.h"
#include "story/view/UITreasureLot_Default.h"
#include "ui/DialogWindow.h"

namespace {

// This flag separates the free lottery from the charged ones: it is false until a draw completes,
// and a case that needs a later lottery sets it by hand first.
constexpr int32_t kFlag = static_cast<int32_t>(MasterEnum::SystemFlag::SystemFlag_TreasureLot);
constexpr const char* kNext = "TreasureLot/UIRoot/Default/YesButton";

// Each case starts from a saved game that has finished the tutorial, has the event open and holds
// 250000 money. The scene is driven frame by frame through its button and dialogs.
class TreasureLotTest : public GameUiTest {
 protected:
  void SetUp() override {
    GameUiTest::SetUp();
    game->currentDragon = DragonData::Create(static_cast<MasterEnum::DragonRace>(101), true);
    game->storyProgress = StoryProgress::DoneTutorial;
    game->eventData->Open(MasterEnum::Event::Event_DwarfGirl);
    auto happen = std::make_shared<EventData::HappenEvent>();
    happen->id = MasterEnum::Event::Event_DwarfGirl;
    // A fixed seed makes the draw repeatable, which the quit case relies on when it compares two
    // separate draws. The scene needs this entry: with the list empty it draws nothing.
    happen->randomSeed = 77;
    game->eventData->happenEventList.push_back(happen);
    game->__money = 250000;
    // Saving comes last so that the file on disk holds the event, the seed and the money. The quit
    // case reloads this file and would otherwise come back to a game without them.
    GameData::Save();
  }
  // Null while another scene is current or while the scene's layer is of another type, so code
  // that polls during a scene change has to check the result.
  const TreasureBoxes* Boxes() {
    auto* scene = SceneSystem::GetCurrent<TreasureLot::TreasureLot>();
    auto* layer = scene ? dynamic_cast<TreasureLot::UITreasureLot_Default*>(scene->uiCtrl()->currentLayer()) : nullptr;
    return layer ? &layer->boxes() : nullptr;
  }
  static std::string DialogText() {
    auto* text = Layout::RequireRecursive<eng::Text>(DialogWindow::instance()->transform(), "MessageText");
    return text ? text->text() : std::string();
  }
  // The button alone is not enough: every box must be open too. During a scene change this turns
  // false, which is how the cases tell a new lottery from the one before it.
  bool NextShown() {
    eng::GameObject* next = Find(kNext);
    return next != nullptr && next->activeInHierarchy() && Boxes() != nullptr && Boxes()->AllOpened();
  }
  // Enters the lottery and waits until every box is open and Next shows; the boxes' counts.
  std::vector<std::string> Draw() {
    SceneSystem::instance()->ChangeScene(SceneName::TreasureLot);
    // EXPECT is used because the ASSERT macros only compile in functions returning void. After a
    // timeout the method still goes on and may return an empty list.
    EXPECT_TRUE(StepUntil([this] { return NextShown(); }, 1200));
    std::vector<std::string> counts;
    if (const TreasureBoxes* boxes = Boxes()) {
      for (size_t i = 0; i < TreasureBoxes::TreasureNum; ++i)
        if (boxes->box(i).IsActive()) counts.push_back(boxes->box(i).countText());
    }
    return counts;
  }
  // A failed ASSERT in here leaves only this helper; the calling case carries on with its next
  // line.
  void NextAndAnswer(bool yes) {
    ASSERT_TRUE(eng::test::TapOn(kNext));
    ASSERT_TRUE(StepUntil([] { return DialogWindow::isOpen(); }, 120));
    yes ? DialogWindow::instance()->OnClickYes() : DialogWindow::instance()->OnClickNo();
    Step(2);
  }
  // The name alone could match while the change is still running, so the wait also requires that
  // no scene change is in progress.
  bool InScene(SceneName name) {
    return StepUntil(
        [name] { return SceneSystem::GetCurrentSceneName() == name && !SceneSystem::instance()->nowChangingScene(); },
        600);
  }
  // Every race's treasures held.
  static std::vector<int32_t> Treasures() {
    std::vector<int32_t> held;
    for (const MasterData::DragonRace& race : MasterData::DragonRace::recoards())
      held.push_back(
          GameData::current()->inventory->GetItemNum(MasterData::Item::ConvertFromRaceSeqNum(race.seqNumber())));
    return held;
  }
  // Held as 64 bits, so products such as fee * 10 are computed in 64 bits too.
  int64_t fee = VarietyParam::instance().TreasureLotFee;
};

TEST_F(TreasureLotTest, TheFirstLotteryIsFreeAndTheRetryIsChargedPerBox) {
  const auto first = Draw();
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(game->GetMoney(), 250000);
  EXPECT_TRUE(SystemFlagData::Get(kFlag));
  EXPECT_EQ(Plays(SE::BuyItem), 0);

  NextAndAnswer(true);  // through the blank scene into a new lottery
  // The old boxes are still open just after the answer, so waiting for Next at once could succeed
  // on the finished lottery. Waiting first for it to vanish and then to return ensures that the
  // new boxes are counted.
  ASSERT_TRUE(StepUntil([this] { return !NextShown(); }, 600));
  ASSERT_TRUE(StepUntil([this] { return NextShown(); }, 1800));
  const TreasureBoxes* boxes = Boxes();
  ASSERT_TRUE(boxes);
  int32_t shown = 0;
  for (size_t i = 0; i < TreasureBoxes::TreasureNum; ++i) shown += boxes->box(i).IsActive() ? 1 : 0;
  // The charge follows the number of boxes shown, not the number of slots: with three active boxes
  // the balance must be 250000 - 3 * fee.
  EXPECT_EQ(GameData::current()->GetMoney(), 250000 - fee * shown);
  // The purchase sound plays once for the whole charge, however many boxes were paid for, and the
  // free lottery before it added none.
  EXPECT_EQ(Plays(SE::BuyItem), 1);

  NextAndAnswer(false);
  EXPECT_TRUE(InScene(SceneName::Garden));
}

TEST_F(TreasureLotTest, QuittingBeforeTheLotteryIsSavedDrawsTheSameTreasures) {
  const auto first = Draw();
  // Taken before the reload, because loading puts the inventory back to its state before the draw.
  const auto won = Treasures();
  // Quit: the save on disk is the one from before the scene.
  ASSERT_EQ(GameDataManager::instance()->LoadGameDataStep(), std::nullopt);
  // Loading changes the current game data, so the fixture's pointer is fetched again before
  // anything reads through it.
  game = GameData::current();
  EXPECT_FALSE(SystemFlagData::Get(kFlag));
  // The lottery scene is already the current one, so it is entered again by way of the blank
  // scene.
  SceneSystem::instance()->ChangeSceneAcrossBlank(SceneName::TreasureLot);
  ASSERT_TRUE(StepUntil([this] { return !NextShown(); }, 600));
  ASSERT_TRUE(StepUntil([this] { return NextShown(); }, 1200));
  std::vector<std::string> again;
  for (size_t i = 0; i < TreasureBoxes::TreasureNum; ++i)
    if (Boxes()->box(i).IsActive()) again.push_back(Boxes()->box(i).countText());
  EXPECT_EQ(again, first);
  // Both totals start from the same saved inventory, so equal totals mean that the second draw
  // granted the same treasures rather than adding to the first.
  EXPECT_EQ(Treasures(), won);
}

TEST_F(TreasureLotTest, TheBackKeyAsksToQuitWhileTheBoxesFallAndActsAsNextOnceShown) {
  SceneSystem::instance()->ChangeScene(SceneName::TreasureLot);
  // The first box being active marks the middle of the lottery: the scene is running, but Next is
  // not yet available.
  ASSERT_TRUE(StepUntil([this] { return Boxes() && Boxes()->box(0).IsActive(); }, 600));
  eng::test::PressBack();
  Step(2);
  ASSERT_TRUE(DialogWindow::isOpen());
  EXPECT_EQ(DialogText(), "Quit the game?");
  // Declining to quit must leave the lottery running, since the next wait needs the boxes to
  // finish opening.
  DialogWindow::instance()->OnClickNo();
  ASSERT_TRUE(StepUntil([this] { return NextShown(); }, 1200));
  eng::test::PressBack();
  ASSERT_TRUE(StepUntil([] { return DialogWindow::isOpen(); }, 60));
  // rfind with position 0 can only match at the start of the string, so this is a prefix check
  // that leaves the rest of the message free.
  EXPECT_EQ(DialogText().rfind("Try again", 0), 0u);
}

TEST_F(TreasureLotTest, ARetryWithoutTenFeesGoesBackToTheGarden) {
  SystemFlagData::Set(kFlag, true);
  Draw();
  game = GameData::current();
  // One short of ten fees, the highest balance that must still be refused. It is set after the
  // draw so that nothing the first lottery does to the money can shift it.
  game->__money = fee * 10 - 1;
  NextAndAnswer(true);
  // Yes to the retry has closed the question, so a dialog open here is a second one, and
  // confirming it leads to the garden.
  ASSERT_TRUE(DialogWindow::isOpen());
  DialogWindow::instance()->OnClickYes();
  EXPECT_TRUE(InScene(SceneName::Garden));
}

TEST_F(TreasureLotTest, WithoutTheHappeningNothingIsDrawnOrCharged) {
  game->eventData->happenEventList.clear();
  SceneSystem::instance()->ChangeScene(SceneName::TreasureLot);
  ASSERT_TRUE(StepUntil([] { return DialogWindow::isOpen(); }, 600));
  DialogWindow::instance()->OnClickYes();
  EXPECT_TRUE(InScene(SceneName::Garden));
  // The flag stays false, so this visit has not used up the free lottery.
  EXPECT_FALSE(SystemFlagData::Get(kFlag));
  EXPECT_EQ(game->GetMoney(), 250000);
}

TEST_F(TreasureLotTest, TheBonusTextPutsThreeEntriesOnALine) {
  // Each race's treasure at the count held: the green part breaks before the fourth entry, and the
  // held count stands on its own line after three or fewer entries.
  int longer = 0;
  for (const MasterData::DragonRace& race : MasterData::DragonRace::recoards()) {
    if (race.id() == MasterEnum::DragonRace::None) continue;
    const MasterEnum::Item treasure = MasterData::Item::ConvertFromRaceSeqNum(race.seqNumber());
    if (MasterData::Item::Select(treasure) == nullptr) continue;
    // The amount added matches the 3 passed to the bonus calculation below and the 3 expected in
    // the held line.
    game->inventory->AddItem(treasure, 3);
    const auto bonus = Utility::MakeTreasureBonusStatusValues(race, 3);
    const int entries = static_cast<int>(std::count_if(bonus.begin(), bonus.end(), [](int32_t v) { return v != 0; }));
    const std::string text = TreasureLotDraw::MakeTreasureText(treasure);
    SCOPED_TRACE(text);
    const auto open = text.find("<color=#32CD32FF>");
    const auto close = text.find("</color>");
    ASSERT_NE(open, std::string::npos);
    ASSERT_NE(close, std::string::npos);
    const std::string green = text.substr(open, close - open);
    // There is exactly one line break in either layout. With two bonuses it is the last character
    // of the green part; with four it stands before the fourth entry and the part ends in a space.
    EXPECT_EQ(std::count(green.begin(), green.end(), '\n'), 1);
    if (entries > 3) ++longer;
    EXPECT_EQ(green.back(), entries > 3 ? ' ' : '\n');
    // The closing tag is 8 characters long, so this is everything after it. The held count follows
    // directly, as the line break belongs to the green part.
    EXPECT_EQ(text.substr(close + 8), "Held: 3");
  }
  EXPECT_GT(longer, 0);  // the sample races include one with bonuses in four statuses or more
}

}  // namespace
