#pragma once
// The shop's products: one per product offered, over its open-list entry and its master row; rods once
// each, other items up to 999 held, paid with money.
#include <cstdint>
#include <memory>
#include <string>

#include "app/ShopProduct.h"
#include "app/ShopProductItem.h"
#include "engine/math/Vector2.h"
#include "garden/view/UIGarden_Shop.h"

namespace MasterData {
class Item;
class Rod;
}  // namespace MasterData

namespace Garden {

class UIGarden_Shop::ProductRod : public ShopProduct {
 public:
  ProductRod(const MasterData::Rod& mstRod, std::shared_ptr<ShopOpenProduct> openProduct);
  int32_t masterID() const override;
  int32_t shopOrder() const override;
  const std::string& name() const override;
  int32_t price() const override;
  const std::string& helpMsg() override;
  const std::string& iconName() const override;
  eng::Vector2 iconOffset() const override { return _iconOffset; }
  bool canBuy() const override;
  void AddToInventory(int32_t num) override;
  std::string GetCannotBuyReason() const override;
  int32_t NumOfCanBuy() const override { return canBuy() ? 1 : 0; }
  const MasterData::Rod& mstRod() const { return *_mstRod; }

 private:
  const MasterData::Rod* _mstRod;
  eng::Vector2 _iconOffset{0.f, 0.f};
};

class UIGarden_Shop::ProductItem : public ShopProductItem {
 public:
  using ShopProductItem::ShopProductItem;
  int32_t price() const override;
  bool canBuy() const override;
  std::string GetCannotBuyReason() const override;
  int32_t NumOfCanBuy() const override;
};

}  // namespace Garden
