/*
 * Decides whether a held item can be used now and explains a refusal, working from the master row,
 * the shared inventory entry and the current game. Foods and books share the checks in
 * ProductItem, while contract items replace them with their own. Book products also turn their
 * item id into the id of the skill they teach.
 */
#include "garden/view/UIGarden_InventoryProduct.h"

#include <algorithm>

#include "foundation/AppConst.h"
#include "foundation/LTX.h"
#include "masterdata/Ability.h"
#include "masterdata/Item.h"
#include "masterdata/ItemCategory.h"
#include "masterdata/Special.h"
#include "savedata/ADVData.h"
#include "savedata/DragonData.h"
#include "savedata/GameData.h"

namespace Garden {

namespace {
bool AdventureGoingOn() {
  auto game = GameData::current();
  return game != nullptr && game->advData != nullptr && game->advData->goingOn;
}

// Book ids run from their category's start, and the distance from it is the skill id: with a start
// of 2000, book 2005 gives 5. Without a category row the item id is returned unchanged.
int32_t BookSkillID(const MasterData::Item& book, MasterEnum::ItemCategory category) {
  const MasterData::ItemCategory* row = MasterData::ItemCategory::Select(category);
  return static_cast<int32_t>(book.id()) - (row ? row->idStart() : 0);
}
}  // namespace

// Keeps a pointer to the master row, which must outlive the product, and shares the inventory
// entry, so count and new mark are always the live values.
UIGarden_Inventory::ProductItem::ProductItem(const MasterData::Item& mstItem,
                                             std::shared_ptr<Inventory::Item> inventoryItem)
    : _mstItem(&mstItem), _inventoryItem(std::move(inventoryItem)) {}

int32_t UIGarden_Inventory::ProductItem::masterID() const {
  return static_cast<int32_t>(_mstItem->id());
}

int32_t UIGarden_Inventory::ProductItem::shopOrder() const {
  return _mstItem->shopOrder();
}

const std::string& UIGarden_Inventory::ProductItem::name() const {
  return _mstItem->name();
}

const std::string& UIGarden_Inventory::ProductItem::helpMsg() const {
  return _mstItem->help();
}

const std::string& UIGarden_Inventory::ProductItem::iconName() const {
  return _mstItem->iconName();
}

bool UIGarden_Inventory::ProductItem::IsUsableTurnAddItem() const {
  const int32_t turnAdd = _mstItem->turnAdd();
  if (turnAdd <= 0) return true;
  auto game = GameData::current();
  const int32_t period = game && game->currentDragon ? game->currentDragon->contractPeriod() : 0;
  const int32_t room = std::max(AppConst::MaxContractPeriod - period, 0);
  // Same rounding as FoodUsableNum, so the two must change together. With 2 turns of room an item
  // adding 5 still fits once, (2 + 5 - 1) / 5 = 1, and only a room of 0 gives 0.
  return (room + turnAdd - 1) / turnAdd > 0;
}

// Makes the same checks in the same order as GetCannotUseReason. A condition added to one needs
// its counterpart in the other, or a refusal would come without a reason.
bool UIGarden_Inventory::ProductItem::canUse() const {
  if (num() <= 0 || AdventureGoingOn()) return false;
  if (_mstItem->subCategory() == MasterEnum::ItemSubCategory::ADVFood) return false;
  if (!isUsableFoodItem(*_mstItem)) return false;
  return IsUsableTurnAddItem();
}

// The first failing check decides the text, so an item that has run out reports that even during
// an adventure.
std::string UIGarden_Inventory::ProductItem::GetCannotUseReason() const {
  if (num() <= 0) return LTX::Garden_Item_CannotUseReason_UsedAll();
  if (AdventureGoingOn()) return LTX::Garden_Item_CannotUseReason_NowADV();
  if (_mstItem->subCategory() == MasterEnum::ItemSubCategory::ADVFood) return LTX::Garden_Item_CannotUseReason_UseADV();
  if (!isUsableFoodItem(*_mstItem)) return LTX::Garden_Inventory_FoodLimitCantUse();
  if (!IsUsableTurnAddItem()) return LTX::Garden_Inventory_TurnAddCantUse();
  return {};
}

const MasterData::Ability* UIGarden_Inventory::ProductItemAbility::mstAbility() const {
  // Only a found row is remembered; after a failed lookup the next call tries again. mstSpecial()
  // works the same way.
  if (_mstAbility == nullptr) {
    _mstAbility = MasterData::Ability::Select(
        static_cast<MasterEnum::Ability>(BookSkillID(*_mstItem, MasterEnum::ItemCategory::ItemCategory_Ability)));
  }
  return _mstAbility;
}

const MasterData::Special* UIGarden_Inventory::ProductItemSpecial::mstSpecial() const {
  if (_mstSpecial == nullptr) {
    _mstSpecial = MasterData::Special::Select(
        static_cast<MasterEnum::Special>(BookSkillID(*_mstItem, MasterEnum::ItemCategory::ItemCategory_Special)));
  }
  return _mstSpecial;
}

bool UIGarden_Inventory::ProductItemContract::canUse() const {
  auto game = GameData::current();
  // Without game or inventory data the item counts as not placed, so only the held number decides.
  const bool placed = game && game->inventory && game->inventory->IsPutContractItem(_mstItem->id());
  return num() > 0 && !placed;
}

std::string UIGarden_Inventory::ProductItemContract::GetCannotUseReason() const {
  return canUse() ? std::string() : LTX::Garden_Item_CannotUseReason_AlreadySet();
}

}  // namespace Garden
