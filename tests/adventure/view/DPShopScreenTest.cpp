// The daily-point shop frame by frame: the quantity within what the points pay for and the 999 held,
// the digit wheels, maps bought as new random maps, accessories listed only while not held, the tab
// marks cleared by viewing, and the first tab with goods chosen at opening.
#include <gtest/gtest.h>

#include <set>

#include "WorldFixture.h"
#include "adventure/view/UIWorld_DPShop.h"
#include "adventure/view/UIWorld_DPShopBuyDialog.h"
#include "adventure/view/UIWorld_DPShopProduct.h"
#include "foundation/LTX.h"
#include "savedata/DPShopOpenData.h"
#include "savedata/Inventory.h"
#include "savedata/MapData.h"
#include "ui/UIButton.h"

namespace {

using World::UIWorld_DPShop;
using Tab = UIWorld_DPShop::TabKind;

// Enters the world, switches to the daily-point shop layer and drives it by taps on paths relative
// to kShop. A test sets points, held items or shop lists on the game record first and then calls
// Open, since the goods are settled on opening. Afterwards it compares the shop's own state, the
// texts shown, the record and, for one purchase, the save file.
class DPShopScreenTest : public WorldFixture {
 protected:
  static constexpr const char* kShop = "World/UIRoot/DPShop/Mover/";
  UIWorld_DPShop* Shop() {
    // The layer is looked up at each call because a second Open enters the world again. The result
    // is null while no world scene is current, and the tests use it unchecked, so Open has to come
    // first.
    auto* ctrl = SceneSystem::GetCurrent<World::WorldCtrl>();
    return ctrl ? dynamic_cast<UIWorld_DPShop*>(ctrl->uiCtrl()->Get(World::WorldCtrl::UILayer_DPShop)) : nullptr;
  }
  void Open() {
    ASSERT_NE(EnterWorld(), nullptr);
    // The layer is changed directly, with no button of the main screen involved, and then waited
    // for by name before any tap.
    SceneSystem::GetCurrent<World::WorldCtrl>()->uiCtrl()->Change(World::WorldCtrl::UILayer_DPShop);
    ASSERT_TRUE(StepUntil([] { return WorldLayer() == World::WorldCtrl::UILayer_DPShop; }));
    Step(3);
  }
  void Tap(const std::string& path) {
    ASSERT_TRUE(eng::test::TapOn(std::string(kShop) + path)) << path;
    Step(2);
  }
  // Selects the product of the tab by its item id.
  void SelectProduct(Tab tab, int32_t itemID) {
    // The object name carries the numeric value of TabKind, so reordering that enum changes which
    // tab is tapped.
    Tap("Tabs/Tab" + std::to_string(static_cast<int32_t>(tab)));
    const auto& products = Shop()->currentTabProducts();
    for (size_t i = 0; i < products.size(); ++i) {
      if (products[i]->masterID() != itemID) continue;
      // The index in the product list doubles as the row number on page 0, so only products on the
      // first page can be reached this way.
      Tap("Win/View/Content/0/Item" + std::to_string(i));
      return;
    }
    FAIL() << "no product " << itemID;
  }
};

TEST(DPShopQuantityTest, TheMostThatCanBeBoughtIsWhatThePointsPayWithinTheRoomLeft) {
  using Dialog = UIWorld_DPShop::BuyDialog;
  // The points pay for 250 / 100 = 2, but 999 - 998 leaves room for one.
  EXPECT_EQ(Dialog::NumOfCanBuy(250, 100, 998, false), 1);
  EXPECT_EQ(Dialog::NumOfCanBuy(250, 100, 0, false), 2);
  EXPECT_EQ(Dialog::NumOfCanBuy(50, 100, 0, false), 0);
  // The points would pay for 5000; the room of 999 - 990 = 9 decides.
  EXPECT_EQ(Dialog::NumOfCanBuy(5000, 1, 990, false), 9);
  // A price of 0 must not be divided by; only the room left counts.
  EXPECT_EQ(Dialog::NumOfCanBuy(0, 0, 998, false), 1);
  // With the last argument true the answer stops at 1, though points and room would allow 2.
  EXPECT_EQ(Dialog::NumOfCanBuy(250, 100, 0, true), 1);
}

TEST_F(DPShopScreenTest, TheDigitsWrapAndTheQuantityIsClampedToWhatCanBeBought) {
  game->dailyPoint = 250;
  Open();
  EXPECT_EQ(LayoutMisses(), 0);
  SelectProduct(Tab::Ability, 2011);
  Tap("BuyButton");
  UIWorld_DPShop::BuyDialog& dialog = Shop()->buyDialog();
  ASSERT_TRUE(dialog.isOpen());
  // 250 points at a price of 100 pay for two.
  EXPECT_EQ(dialog.numOfCanUse(), 2);
  EXPECT_EQ(dialog.totalAmount(), 1);
  // The first argument picks the digit, 0 for the ones, and the second is the step. The clamped
  // total is written back to the wheels, which is why two steps down from here reach 0.
  dialog.TurnFigure(1, 1);  // tens 1: 11 is more than 2
  EXPECT_EQ(dialog.totalAmount(), 2);
  dialog.TurnFigure(0, -1);
  dialog.TurnFigure(0, -1);
  EXPECT_EQ(dialog.totalAmount(), 0);
  // A quantity of 0 can be dialled but not confirmed.
  EXPECT_FALSE(Find(std::string(kShop) + "BuyDialog/Mover/YesButton")->GetComponent<UIButton>()->IsInteractable());
  for (int i = 0; i < 9; ++i) dialog.TurnFigure(0, 1);  // 9 clamps to 2, the wheel shows 2
  EXPECT_EQ(dialog.totalAmount(), 2);
  Tap("BuyDialog/Mover/YesButton");
  EXPECT_FALSE(dialog.isOpen());
  EXPECT_EQ(game->inventory->GetItemNum(static_cast<MasterEnum::Item>(2011)), 2);
  // 250 - 2 * 100 = 50, expected alike in the record, on the screen and in the save file.
  EXPECT_EQ(game->dailyPoint, 50);
  EXPECT_EQ(TextAt(std::string(kShop) + "DP/Value"), "50");
  EXPECT_EQ(Saved()->dailyPoint, 50);
}

TEST_F(DPShopScreenTest, BuyingThreeSilverSpecialMapsAddsThreeNewMapsEachWithItsOwnId) {
  game->dailyPoint = 500;
  Open();
  SelectProduct(Tab::Map, 812);
  Tap("BuyButton");
  // The dialog opens at 1, so two steps up make 3.
  Shop()->buyDialog().TurnFigure(0, 1);
  Shop()->buyDialog().TurnFigure(0, 1);
  Tap("BuyDialog/Mover/YesButton");
  ASSERT_EQ(game->inventory->_mapList.size(), 3u);
  std::set<std::string> uids;
  for (const auto& map : game->inventory->_mapList) {
    EXPECT_EQ(map->category, MasterEnum::MapCategory::Special);
    EXPECT_EQ(map->level, MapLevel::Silver);
    EXPECT_EQ(map->earnReason, MapEarnReason::ADV);
    EXPECT_EQ(map->masterIDs.size(), 3u);
    uids.insert(map->UID.value());
  }
  // A set drops duplicates, so three entries mean three different ids.
  EXPECT_EQ(uids.size(), 3u);
  EXPECT_EQ(game->dailyPoint, 500 - 3 * 60);
}

TEST_F(DPShopScreenTest, AnAccessoryHeldIsNotListedAndOneBoughtNowStaysGreyUntilTheNextVisit) {
  game->dailyPoint = 1000;
  game->inventory->AddItem(static_cast<MasterEnum::Item>(704), 1);  // the contract item is held
  Open();
  EXPECT_EQ(Shop()->tabKind(), Tab::Accessory);
  Tap("Tabs/Tab1");
  // Holding item 704 before opening is enough to leave this tab without goods.
  EXPECT_TRUE(Shop()->currentTabProducts().empty());
  EXPECT_TRUE(Shown(std::string(kShop) + "EmptyText"));
  SelectProduct(Tab::Accessory, 604);
  Tap("BuyButton");
  // No digit wheel is shown for an accessory, as only one can be bought.
  EXPECT_FALSE(Shown(std::string(kShop) + "BuyDialog/Mover/Figures/Item0"));
  Tap("BuyDialog/Mover/YesButton");
  ASSERT_EQ(Shop()->currentTabProducts().size(), 1u);
  EXPECT_FALSE(Shop()->currentTabProducts()[0]->canBuy());
  EXPECT_EQ(Shop()->currentTabProducts()[0]->GetCannotBuyReason(), LTX::World_DPShop_ItemAlreadyHave());
  EXPECT_EQ(game->dailyPoint, 920);
  Tap("CloseButton");
  Open();
  // Opening again rebuilds the lists: 604 is now held as well, so the accessory and contract tabs
  // are both passed over.
  EXPECT_EQ(Shop()->tabKind(), Tab::Ability);  // nothing left to sell in the first two tabs
}

TEST_F(DPShopScreenTest, SelectingTheLastNewProductOfATabClearsItsMarkAndTheWelcome) {
  DPShopOpenData& shop = *game->dpShopOpenData;
  // Only 801 keeps its mark, so viewing that one product must clear the whole tab.
  for (auto& p : shop.openedMapList) p->newMark = p->masterID == 801;
  // This value is stored apart from the marks on the products and has to be set to match them.
  shop.existsAnyNewMap = true;
  Open();
  EXPECT_TRUE(Shown(std::string(kShop) + "Tabs/Tab4/NewMark"));
  SelectProduct(Tab::Map, 801);
  EXPECT_FALSE(Shown(std::string(kShop) + "Tabs/Tab4/NewMark"));
  EXPECT_FALSE(shop.existsAnyNewMap);
  EXPECT_FALSE(shop.existsAnyNewProduct());
}

TEST_F(DPShopScreenTest, WithEveryTabEmptyTheAccessoryTabIsShownEmpty) {
  DPShopOpenData& shop = *game->dpShopOpenData;
  for (auto* list : {&shop.openedAcceList, &shop.openedContractList, &shop.openedAbilityList, &shop.openedSpecialList,
                     &shop.openedMapList})
    list->clear();
  Open();
  EXPECT_EQ(Shop()->tabKind(), Tab::Accessory);
  EXPECT_TRUE(Shown(std::string(kShop) + "EmptyText"));
}

}  // namespace
