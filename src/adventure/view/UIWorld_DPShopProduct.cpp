#include "adventure/view/UIWorld_DPShopProduct.h"

#include "engine/sys/Format.h"
#include "foundation/AppConst.h"
#include "foundation/LTX.h"
#include "masterdata/Accessory.h"
#include "masterdata/Item.h"
#include "savedata/GameData.h"
#include "savedata/Inventory.h"

namespace World {

UIWorld_DPShop::ProductItem::ProductItem(const MasterData::Item& mstItem,
                                         std::shared_ptr<DPShopOpenData::OpenProduct> openProduct)
    : _mstItem(&mstItem), _openProduct(std::move(openProduct)) {}

int32_t UIWorld_DPShop::ProductItem::masterID() const {
  return static_cast<int32_t>(_mstItem->id());
}

int32_t UIWorld_DPShop::ProductItem::shopOrder() const {
  return _mstItem->shopOrder();
}

const std::string& UIWorld_DPShop::ProductItem::name() const {
  return _mstItem->name();
}

int32_t UIWorld_DPShop::ProductItem::price() const {
  return _mstItem->dpShopPrice();
}

const std::string& UIWorld_DPShop::ProductItem::helpMsg() {
  if (!_helpMsg) _helpMsg = eng::sys::Format(LTX::Garden_Shop_ItemHelpMsg(), _mstItem->help(), HeldNum());
  return *_helpMsg;
}

const std::string& UIWorld_DPShop::ProductItem::iconName() const {
  return _mstItem->iconName();
}

eng::Vector2 UIWorld_DPShop::ProductItem::iconOffset() const {
  return AppConst::ItemIconOffset;
}

bool UIWorld_DPShop::ProductItem::IsDPEnough() const {
  const auto game = GameData::current();
  return game != nullptr && game->IsDPEnough(price());
}

int32_t UIWorld_DPShop::ProductItem::HeldNum() const {
  const auto game = GameData::current();
  return game && game->inventory ? game->inventory->GetItemNum(_mstItem->id()) : 0;
}

bool UIWorld_DPShop::ProductItem::canBuy() const {
  return IsDPEnough() && HeldNum() < AppConst::ItemMaxNum;
}

void UIWorld_DPShop::ProductItem::AddToInventory(int32_t num) {
  const auto game = GameData::current();
  if (game && game->inventory) game->inventory->AddItem(_mstItem->id(), num);
  _helpMsg.reset();
}

std::string UIWorld_DPShop::ProductItem::GetCannotBuyReason() const {
  if (HeldNum() >= AppConst::ItemMaxNum) return LTX::Garden_Shop_CannotBuyReason_TooMany();
  if (!IsDPEnough()) return LTX::World_DPShop_PointNotEnough();
  return {};
}

const std::string& UIWorld_DPShop::ProductItemContract::helpMsg() {
  return _mstItem->help();
}

bool UIWorld_DPShop::ProductItemContract::canBuy() const {
  return IsDPEnough() && HeldNum() == 0;
}

std::string UIWorld_DPShop::ProductItemContract::GetCannotBuyReason() const {
  if (HeldNum() > 0) return LTX::World_DPShop_ItemAlreadyHave();
  if (!IsDPEnough()) return LTX::World_DPShop_PointNotEnough();
  return {};
}

int32_t UIWorld_DPShop::ProductItemAccessory::partsPos() {
  if (_mstAcce == nullptr) _mstAcce = MasterData::Accessory::Select(MasterData::Item::ConvertToAcceID(_mstItem->id()));
  return _mstAcce ? static_cast<int32_t>(_mstAcce->partsPos()) : -1;
}

const std::string& UIWorld_DPShop::ProductItemMap::helpMsg() {
  return _mstItem->help();
}

bool UIWorld_DPShop::ProductItemMap::canBuy() const {
  return IsDPEnough();
}

std::string UIWorld_DPShop::ProductItemMap::GetCannotBuyReason() const {
  return IsDPEnough() ? std::string() : LTX::World_DPShop_PointNotEnough();
}

}  // namespace World
