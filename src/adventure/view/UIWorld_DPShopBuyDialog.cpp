/*
 * Works out how many pieces can be bought, finds the product for an index, and passes a purchase
 * on to the shop's CoBuy coroutine.
 */
#include "adventure/view/UIWorld_DPShopBuyDialog.h"

#include <algorithm>

#include "foundation/AppConst.h"

namespace World {

// The smaller of what the points pay for and what still fits: 1000 points at price 300 pay for 3,
// but room for 2 gives 2. Sole-buy products return 1 without looking at points or stock.
int32_t UIWorld_DPShop::BuyDialog::NumOfCanBuy(int64_t dailyPoint, int32_t price, int32_t held, bool soleBuy) {
  if (soleBuy) return 1;
  const int64_t room = std::max(AppConst::ItemMaxNum - held, 0);
  // A product priced 0 is limited by the room alone.
  const int64_t paid = price > 0 ? std::max<int64_t>(dailyPoint, 0) / price : room;
  return static_cast<int32_t>(std::min(paid, room));
}

ShopProduct* UIWorld_DPShop::BuyDialog::ProductAt(int32_t index) const {
  const auto& products = _owner.currentTabProducts();
  return index >= 0 && index < static_cast<int32_t>(products.size()) ? products[static_cast<size_t>(index)].get()
                                                                     : nullptr;
}

void UIWorld_DPShop::BuyDialog::Buy(int32_t productIndex, int32_t amount) {
  _owner.StartCoroutine(_owner.CoBuy(productIndex, amount));
}

}  // namespace World
