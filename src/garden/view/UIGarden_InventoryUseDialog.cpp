/*
 * Lets the player pick how many of an inventory product to use and passes the choice to the screen
 * that applies it. Open stores a pointer to the product and sets the amount range from the held
 * count, the single-use rule and the food limit. OnClickYes works that range out again, then fills
 * the start parameters of the matching screen and changes to it. Initialize has to come before
 * Open, since it binds the dialog's nodes.
 */
#include "garden/view/UIGarden_InventoryUseDialog.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/sys/Format.h"
#include "engine/ui/Text.h"
#include "foundation/AppConst.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "garden/view/GardenCtrl.h"
#include "garden/view/UIGarden_InventoryProduct.h"
#include "garden/view/UIGarden_UseItemAbility.h"
#include "garden/view/UIGarden_UseItemFood.h"
#include "garden/view/UIGarden_UseItemSpecial.h"
#include "masterdata/Item.h"
#include "savedata/GameData.h"
#include "savedata/Inventory.h"

namespace Garden {

namespace {
// Gives 0 without a loaded game or inventory, which makes the usable amount 0 as well.
int32_t HeldNum(const UIGarden_Inventory::Product& product) {
  auto game = GameData::current();
  return game && game->inventory ? game->inventory->GetItemNum(static_cast<MasterEnum::Item>(product.masterID())) : 0;
}
}  // namespace

void UIGarden_Inventory::UseDialog::Initialize(eng::Transform* root) {
  eng::Transform* mover = Layout::Require(root, "Mover");
  AmountDialog::Initialize(root, mover, LTX::Common_Use());
  _foodLimitText = Layout::Require<eng::Text>(mover, "FoodLimit");
}

bool UIGarden_Inventory::UseDialog::IsSingleUse(const Product& product) {
  if (dynamic_cast<const ProductItemAbility*>(&product) != nullptr) return true;
  if (dynamic_cast<const ProductItemSpecial*>(&product) != nullptr) return true;
  const auto* item = dynamic_cast<const ProductItem*>(&product);
  if (item == nullptr) return false;
  switch (item->mstItem().subCategory()) {
    case MasterEnum::ItemSubCategory::SkillResetFood:
    case MasterEnum::ItemSubCategory::ABILvUpFood:
    case MasterEnum::ItemSubCategory::AllABILvUpFood:
    case MasterEnum::ItemSubCategory::SPLvUpFood:
    case MasterEnum::ItemSubCategory::AllSPLvUpFood: return true;
    default: return false;
  }
}

// The food limit can only lower the amount, and a value of zero or less sets no limit here. With
// 12 held and a limit of 5 the result is 5; a single-use product with 12 held gives 1.
int32_t UIGarden_Inventory::UseDialog::NumOfCanUse(const Product& product, int32_t foodUsableNum) {
  const int32_t held = HeldNum(product);
  int32_t num = IsSingleUse(product) ? std::min(held, 1) : held;
  if (foodUsableNum > 0) num = std::min(num, foodUsableNum);
  return num;
}

void UIGarden_Inventory::UseDialog::Open(const Product& product, int32_t foodUsableNum, SpriteAtlasID atlas) {
  // The product is kept by address, so it has to outlive the open dialog.
  _product = &product;
  const int32_t held = HeldNum(product);
  const int32_t numOfCanUse = NumOfCanUse(product, foodUsableNum);
  eng::Log::Info(eng::sys::Format("_numOfCanBuy:{0}", numOfCanUse));
  OpenBase(product.name(), atlas, product.iconName(), AppConst::ItemIconOffset, IsSingleUse(product), held,
           numOfCanUse);
  if (_foodLimitText != nullptr) {
    _foodLimitText->gameObject()->SetActive(foodUsableNum > 0);
    if (foodUsableNum > 0) {
      _foodLimitText->text(eng::sys::Format(LTX::Garden_Inventory_FoodLimitUsableRemain(), foodUsableNum));
      eng::Log::Info(eng::sys::Format("fix _numOfCanBuy:{0}", numOfCanUse));
    }
  }
  PlayOpenAnimation();
}

void UIGarden_Inventory::UseDialog::OnClickYes() {
  const Product* product = _product;
  if (product == nullptr) return;
  // The held count or the limits may have changed while the dialog stood open.
  const int32_t allowed = product->canUse() ? NumOfCanUse(*product, FoodUsableNum(*product, _owner.tabKind())) : 0;
  if (allowed < 1) {
    const std::string reason = product->GetCannotUseReason();
    Close();
    if (!reason.empty()) _owner.SetInfoMessage(reason);
    return;
  }
  // If the chosen amount no longer fits, the range shrinks and the dialog stays open for a new
  // confirmation: 5 chosen with 3 allowed starts no screen.
  if (totalAmount() > allowed) {
    SetNumOfCanUse(allowed);
    return;
  }
  // The start parameters are filled before ChangeUI so that the next screen finds them on opening,
  // and totalAmount is read before the dialog closes.
  if (const auto* book = dynamic_cast<const ProductItemAbility*>(product)) {
    *UIGarden_UseItemAbility::startParam = {&book->mstItem(), book->mstAbility()};
    _owner.ChangeUI(GardenCtrl::LayerUseItemAbility);
  } else if (const auto* special = dynamic_cast<const ProductItemSpecial*>(product)) {
    *UIGarden_UseItemSpecial::startParam = {&special->mstItem(), special->mstSpecial()};
    _owner.ChangeUI(GardenCtrl::LayerUseItemSpecial);
  } else if (const auto* food = dynamic_cast<const ProductItem*>(product)) {
    *UIGarden_UseItemFood::startParam = {&food->mstItem(), totalAmount()};
    _owner.ChangeUI(GardenCtrl::LayerUseItemFood);
  }
  Close();
}

}  // namespace Garden
