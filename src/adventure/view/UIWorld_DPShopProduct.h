#pragma once
// The daily-point shop's products, one per opened product over its master item: books up to 999 held,
// accessories and contract items once while not held, maps bought as new random maps.
#include <cstdint>
#include <string>

#include "adventure/view/UIWorld_DPShop.h"
#include "app/ShopProductItem.h"

namespace MasterData {
class Accessory;
}

namespace World {

// Ability and special books.
class UIWorld_DPShop::ProductItem : public ShopProductItem {
 public:
  using ShopProductItem::ShopProductItem;
  int32_t price() const override;
  bool canBuy() const override;
  std::string GetCannotBuyReason() const override;
  int32_t NumOfCanBuy() const override;

 protected:
  bool IsDPEnough() const;
};

// Sold once, while none is held.
class UIWorld_DPShop::ProductItemContract : public ProductItem {
 public:
  using ProductItem::ProductItem;
  const std::string& helpMsg() override;
  bool canBuy() const override;
  std::string GetCannotBuyReason() const override;
  int32_t NumOfCanBuy() const override { return 1; }
};

class UIWorld_DPShop::ProductItemAccessory : public ProductItemContract {
 public:
  using ProductItemContract::ProductItemContract;
  // The accessory's parts position: 0 head, 1 body, 2 side; -1 when the item names none.
  int32_t partsPos();

 private:
  const MasterData::Accessory* _mstAcce = nullptr;
};

// The inventory turns each piece bought into a new random map of the item's category and level (the
// oldest map dropped at 60).
class UIWorld_DPShop::ProductItemMap : public ProductItem {
 public:
  using ProductItem::ProductItem;
  const std::string& helpMsg() override;
  bool canBuy() const override;
  std::string GetCannotBuyReason() const override;
  int32_t HeldNum() const override { return 0; }
};

}  // namespace World
