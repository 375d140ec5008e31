// The garden shop: the start tab, the buy dialog's money and holding limits, the free item, rods bought
// once with the equip question, and the tab marks.
#include <gtest/gtest.h>

#include <string>

#include "GardenFixture.h"
#include "foundation/LTX.h"
#include "foundation/Utility.h"
#include "garden/view/UIGarden_Shop.h"
#include "garden/view/UIGarden_ShopBuyDialog.h"
#include "garden/view/UIGarden_ShopProduct.h"
#include "masterdata/Item.h"
#include "savedata/BreederData.h"
#include "savedata/Inventory.h"
#include "savedata/ShopOpenData.h"
#include "ui/UIButton.h"

namespace {

using Garden::UIGarden_Shop;
using Tab = UIGarden_Shop::TabKind;
constexpr const char* kMover = "Garden/UIRoot/Shop/Mover/";

class ShopTest : public GardenFixture {
 protected:
  int32_t Held(int32_t id) { return game->inventory->GetItemNum(static_cast<MasterEnum::Item>(id)); }
  void Hold(int32_t id, int32_t num) { game->inventory->AddItem(static_cast<MasterEnum::Item>(id), num); }
  // Money is changed by amounts, so the difference is added: going from 1000 to 50 adds -950.
  void SetMoney(int64_t money) { game->AddMoney(static_cast<int32_t>(money - game->GetMoney()), false); }
  // A shop that is already open is left first, because the offered products and the start tab are
  // settled on opening. A rod just bought disappears from the list only that way.
  UIGarden_Shop& Open() {
    if (CurrentLayer().empty()) EnterGarden();
    if (CurrentLayer() == "Shop") ChangeLayer(Garden::GardenCtrl::LayerDefault);
    ChangeLayer(Garden::GardenCtrl::LayerShop);
    return *dynamic_cast<UIGarden_Shop*>(SceneSystem::GetCurrent<Garden::GardenCtrl>()->uiCtrl()->currentLayer());
  }
  bool Shown(const std::string& path) {
    eng::GameObject* go = Find(kMover + path);
    return go != nullptr && go->activeInHierarchy();
  }
  // Selects the product with that id on the shown tab.
  void Choose(UIGarden_Shop& shop, int32_t id) {
    // An id that is not on the shown tab clicks nothing and leaves the earlier selection in place.
    const auto& products = shop.currentTabProducts();
    for (size_t i = 0; i < products.size(); ++i) {
      if (products[i]->masterID() == id) shop.OnClickCell(static_cast<int32_t>(i));
    }
  }
  void PressYes() {
    Find(std::string(kMover) + "BuyDialog/Mover/YesButton")->GetComponent<UIButton>()->Press();
    Step();
  }
  std::string MoneyText() {
    return Find(std::string(kMover) + "BuyDialog/Mover/InfoWin/Money")->GetComponent<eng::Text>()->text();
  }
};

TEST_F(ShopTest, SoldOutRodsOpenTheFoodTabAndTheRodTabSaysSo) {
  // Has to happen before the shop opens. With every opened rod owned the rod tab has nothing to
  // offer, so the shop starts on the food tab.
  for (const auto& open : game->shopOpenData->openedRodList)
    game->inventory->AddRod(static_cast<MasterEnum::Rod>(open->masterID));
  UIGarden_Shop& shop = Open();
  EXPECT_EQ(shop.tabKind(), Tab::Food);
  shop.OnClickTab(static_cast<int32_t>(Tab::Rod));
  Step();
  EXPECT_TRUE(Shown("EmptyText"));
  EXPECT_EQ(NavigatorText(), LTX::Garden_Shop_RodSoldout());
}

TEST_F(ShopTest, AmountStaysWithinTheMoneyAndTheRoomBelow999) {
  SetMoney(1000);
  Hold(2, 997);  // price 300
  UIGarden_Shop& shop = Open();
  shop.OnClickTab(static_cast<int32_t>(Tab::Food));
  Choose(shop, 2);
  shop.OnClickBuy();
  UIGarden_Shop::BuyDialog& dialog = shop.buyDialog();
  ASSERT_TRUE(dialog.isOpen());
  // 1000 / 300 pays for 3, but 999 - 997 leaves room for 2, and the smaller number wins.
  EXPECT_EQ(dialog.numOfCanUse(), 2);  // the money pays for 3
  // The dialog starts at 1, so the second turn would give 3 and is cut back to 2.
  dialog.TurnFigure(0, 1);
  dialog.TurnFigure(0, 1);
  EXPECT_EQ(dialog.totalAmount(), 2);
  EXPECT_EQ(MoneyText(), Utility::MoneyFormatString(600));
  PressYes();
  EXPECT_EQ(Held(2), 999);
  EXPECT_EQ(game->GetMoney(), 400);
  EXPECT_FALSE(dialog.isOpen());
  EXPECT_EQ(NavigatorText(), LTX::Garden_Shop_ThankYou());

  Choose(shop, 2);  // 999 held
  // No room is left, so the dialog stays closed and the navigator names the reason.
  shop.OnClickBuy();
  Step();
  EXPECT_FALSE(dialog.isOpen());
  EXPECT_EQ(NavigatorText(), LTX::Garden_Shop_CannotBuyReason_TooMany());
  Choose(shop, 1);  // price 100 with 400: fine; a price above the money is refused first
  // The money is lowered after the product was chosen, so the refusal depends on the amount held
  // when the button is pressed.
  SetMoney(50);
  shop.OnClickBuy();
  Step();
  EXPECT_EQ(NavigatorText(), LTX::Garden_Shop_CannotBuyReason_Gold());
}

TEST_F(ShopTest, TheTensWheelIsClampedAndMoneyLostUnderTheDialogClampsAgain) {
  SetMoney(1200);  // 12 of the 100 apple
  UIGarden_Shop& shop = Open();
  shop.OnClickTab(static_cast<int32_t>(Tab::Food));
  Choose(shop, 1);
  shop.OnClickBuy();
  UIGarden_Shop::BuyDialog& dialog = shop.buyDialog();
  // The first turn makes 01 into 11. The next would give 21, which is cut to 12, and each further
  // turn from 12 to 22 ends at 12 again.
  for (int i = 0; i < 9; ++i) dialog.TurnFigure(1, 1);
  EXPECT_EQ(dialog.totalAmount(), 12);
  EXPECT_EQ(MoneyText(), Utility::MoneyFormatString(1200));

  SetMoney(500);  // spent elsewhere while the dialog stands open
  // Yes compares the amount with the money once more. 500 pays for 5, so 12 is cut to 5 and the
  // dialog stays open with nothing bought or paid. The second press buys the 5 and leaves no
  // money.
  PressYes();
  EXPECT_TRUE(dialog.isOpen());
  EXPECT_EQ(dialog.totalAmount(), 5);
  EXPECT_EQ(Held(1), 0);
  EXPECT_EQ(game->GetMoney(), 500);
  PressYes();
  EXPECT_EQ(Held(1), 5);
  EXPECT_EQ(game->GetMoney(), 0);
}

TEST_F(ShopTest, AFreeItemIsBoughtUpToTheRoomBelow999) {
  Hold(15, 990);  // the free water
  SetMoney(0);
  UIGarden_Shop& shop = Open();
  shop.OnClickTab(static_cast<int32_t>(Tab::Food));
  Choose(shop, 15);
  shop.OnClickBuy();
  ASSERT_TRUE(shop.buyDialog().isOpen());
  // At a price of zero the money sets no limit, even when there is none. Only the room counts: 999
  // - 990 = 9.
  EXPECT_EQ(shop.buyDialog().numOfCanUse(), 9);
  for (int i = 0; i < 9; ++i) shop.buyDialog().TurnFigure(1, 1);
  EXPECT_EQ(shop.buyDialog().totalAmount(), 9);
  PressYes();
  EXPECT_EQ(Held(15), 999);
}

TEST_F(ShopTest, ABoughtRodIsPaidBeforeTheMedalCheckAndOffersToBeEquipped) {
  SetMoney(5000);
  UIGarden_Shop& shop = Open();
  ASSERT_EQ(shop.tabKind(), Tab::Rod);
  // Id and price are noted before the purchase to compare the stock, the money and the equipped
  // rod with them afterwards.
  const int32_t id = shop.currentTabProducts()[0]->masterID();
  const int32_t price = shop.currentTabProducts()[0]->price();
  shop.OnClickCell(0);
  shop.OnClickBuy();
  ASSERT_TRUE(shop.buyDialog().isOpen());
  // A rod is owned once, so the limit is 1 however much money there is.
  EXPECT_EQ(shop.buyDialog().numOfCanUse(), 1);
  PressYes();
  EXPECT_TRUE(game->inventory->ExistsRodForShop(static_cast<MasterEnum::Rod>(id)));
  // The payment is checked before the equip question is waited for, so the price has to be taken
  // before any dialog comes up.
  EXPECT_EQ(game->GetMoney(), 5000 - price);
  ASSERT_TRUE(StepUntil([] { return DialogWindow::isOpen(); }));
  EXPECT_EQ(shop.currentTabProducts().size(), 1u);  // still listed, in grey, until the next opening
  EXPECT_FALSE(shop.currentTabProducts()[0]->canBuy());
  // Yes to the question puts the new rod into the breeder's hands.
  Answer(true);
  ASSERT_NE(game->breederData->equipRod, nullptr);
  EXPECT_EQ(static_cast<int32_t>(game->breederData->equipRod->ID), id);
  EXPECT_EQ(Open().tabKind(), Tab::Food);  // the only rod offered is owned now
}

TEST_F(ShopTest, ATabMarkStaysWhenItsMarkedProductsAreFilteredOut) {
  // Both calls leave a new mark behind, one for the rod tab and one for the food tab.
  game->shopOpenData->OpenNewRod(3);
  game->shopOpenData->OpenNewFood(6);
  game->inventory->AddRod(static_cast<MasterEnum::Rod>(3));  // the marked rod is owned: not offered
  UIGarden_Shop& shop = Open();
  // The tab's mark follows the stored flag and not the number of marked products listed, so it
  // shows although that number is 0. With the marked rod not offered, there is no cell to select
  // that would clear it.
  EXPECT_TRUE(Shown("Tabs/Tab0/NewMark"));
  EXPECT_EQ(shop.newItemNumInPage(0), 0);
  EXPECT_EQ(NavigatorText(), LTX::Garden_Shop_WelcomeNewItem());
  shop.OnClickTab(static_cast<int32_t>(Tab::Food));
  EXPECT_EQ(shop.newItemNumInPage(1), 1);
  // This was the one marked food, so selecting it clears the tab's mark and the stored flag. The
  // rod flag is kept apart and stays set.
  Choose(shop, 6);
  EXPECT_FALSE(Shown("Tabs/Tab1/NewMark"));
  EXPECT_FALSE(game->shopOpenData->existsAnyNewFood);
  EXPECT_TRUE(game->shopOpenData->existsAnyNewRod);
}

}  // namespace
