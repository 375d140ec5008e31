// A new contract in the garden: the race pages, the fee and the period, the dragon made at the race's
// confirmation, and the name that saves everything.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "GardenFixture.h"
#include "app/SceneSystem.h"
#include "app/UICtrl.h"
#include "app/UILayer.h"
#include "engine/input/Gestures.h"
#include "engine/sys/Format.h"
#include "engine/test/TestInput.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/MasterEnum/Episode.h"
#include "foundation/MasterEnum/Tutorial.h"
#include "foundation/Utility.h"
#include "garden/view/GardenCtrl.h"
#include "garden/view/UIGarden_ContractMain.h"
#include "garden/view/UIGarden_ContractNameInput.h"
#include "masterdata/DragonRace.h"
#include "savedata/Inventory.h"
#include "savedata/RecordData.h"
#include "savedata/SystemFlagData.h"
#include "ui/DialogWindow.h"
#include "ui/UIButton.h"

namespace {

using Garden::GardenCtrl;
using Garden::UIGarden_ContractMain;

constexpr auto kEmber = static_cast<MasterEnum::DragonRace>(101);
constexpr auto kCinder = static_cast<MasterEnum::DragonRace>(102);  // fee 3,000, needs item 701
constexpr auto kMagma = static_cast<MasterEnum::DragonRace>(103);
// The item that race 102 asks for; without it that race is missing from its page.
constexpr auto kHarp = static_cast<MasterEnum::Item>(701);
// The item that brings race 302 onto the third page.
constexpr auto kTrophy = static_cast<MasterEnum::Item>(703);
constexpr const char* kMain = "Garden/UIRoot/ContractMain/Mover/";

class ContractTest : public GardenFixture {
 protected:
  // Takes away the dragon that the base fixture contracted, since the contract screens are for a
  // record without one, and sets the flags before the garden is entered because they decide where
  // it opens.
  void SetUp() override {
    GardenFixture::SetUp();
    game->currentDragon = nullptr;
    SystemFlagData::SetTutorialFlag(static_cast<int32_t>(MasterEnum::Tutorial::Tutorial_001), true);
    // The contract's first episode was played before: the garden opens on the contract.
    SystemFlagData::SetEpisodeFlag(static_cast<int32_t>(MasterEnum::Episode::Episode_Contract1), true);
  }
  // Waits for the garden and also for the event system to be enabled for every layer, so the taps
  // that follow are not sent while input is still restricted. It sets ctrl, which Layer, Main and
  // the tests use afterwards.
  void EnterGarden() {
    SceneSystem::instance()->ChangeScene(SceneName::Garden);
    ASSERT_TRUE(StepUntil([] {
      return SceneSystem::GetCurrent<GardenCtrl>() &&
             *Utility::eventSystemEnableFlags == Utility::EventSystemSetEnableLayer::Everyone;
    }));
    ctrl = SceneSystem::GetCurrent<GardenCtrl>();
    Step(5);
  }
  // From the introduction to the race pages.
  void OpenRacePages() {
    EnterGarden();
    ASSERT_EQ(Layer(), GardenCtrl::LayerContract);
    StepSeconds(3.0);
    ASSERT_TRUE(eng::test::TapOn("Garden/UIRoot/Contract/NextButton"));
    ASSERT_TRUE(StepUntil([&] { return Layer() == GardenCtrl::LayerContractMain; }));
    Step(10);
  }
  std::string Layer() const {
    UILayer* layer = ctrl->uiCtrl()->currentLayer();
    return layer ? layer->layerName() : "";
  }
  // Dereferences the cast directly, so it may be called only while the race pages are the current
  // layer. OpenRacePages waits for exactly that.
  UIGarden_ContractMain& Main() { return *dynamic_cast<UIGarden_ContractMain*>(ctrl->uiCtrl()->currentLayer()); }
  std::string MainText(const std::string& path) { return Find(kMain + path)->GetComponent<eng::Text>()->text(); }
  bool DecideInteractable() {
    return Find(std::string(kMain) + "ButtonLine/decide_button")->GetComponent<UIButton>()->interactable();
  }
  void TapMain(const std::string& path) {
    ASSERT_TRUE(eng::test::TapOn(kMain + path));
    Step(2);
  }
  // Confirms the shown race and waits out the report.
  void Contract() {
    TapMain("ButtonLine/decide_button");
    Answer(true);
    StepSeconds(3.5);
    ASSERT_TRUE(StepUntil([&] { return Layer() == GardenCtrl::LayerContractNameInput; }));
    Step(10);
  }
  bool TypeName(const std::string& name) {
    return eng::test::TypeText("Garden/UIRoot/ContractNameInput/InputField", name);
  }
  // Reads the file on disk and not the record in memory, which lets a test compare the two. A
  // missing or empty file gives null.
  std::shared_ptr<GameData> Saved() {
    std::ifstream in(GameDataManager::savePath(), std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return bytes.empty() ? nullptr : GameDataManager::Load<GameData>(bytes);
  }
  GardenCtrl* ctrl = nullptr;
};

TEST_F(ContractTest, PeriodTextFollowsTheBondTurnsUpToFifty) {
  struct Case {
    int32_t bond, period;
    const std::string& format;
    int32_t shown;
  };
  // The bond turns are added to the race's period and the sum stops at 50: 5 + 20 shows 25, while
  // 35 + 20 = 55 shows 50. The last case reaches 50 without a bond and still takes the maximum
  // wording, so the cap is decided before the "no bond" wording.
  const Case cases[] = {
      {0, 20, LTX::Garden_Contract_TurnInit(), 20},
      {5, 20, LTX::Garden_Contract_TurnAdded(), 25},
      {35, 20, LTX::Garden_Contract_TurnMax(), 50},
      {0, 50, LTX::Garden_Contract_TurnMax(), 50},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UIGarden_ContractMain::MakePeriodText(c.bond, c.period), eng::sys::Format(c.format, c.shown))
        << c.bond << " + " << c.period;
  }
  // The same cap must hold for the dragon that is really made, not just for the text on the
  // screen.
  game->additionalTurn = 35;
  EXPECT_EQ(DragonData::Create(kEmber, false)->__contractPeriod, 50);
}

TEST_F(ContractTest, RacesWithAContractItemAreOfferedOnlyWhileItIsHeld) {
  // Flattens the pages to race ids, so that one comparison covers the grouping, the order and
  // which races are offered.
  auto ids = [](const std::vector<UIGarden_ContractMain::Page>& pages) {
    std::vector<std::vector<int32_t>> out;
    for (const auto& page : pages) {
      out.emplace_back();
      for (const auto* race : page._races) out.back().push_back(static_cast<int32_t>(race->id()));
    }
    return out;
  };
  using Ids = std::vector<std::vector<int32_t>>;
  EXPECT_EQ(ids(UIGarden_ContractMain::MakePages(game->inventory.get())), (Ids{{101, 102, 103}, {201}, {301}}));
  // Adding the negative of the held number brings the item to 0. Race 102 then drops out of the
  // first page and, with the other item added, 302 joins the third.
  game->inventory->AddItem(kHarp, -game->inventory->GetItemNum(kHarp));
  game->inventory->AddItem(kTrophy, 1);
  EXPECT_EQ(ids(UIGarden_ContractMain::MakePages(game->inventory.get())), (Ids{{101, 103}, {201}, {301, 302}}));
}

TEST_F(ContractTest, PagesWrapAroundAndEachPageKeepsItsColourWhileOpen) {
  OpenRacePages();
  EXPECT_EQ(MainText("ButtonLine/index_win/Text"), "1/3");
  EXPECT_TRUE(Find(std::string(kMain) + "LeftArrow")->GetComponent<UIButton>()->interactable());
  TapMain("ColorWin/Button_2");
  EXPECT_EQ(MainText("NameWin/Text"), MasterData::DragonRace::Select(kMagma)->name().current);
  TapMain("LeftArrow");  // from the first page to the last
  EXPECT_EQ(Main().pageIndex(), 2);
  // The last page offers race 301 alone because the item for 302 is not held, so its second colour
  // button is hidden.
  EXPECT_FALSE(Find(std::string(kMain) + "ColorWin/Button_1")->activeSelf());
  eng::TouchFinger swipe;
  // The handler is called directly with a finger movement. A negative x moves on one page, here
  // from 2 round to 0, and a positive x moves back from 0 to 2.
  swipe.swipeScreenDelta = {-200.f, 0.f};
  Main().SwipeScrollPanel_OnDetectSwipe(swipe);  // leftwards goes right, from the last page to the first
  EXPECT_EQ(Main().pageIndex(), 0);
  // The first page still shows the third colour picked before paging away: the choice is kept per
  // page.
  EXPECT_EQ(MainText("NameWin/Text"), MasterData::DragonRace::Select(kMagma)->name().current);
  swipe.swipeScreenDelta = {200.f, 0.f};
  Main().SwipeScrollPanel_OnDetectSwipe(swipe);
  EXPECT_EQ(Main().pageIndex(), 2);

  // Leaving the layer and coming back starts afresh, on the first page with its first race, so the
  // kept colours last only as long as the layer stays open.
  ctrl->uiCtrl()->Change(GardenCtrl::LayerContract);
  Step(30);
  ctrl->uiCtrl()->Change(GardenCtrl::LayerContractMain);
  ASSERT_TRUE(StepUntil([&] { return Layer() == GardenCtrl::LayerContractMain; }));
  Step(10);
  EXPECT_EQ(Main().pageIndex(), 0);
  EXPECT_EQ(MainText("NameWin/Text"), MasterData::DragonRace::Select(kEmber)->name().current);
}

TEST_F(ContractTest, AFreeRaceNeedsNoMoneyAndShortMoneyLocksTheDecision) {
  game->ConsumeMoney(game->GetMoney());
  OpenRacePages();
  EXPECT_EQ(MainText("GoldAndTurn/Gold/Text"), LTX::Garden_Contract_FreeFree());
  EXPECT_TRUE(DecideInteractable());
  TapMain("ColorWin/Button_1");
  EXPECT_EQ(MainText("GoldAndTurn/Gold/Text"), Utility::MoneyFormatString(3000));
  EXPECT_FALSE(DecideInteractable());
  // Calls the handler past the locked button to show that it checks the money itself: no dialog
  // opens and one log entry is written. The text counted below has to match the logged one letter
  // for letter.
  Main().OnClickDeciede();
  Step(2);
  EXPECT_FALSE(DialogWindow::isOpen());
  EXPECT_EQ(log().Count("Money is not enought"), 1);
}

TEST_F(ContractTest, AnsweringNoCreatesAndChargesNothing) {
  // Money is noted before the screen opens, because a race with a fee is chosen and then declined;
  // both the dragon and the amount must be as before.
  const int64_t money = game->GetMoney();
  OpenRacePages();
  TapMain("ColorWin/Button_1");
  TapMain("ButtonLine/decide_button");
  Answer(false);
  Step(10);
  EXPECT_EQ(game->currentDragon, nullptr);
  EXPECT_EQ(game->GetMoney(), money);
  EXPECT_EQ(Layer(), GardenCtrl::LayerContractMain);
  EXPECT_TRUE(DecideInteractable());
}

// Two stages are checked: the race's confirmation makes the dragon and takes the fee in memory,
// and the name's confirmation writes both to the save together.
TEST_F(ContractTest, TheFeeAndTheDragonAreSavedOnlyWithItsName) {
  ASSERT_EQ(game->inventory->GetItemNum(kHarp), 1);  // a new game holds one
  // Puts a record without a dragon and with the full money on disk, which is what Saved() must
  // keep returning until the name is accepted.
  GameData::Save();
  const int64_t money = game->GetMoney();
  OpenRacePages();
  TapMain("ColorWin/Button_1");
  Contract();
  ASSERT_NE(game->currentDragon, nullptr);
  EXPECT_EQ(game->currentDragon->race, kCinder);
  EXPECT_EQ(game->GetMoney(), money - 3000);
  // The file still has the old money and no dragon, so a stop before the naming loses neither the
  // fee nor the contract.
  EXPECT_EQ(Saved()->currentDragon, nullptr);
  EXPECT_EQ(Saved()->GetMoney(), money);

  // Empty, blank and marked-up names are refused with the check's message; the screen stays.
  for (const std::string bad : {"", " \xE3\x80\x80 ", "\t\r\n", "<b>Ruby"}) {
    ASSERT_TRUE(TypeName(bad));
    Step(2);
    // The handler is called directly for each refused name. The message has to be answered before
    // the next name is typed, which also shows that the input screen is still the current layer.
    dynamic_cast<Garden::UIGarden_ContractNameInput*>(ctrl->uiCtrl()->currentLayer())->OnClickDeciede();
    Step(2);
    ASSERT_TRUE(DialogWindow::isOpen()) << bad;
    Answer(true);
  }
  EXPECT_EQ(Saved()->currentDragon, nullptr);

  // The tab and the control character are dropped and not refused, so the name saved below is
  // "Ruby".
  ASSERT_TRUE(TypeName("Ru\tby\x01"));
  Step(2);
  ASSERT_TRUE(eng::test::TapOn("Garden/UIRoot/ContractNameInput/decide_button"));
  Step(2);
  Answer(true);
  StepSeconds(1.0);
  eng::test::Tap({960.f, 540.f});
  ASSERT_TRUE(
      StepUntil([&] { return SceneSystem::GetCurrent<GardenCtrl>() && Layer() == GardenCtrl::LayerDefault; }, 1200));
  auto saved = Saved();
  ASSERT_NE(saved->currentDragon, nullptr);
  EXPECT_EQ(saved->currentDragon->name, "Ruby");
  EXPECT_EQ(saved->currentDragon->race, kCinder);
  EXPECT_EQ(saved->GetMoney(), money - 3000);
  // The new contract counts as the first dragon bred in the record.
  EXPECT_EQ(saved->recordData->bredNum, 1);
  EXPECT_EQ(saved->inventory->GetItemNum(kHarp), 1);  // the contract item is kept
}

}  // namespace
