/*
 * Answers for a shop product what it costs, whether it can be bought, how many, and why not. Rods
 * and items share the money check and differ in the second limit: ownership for a rod, the held
 * count for an item. Both checks read the current game data on each call, so the answers follow a
 * purchase without any refresh of the product objects.
 */
#include "garden/view/UIGarden_ShopProduct.h"

#include <algorithm>
#include <limits>

#include "foundation/LTX.h"
#include "masterdata/Item.h"
#include "masterdata/Rod.h"
#include "savedata/GameData.h"
#include "savedata/Inventory.h"

namespace Garden {

namespace {
bool MoneyEnough(int32_t price) {
  auto game = GameData::current();
  return game != nullptr && game->IsMoneyEnought(price);
}

bool RodOwned(MasterEnum::Rod id) {
  auto game = GameData::current();
  return game != nullptr && game->inventory != nullptr && game->inventory->ExistsRodForShop(id);
}
}  // namespace

UIGarden_Shop::ProductRod::ProductRod(const MasterData::Rod& mstRod, std::shared_ptr<ShopOpenProduct> openProduct)
    : ShopProduct(std::move(openProduct)), _mstRod(&mstRod) {}

int32_t UIGarden_Shop::ProductRod::masterID() const {
  return static_cast<int32_t>(_mstRod->id());
}

int32_t UIGarden_Shop::ProductRod::shopOrder() const {
  return _mstRod->shopOrder();
}

const std::string& UIGarden_Shop::ProductRod::name() const {
  return _mstRod->name().current;
}

int32_t UIGarden_Shop::ProductRod::price() const {
  return _mstRod->price();
}

const std::string& UIGarden_Shop::ProductRod::helpMsg() {
  return _mstRod->helpText();
}

const std::string& UIGarden_Shop::ProductRod::iconName() const {
  return _mstRod->iconName();
}

bool UIGarden_Shop::ProductRod::canBuy() const {
  return MoneyEnough(price()) && !RodOwned(_mstRod->id());
}

// The amount is ignored, as NumOfCanBuy offers one rod at most.
void UIGarden_Shop::ProductRod::AddToInventory(int32_t) {
  if (auto game = GameData::current(); game != nullptr && game->inventory != nullptr) {
    game->inventory->AddRod(_mstRod->id());
  }
}

std::string UIGarden_Shop::ProductRod::GetCannotBuyReason() const {
  // Money is checked first, so a lack of it is the reason given even when the rod is already
  // owned.
  if (!MoneyEnough(price())) return LTX::Garden_Shop_CannotBuyReason_Gold();
  if (RodOwned(_mstRod->id())) return LTX::Garden_Shop_CannotBuyReason_Soldout();
  return {};
}

int32_t UIGarden_Shop::ProductItem::price() const {
  return mstItem().price();
}

bool UIGarden_Shop::ProductItem::canBuy() const {
  return MoneyEnough(price()) && HeldNum() < PossessMax;
}

std::string UIGarden_Shop::ProductItem::GetCannotBuyReason() const {
  if (!MoneyEnough(price())) return LTX::Garden_Shop_CannotBuyReason_Gold();
  if (HeldNum() >= PossessMax) return LTX::Garden_Shop_CannotBuyReason_TooMany();
  return {};
}

// Takes the smaller of what the money covers and the room below PossessMax. With 2,500 money, a
// price of 300 and 995 held, 8 are affordable but the room is 4, so the result is 4.
int32_t UIGarden_Shop::ProductItem::NumOfCanBuy() const {
  auto game = GameData::current();
  const int64_t room = std::max(PossessMax - HeldNum(), 0);
  if (game == nullptr) return 0;
  // A free item is limited only by the room left below 999.
  const int64_t affordable = price() > 0 ? std::max<int64_t>(game->GetMoney(), 0) / price() : room;
  return static_cast<int32_t>(std::min(affordable, room));
}

}  // namespace Garden
