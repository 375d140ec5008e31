#pragma once
// The daily-point shop's products, one per opened product over its master item: books up to 999 held,
// accessories and contract items once while not held, maps bought as new random maps.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "adventure/view/UIWorld_DPShop.h"
#include "engine/math/Vector2.h"
#include "savedata/DPShopOpenData.h"

namespace MasterData {
class Accessory;
class Item;
}  // namespace MasterData

namespace World {

class UIWorld_DPShop::Product {
 public:
  virtual ~Product() = default;
  virtual int32_t masterID() const = 0;
  virtual int32_t shopOrder() const = 0;
  virtual const std::string& name() const = 0;
  virtual int32_t price() const = 0;
  virtual const std::string& helpMsg() = 0;
  virtual const std::string& iconName() const = 0;
  virtual bool newMark() const = 0;
  virtual void newMark(bool value) = 0;
  virtual eng::Vector2 iconOffset() const = 0;
  virtual bool canBuy() const = 0;
  virtual void AddToInventory(int32_t num) = 0;
  // The empty text when the product can be bought.
  virtual std::string GetCannotBuyReason() const = 0;
  // The count the buy dialog shows as held (maps are not counted as items).
  virtual int32_t HeldNum() const = 0;
};

// Ability and special books.
class UIWorld_DPShop::ProductItem : public Product {
 public:
  ProductItem(const MasterData::Item& mstItem, std::shared_ptr<DPShopOpenData::OpenProduct> openProduct);
  int32_t masterID() const override;
  int32_t shopOrder() const override;
  const std::string& name() const override;
  int32_t price() const override;
  // The item's help and the held count, made on first use after each purchase.
  const std::string& helpMsg() override;
  const std::string& iconName() const override;
  bool newMark() const override { return _openProduct->newMark; }
  void newMark(bool value) override { _openProduct->newMark = value; }
  eng::Vector2 iconOffset() const override;
  bool canBuy() const override;
  void AddToInventory(int32_t num) override;
  std::string GetCannotBuyReason() const override;
  int32_t HeldNum() const override;

 protected:
  bool IsDPEnough() const;

  const MasterData::Item* _mstItem;
  std::optional<std::string> _helpMsg;
  std::shared_ptr<DPShopOpenData::OpenProduct> _openProduct;
};

// Sold once, while none is held.
class UIWorld_DPShop::ProductItemContract : public ProductItem {
 public:
  using ProductItem::ProductItem;
  const std::string& helpMsg() override;
  bool canBuy() const override;
  std::string GetCannotBuyReason() const override;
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
