/*
 * Decides whether a daily-point shop product can be bought, in what number, and which message
 * explains a refusal. Prices come from the master item and the points from the current GameData;
 * without a GameData nothing counts as affordable. Each canBuy is paired with a GetCannotBuyReason
 * that tests the same conditions, so a change to one must be made in the other.
 */
#include "adventure/view/UIWorld_DPShopProduct.h"

#include "adventure/view/UIWorld_DPShopBuyDialog.h"
#include "foundation/AppConst.h"
#include "foundation/LTX.h"
#include "masterdata/Accessory.h"
#include "masterdata/Item.h"
#include "savedata/GameData.h"

namespace World {

int32_t UIWorld_DPShop::ProductItem::price() const {
  return mstItem().dpShopPrice();
}

bool UIWorld_DPShop::ProductItem::IsDPEnough() const {
  const auto game = GameData::current();
  return game != nullptr && game->IsDPEnough(price());
}

bool UIWorld_DPShop::ProductItem::canBuy() const {
  return IsDPEnough() && HeldNum() < AppConst::ItemMaxNum;
}

std::string UIWorld_DPShop::ProductItem::GetCannotBuyReason() const {
  // The held limit is tested before the points, so a player at the limit who is also short of
  // points is told about the limit. An empty string means nothing stands in the way.
  if (HeldNum() >= AppConst::ItemMaxNum) return LTX::Garden_Shop_CannotBuyReason_TooMany();
  if (!IsDPEnough()) return LTX::World_DPShop_PointNotEnough();
  return {};
}

int32_t UIWorld_DPShop::ProductItem::NumOfCanBuy() const {
  const auto game = GameData::current();
  return game != nullptr ? BuyDialog::NumOfCanBuy(game->dailyPoint, price(), HeldNum(), false) : 0;
}

const std::string& UIWorld_DPShop::ProductItemContract::helpMsg() {
  return mstItem().help();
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
  // The row is looked up on first use and kept. A failed lookup leaves the pointer null, so the
  // next call tries again.
  if (_mstAcce == nullptr) _mstAcce = MasterData::Accessory::Select(MasterData::Item::ConvertToAcceID(mstItem().id()));
  return _mstAcce ? static_cast<int32_t>(_mstAcce->partsPos()) : -1;
}

const std::string& UIWorld_DPShop::ProductItemMap::helpMsg() {
  return mstItem().help();
}

bool UIWorld_DPShop::ProductItemMap::canBuy() const {
  return IsDPEnough();
}

std::string UIWorld_DPShop::ProductItemMap::GetCannotBuyReason() const {
  return IsDPEnough() ? std::string() : LTX::World_DPShop_PointNotEnough();
}

}  // namespace World
