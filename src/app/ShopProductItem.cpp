/*
 * Answers the shop's questions about an item from its master row and the current game's inventory.
 * The help text is cached with the held count in it, so AddToInventory drops it and the next
 * helpMsg call builds it anew.
 */
#include "app/ShopProductItem.h"

#include "engine/sys/Format.h"
#include "foundation/AppConst.h"
#include "foundation/LTX.h"
#include "masterdata/Item.h"
#include "savedata/GameData.h"
#include "savedata/Inventory.h"

int32_t ShopProductItem::masterID() const {
  return static_cast<int32_t>(_mstItem->id());
}

int32_t ShopProductItem::shopOrder() const {
  return _mstItem->shopOrder();
}

const std::string& ShopProductItem::name() const {
  return _mstItem->name();
}

const std::string& ShopProductItem::helpMsg() {
  if (!_helpMsg) _helpMsg = eng::sys::Format(LTX::Garden_Shop_ItemHelpMsg(), _mstItem->help(), HeldNum());
  // The reference is good only until AddToInventory resets the cached text.
  return *_helpMsg;
}

const std::string& ShopProductItem::iconName() const {
  return _mstItem->iconName();
}

eng::Vector2 ShopProductItem::iconOffset() const {
  return AppConst::ItemIconOffset;
}

void ShopProductItem::AddToInventory(int32_t num) {
  const auto game = GameData::current();
  if (game != nullptr && game->inventory != nullptr) game->inventory->AddItem(_mstItem->id(), num);
  _helpMsg.reset();
}

int32_t ShopProductItem::HeldNum() const {
  const auto game = GameData::current();
  // Without a current game or its inventory the count is 0.
  return game != nullptr && game->inventory != nullptr ? game->inventory->GetItemNum(_mstItem->id()) : 0;
}
