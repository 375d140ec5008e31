// The battle-point lottery scene: the points are paid before anything is drawn, one box per prize
// falls and opens, the back key waits for Next, and the record is saved on the way back to the
// arena's lottery entry.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "AreanaFixture.h"
#include "arena/view/BPGacha.h"
#include "arena/view/UIBPGacha_Default.h"
#include "foundation/LTX.h"
#include "foundation/VarietyParam.h"
#include "masterdata/Item.h"
#include "masterdata/PvPReward.h"
#include "savedata/Inventory.h"
#include "savedata/PvPData.h"

namespace {

using MasterData::PvPReward;

class BPGachaTest : public AreanaFixture {
 protected:
  void SetUp() override {
    AreanaFixture::SetUp();
    SystemFlagData::SetTutorialFlag(static_cast<int32_t>(MasterEnum::Tutorial::Tutorial_023), true);
    // Only the initial progress is replaced; a sample game that is further on keeps its own.
    if (game->storyProgress == StoryProgress::Initial) game->storyProgress = StoryProgress::DoneTutorial;
  }
  // Rank D's group holds only a food, so every draw gives it.
  const PvPReward* OnlyFood() {
    // Takes the first food row of rank 0 and makes it the whole of group 0. A rate of 100 out of a
    // total of 100 leaves no roll for anything else, so the prize counts below can be exact. The
    // result is null if no such row exists, which each test asserts first.
    for (const PvPReward& row : PvPReward::recoards()) {
      const MasterData::Item* item = row._mstItem();
      if (row.rank() == 0 && item && item->category() == MasterEnum::ItemCategory::ItemCategory_Food) {
        PvPReward::Group group;
        group.records = {&row};
        group.rateArray = {100};
        group.totalRate = 100;
        PvPReward::_groupArray()[0] = group;
        return &row;
      }
    }
    return nullptr;
  }
  void Draw(int32_t count) {
    // The count has to be set before the scene change, because the scene takes it from its start
    // parameter.
    BPGacha::BPGacha::startParam().lotteryNum = count;
    SceneSystem::instance()->ChangeScene(SceneName::BPGacha);
    // Waits only until the scene exists, so a test can still catch the refusal or the falling
    // boxes.
    ASSERT_TRUE(StepUntil([] { return SceneSystem::GetCurrent<BPGacha::BPGacha>() != nullptr; }));
  }
  void BackAtTheLotteryEntry() {
    ASSERT_TRUE(StepUntil(
        [] { return SceneSystem::GetCurrent<Areana::AreanaCtrl>() && !SceneSystem::instance()->nowChangingScene(); }));
    ASSERT_TRUE(StepUntil([] { return AreanaLayer() == "VsGacha"; }));
  }
  static std::shared_ptr<GameData> Saved() {
    // Reads the file back instead of the live game, so a change that was not saved shows up as a
    // difference.
    std::ifstream in(GameDataManager::savePath(), std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return GameDataManager::Load<GameData>(bytes);
  }
  static BPGacha::UIBPGacha_Default* Screen() {
    auto* scene = SceneSystem::GetCurrent<BPGacha::BPGacha>();
    // Null while the scene is not there or another layer is open, so waits test the pointer before
    // asking for a box.
    return scene ? dynamic_cast<BPGacha::UIBPGacha_Default*>(scene->uiCtrl()->currentLayer()) : nullptr;
  }
};

TEST_F(BPGachaTest, TooFewPointsAreRefusedAndNothingIsDrawn) {
  const PvPReward* food = OnlyFood();
  ASSERT_NE(food, nullptr);
  // One point less than ten draws cost, the largest sum that must still be refused.
  game->pvpData->totalBp = 10 * VarietyParam::instance().GachaConsumeBP - 1;
  const int32_t held = game->inventory->GetItemNum(food->item());
  Draw(10);
  ASSERT_TRUE(StepUntil([] { return DialogWindow::isOpen(); }));
  EXPECT_EQ(LayoutMisses(), 0);
  EXPECT_EQ(DialogText(), LTX::BPGacha_NotEnoughBP());
  Answer(true);
  BackAtTheLotteryEntry();
  EXPECT_EQ(game->pvpData->consumedBp, 0);
  EXPECT_EQ(game->inventory->GetItemNum(food->item()), held);
  // The count falls back to 1 even after a refusal, so the ten asked for here does not carry over
  // to the next visit.
  EXPECT_EQ(BPGacha::BPGacha::startParam().lotteryNum, 1);
}

TEST_F(BPGachaTest, TenBoxesFallAndOpenThenNextGoesBackAndTheRecordIsSaved) {
  const PvPReward* food = OnlyFood();
  ASSERT_NE(food, nullptr);
  const int32_t price = VarietyParam::instance().GachaConsumeBP;
  // Ten draws and 3 points over. The total stays as earned and consumedBp grows by ten prices,
  // which leaves the 3 checked below.
  game->pvpData->totalBp = 10 * price + 3;
  const int32_t held = game->inventory->GetItemNum(food->item());
  Draw(10);
  EXPECT_EQ(game->pvpData->battlePoint(), 3);  // paid before anything shows
  // Box 9 is the last of the ten. It has landed while box 0 is still shut, so the boxes all fall
  // before the first one opens.
  ASSERT_TRUE(StepUntil([] { return Screen() && Screen()->item(9).hasFallen(); }, 600));
  EXPECT_FALSE(Screen()->item(0).hasOpened());
  // The back key does nothing while the boxes fall and open.
  eng::test::PressBack();
  Step(2);
  EXPECT_NE(SceneSystem::GetCurrent<BPGacha::BPGacha>(), nullptr);
  ASSERT_TRUE(StepUntil([this] { return Shown("BPGacha/UIRoot/Default/YesButton"); }, 900));
  for (size_t i = 0; i < BPGacha::UIBPGacha_Default::TreasureNum; ++i) EXPECT_TRUE(Screen()->item(i).hasOpened()) << i;
  EXPECT_EQ(TextAt("BPGacha/UIRoot/Default/Items/Item4/UI/Num"), "x" + std::to_string(food->itemNum()));
  // Each box shows the amount of one prize, and the inventory gains it ten times: with 2 to a
  // prize, held plus 20.
  EXPECT_EQ(game->inventory->GetItemNum(food->item()), held + 10 * food->itemNum());
  // While Next shows, the back key presses it.
  eng::test::PressBack();
  BackAtTheLotteryEntry();
  const auto saved = Saved();
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->pvpData->consumedBp, 10 * price);
  EXPECT_EQ(saved->inventory->GetItemNum(food->item()), held + 10 * food->itemNum());
}

TEST_F(BPGachaTest, OneDrawShowsOneBox) {
  ASSERT_NE(OnlyFood(), nullptr);
  // Exactly one price, the smallest sum that is accepted.
  game->pvpData->totalBp = VarietyParam::instance().GachaConsumeBP;
  Draw(1);
  ASSERT_TRUE(StepUntil([this] { return Shown("BPGacha/UIRoot/Default/YesButton"); }, 900));
  EXPECT_TRUE(Shown("BPGacha/UIRoot/Default/Items/Item0"));
  EXPECT_FALSE(Shown("BPGacha/UIRoot/Default/Items/Item1"));
  ASSERT_TRUE(eng::test::TapOn("BPGacha/UIRoot/Default/YesButton"));
  BackAtTheLotteryEntry();
}

}  // namespace
