// The garden's item screen: tabs, pages, the use dialog's amount limits, the reasons an item cannot be
// used, contract items and treasure effects.
#include <gtest/gtest.h>

#include <string>

#include "GardenFixture.h"
#include "engine/sys/Format.h"
#include "engine/ui/Selectable.h"
#include "foundation/LTX.h"
#include "garden/view/UIGarden_Inventory.h"
#include "garden/view/UIGarden_InventoryProduct.h"
#include "garden/view/UIGarden_InventoryUseDialog.h"
#include "garden/view/UIGarden_UseItemFood.h"
#include "savedata/ADVData.h"
#include "savedata/FoodConsumeData.h"
#include "savedata/Inventory.h"
#include "ui/UIButton.h"

namespace {

using Garden::UIGarden_Inventory;
using Tab = UIGarden_Inventory::TabKind;
// Ends with a slash so that node names can be appended directly.
constexpr const char* kMover = "Garden/UIRoot/Inventory/Mover/";

class InventoryTest : public GardenFixture {
 protected:
  void Hold(int32_t id, int32_t num) { game->inventory->AddItem(static_cast<MasterEnum::Item>(id), num); }
  // Enters the garden if no layer is shown yet. An inventory that is already open is left for the
  // default layer first, so that it opens anew. startParam has to be written before the change to
  // the inventory layer, because the screen takes its tab and item from it on opening.
  UIGarden_Inventory& Open(Tab tab = Tab::Food, int32_t masterID = 0) {
    if (CurrentLayer().empty()) EnterGarden();
    if (CurrentLayer() == "Inventory") ChangeLayer(Garden::GardenCtrl::LayerDefault);
    *UIGarden_Inventory::startParam = UIGarden_Inventory::StartParam{tab, masterID};
    ChangeLayer(Garden::GardenCtrl::LayerInventory);
    return *dynamic_cast<UIGarden_Inventory*>(SceneSystem::GetCurrent<Garden::GardenCtrl>()->uiCtrl()->currentLayer());
  }
  // Looks at the whole hierarchy, so a node under a hidden parent counts as hidden. A missing node
  // does too, which means a mistyped path would pass an EXPECT_FALSE.
  bool Shown(const std::string& path) {
    eng::GameObject* go = Find(kMover + path);
    return go != nullptr && go->activeInHierarchy();
  }
  std::string PageText() { return Find(std::string(kMover) + "Win/PageIndex")->GetComponent<eng::Text>()->text(); }
  bool YesEnabled() {
    return Find(std::string(kMover) + "UseDialog/Mover/YesButton")->GetComponent<UIButton>()->IsInteractable();
  }
  // Selects the product with that id on the shown tab and presses the use button.
  void Use(UIGarden_Inventory& inv, int32_t id) {
    // The id has to be on the shown tab. If it is not, no cell is clicked and the use button acts
    // on whatever was selected before.
    const auto& products = inv.currentTabProducts();
    for (size_t i = 0; i < products.size(); ++i) {
      if (products[i]->masterID() == id) inv.OnClickCell(static_cast<int32_t>(i));
    }
    inv.OnClickUse();
    Step();
  }
};

TEST_F(InventoryTest, EmptyTabShowsOnePageWithoutArrowsAndAUsedUpFoodReopensTheFirstPage) {
  UIGarden_Inventory& empty = Open();
  EXPECT_TRUE(Shown("EmptyText"));
  EXPECT_EQ(PageText(), "1/1");
  EXPECT_FALSE(Shown("LeftArrow"));
  EXPECT_FALSE(Shown("RightArrow"));
  // The label shows at least one page, while pageNum reports the real count, 0 for an empty tab.
  EXPECT_EQ(empty.pageNum(), 0);

  // Sixteen different foods at nine a page need two pages.
  for (int32_t id = 1; id <= 16; ++id) Hold(id, 1);
  UIGarden_Inventory& inv = Open(Tab::Food, 99);  // the food was used up: no product has its id
  EXPECT_FALSE(Shown("EmptyText"));
  EXPECT_EQ(inv.uiItemNumInPage(), 9);
  EXPECT_EQ(inv.pageNum(), 2);
  EXPECT_EQ(inv.pageIndex(), 0);
  EXPECT_EQ(PageText(), "1/2");
  EXPECT_TRUE(Shown("RightArrow"));
}

TEST_F(InventoryTest, StartMasterIdOpensThePageHoldingIt) {
  for (int32_t id = 1; id <= 16; ++id) Hold(id, 1);
  // With nine cells a page, index 15 lies on page 15 / 9 = 1 in cell 15 % 9 = 6. Item6 is
  // therefore the last filled cell and Item7 stays hidden.
  UIGarden_Inventory& inv = Open(Tab::Food, 16);  // index 15 of 16
  EXPECT_EQ(inv.pageIndex(), 1);
  EXPECT_EQ(PageText(), "2/2");
  EXPECT_TRUE(Shown("LeftArrow"));
  EXPECT_FALSE(Shown("RightArrow"));
  EXPECT_TRUE(Shown("Win/View/Content/0/Item6"));  // index 15, on the first page node
  EXPECT_FALSE(Shown("Win/View/Content/0/Item7"));
  inv.OnClickLeftArrow();
  Step();
  EXPECT_EQ(PageText(), "1/2");
}

TEST_F(InventoryTest, LimitedFoodWheelsStayWithinTheUsesLeft) {
  Hold(1, 5);                         // a normal-level food
  game->foodConsumeData->normal = 8;  // 10 allowed at rank D: 2 left
  UIGarden_Inventory& inv = Open();
  Use(inv, 1);
  UIGarden_Inventory::UseDialog& dialog = inv.useDialog();
  ASSERT_TRUE(dialog.isOpen());
  // Five are held but two uses are left, and the smaller number is the limit.
  EXPECT_EQ(dialog.numOfCanUse(), 2);
  for (int i = 0; i < 4; ++i) dialog.TurnFigure(0, 1);  // ones to 5
  EXPECT_EQ(dialog.totalAmount(), 2);
  dialog.TurnFigure(1, 1);  // tens to 1
  EXPECT_EQ(dialog.totalAmount(), 2);
  // Two turns down reach 0, which works only because clamping also set the wheels back to 02.
  // Wheels left at 15 would go to 13 and still be clamped to 2.
  dialog.TurnFigure(0, -1);
  dialog.TurnFigure(0, -1);
  EXPECT_EQ(dialog.totalAmount(), 0);
  EXPECT_FALSE(YesEnabled());
  dialog.TurnFigure(0, -1);  // wraps to 9: above the limit
  EXPECT_EQ(dialog.totalAmount(), 2);
  EXPECT_TRUE(YesEnabled());

  // One of the two is eaten elsewhere while the dialog stands open: the amount drops, nothing is handed over.
  game->foodConsumeData->normal = 9;
  // Yes checks the limit again: 10 - 9 leaves one use, so the amount of 2 is cut to 1 and the
  // dialog stays open to show it. The second press finds the amount within the limit and goes
  // through.
  Find(std::string(kMover) + "UseDialog/Mover/YesButton")->GetComponent<UIButton>()->Press();
  Step();
  EXPECT_TRUE(dialog.isOpen());
  EXPECT_EQ(dialog.totalAmount(), 1);
  EXPECT_EQ(CurrentLayer(), "Inventory");
  Find(std::string(kMover) + "UseDialog/Mover/YesButton")->GetComponent<UIButton>()->Press();
  // Checked without a step in between, so the amount has to be handed to the feeding screen during
  // the press itself.
  EXPECT_EQ(Garden::UIGarden_UseItemFood::startParam->_num, 1);
  EXPECT_FALSE(dialog.isOpen());
}

TEST_F(InventoryTest, TheBackKeyClosesTheUseDialogBeforeTheScreen) {
  Hold(1, 1);
  UIGarden_Inventory& inv = Open();
  Use(inv, 1);
  ASSERT_TRUE(inv.useDialog().isOpen());
  // The open dialog takes the first press and the screen behind it stays. Only the second press
  // leaves the inventory, and that change of layer takes some steps.
  eng::test::PressBack();
  EXPECT_FALSE(inv.useDialog().isOpen());
  EXPECT_EQ(CurrentLayer(), "Inventory");
  eng::test::PressBack();
  EXPECT_TRUE(StepUntil([&] { return CurrentLayer() == "Default"; }));
}

TEST_F(InventoryTest, TurnFoodsFitBelowThePeriodCap) {
  Hold(11, 5);  // two turns each, no limit level
  // Each food adds two turns. From 67, two of them give 71 and a third would give 73, so two are
  // allowed although five are held.
  dragon().__contractPeriod = 67;
  UIGarden_Inventory& inv = Open();
  Use(inv, 11);
  ASSERT_TRUE(inv.useDialog().isOpen());
  EXPECT_EQ(inv.useDialog().numOfCanUse(), 2);
  // Closed by hand so that the check after the next attempt proves that the dialog was not opened
  // again.
  inv.useDialog().Close();

  // One food would already lead to 72, so no use is left. The screen then gives the reason through
  // the navigator and opens no dialog.
  dragon().__contractPeriod = 70;
  Use(inv, 11);
  EXPECT_FALSE(inv.useDialog().isOpen());
  EXPECT_EQ(NavigatorText(), LTX::Garden_Inventory_TurnAddCantUse());
}

TEST_F(InventoryTest, AnAdventureRefusesFoodsAndBooksButNotContractItems) {
  Hold(1, 1);
  Hold(2011, 1);
  // Nothing may be placed beforehand, or the first use of 701 below would be answered with the
  // already-set reason.
  game->inventory->_contractItemByPosition.clear();
  game->advData->goingOn = true;
  UIGarden_Inventory& inv = Open();
  Use(inv, 1);
  EXPECT_FALSE(inv.useDialog().isOpen());
  EXPECT_EQ(NavigatorText(), LTX::Garden_Item_CannotUseReason_NowADV());
  inv.OnClickTab(static_cast<int32_t>(Tab::Ability));
  Use(inv, 2011);
  EXPECT_EQ(NavigatorText(), LTX::Garden_Item_CannotUseReason_NowADV());

  inv.OnClickTab(static_cast<int32_t>(Tab::Important));
  // On a contract item the shared button reads as setting, not as using.
  EXPECT_EQ(Find(std::string(kMover) + "BuyButton")->GetComponentInChildren<eng::Text>(true)->text(),
            LTX::Garden_Item_Set());
  Use(inv, 701);
  EXPECT_TRUE(game->inventory->IsPutContractItem(static_cast<MasterEnum::Item>(701)));
  EXPECT_EQ(NavigatorText(), LTX::Garden_Item_ReportSet());
  // The item is in place now, so a second use is refused with its own reason, not with the one
  // about the adventure.
  Use(inv, 701);
  EXPECT_EQ(NavigatorText(), LTX::Garden_Item_CannotUseReason_AlreadySet());
}

TEST_F(InventoryTest, SelectingClearsTheNewMarkAndTheTabMarkWithTheLast) {
  Hold(1, 1);
  Hold(2, 1);
  UIGarden_Inventory& inv = Open();
  EXPECT_EQ(inv.newItemNumInPage(0), 2);
  EXPECT_TRUE(Shown("Tabs/Tab0/NewMark"));
  inv.OnClickCell(0);
  EXPECT_FALSE(game->inventory->GetItem(static_cast<MasterEnum::Item>(1))->newMark);
  // Item 2 is still new, so the tab keeps its mark.
  EXPECT_TRUE(Shown("Tabs/Tab0/NewMark"));
  inv.OnClickCell(1);
  // The repeated click finds no mark left to clear, and the count has to stay at 0 instead of
  // falling below it.
  inv.OnClickCell(1);
  EXPECT_EQ(inv.newItemNumInPage(0), 0);
  EXPECT_FALSE(Shown("Tabs/Tab0/NewMark"));
}

TEST_F(InventoryTest, TreasureShowsItsBonusAndTheCountToTheNextLevel) {
  Hold(401, 30);  // the first race's treasure
  UIGarden_Inventory& inv = Open(Tab::Important);
  const auto& products = inv.currentTabProducts();
  // The test relies on the treasure being the last product of the tab and stops here if it is not.
  ASSERT_EQ(products.back()->masterID(), 401);
  inv.OnClickCell(static_cast<int32_t>(products.size()) - 1);
  Step();
  EXPECT_TRUE(Shown("Treasure"));
  EXPECT_FALSE(Shown("BuyButton"));
  EXPECT_NE(NavigatorText().find("<color=#32CD32FF>"), std::string::npos);
  // 30 are held and the next threshold is 60, so the text has to name 30 more.
  EXPECT_NE(inv.MakeTreasureEffectText().find(eng::sys::Format(LTX::Garden_Inventory_TreasureToNextLevel(), 30)),
            std::string::npos);

  // The count is written directly and the text built again without a new selection, so the text
  // has to follow the current number. At the last threshold no next level exists, and even a line
  // saying 0 to go must be absent.
  game->inventory->GetItem(static_cast<MasterEnum::Item>(401))->num = 60;  // the last threshold row
  const std::string last = inv.MakeTreasureEffectText();
  EXPECT_FALSE(last.empty());
  EXPECT_EQ(last.find(eng::sys::Format(LTX::Garden_Inventory_TreasureToNextLevel(), 0)), std::string::npos);
  inv.OnClickTreasureInfo();
  EXPECT_TRUE(DialogWindow::isOpen());
}

}  // namespace
