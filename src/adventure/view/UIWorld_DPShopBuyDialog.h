#pragma once
// The daily-point shop's buy dialog: the quantity (one for a sole-buy product) within what the points
// pay for and the 999 held, and the total price in points.
#include <cstdint>

#include "adventure/view/UIWorld_DPShop.h"
#include "app/ShopBuyDialog.h"

namespace World {

class UIWorld_DPShop::BuyDialog : public ShopBuyDialog {
 public:
  explicit BuyDialog(UIWorld_DPShop& owner) : _owner(owner) {}
  // What the points pay for, within what may still be held; 1 for a sole-buy product.
  static int32_t NumOfCanBuy(int64_t dailyPoint, int32_t price, int32_t held, bool soleBuy);

 protected:
  ShopProduct* ProductAt(int32_t index) const override;
  bool IsSoleBuy(const ShopProduct&) const override { return IsProductSoleBuy(_owner.tabKind()); }
  SpriteAtlasID IconAtlas(const ShopProduct&) const override { return UIWorld_DPShop::IconAtlas(_owner.tabKind()); }
  void Buy(int32_t productIndex, int32_t amount) override;

 private:
  UIWorld_DPShop& _owner;
};

}  // namespace World
