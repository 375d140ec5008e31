#pragma once
// The shop's products: one per product offered, over its open-list entry and its master row.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Vector2.h"
#include "garden/view/UIGarden_Shop.h"
#include "savedata/ShopOpenData.h"

namespace MasterData {
class Item;
class Rod;
}  // namespace MasterData

namespace Garden {

class UIGarden_Shop::Product {
 public:
  virtual ~Product() = default;
  virtual int32_t masterID() const = 0;
  virtual int32_t shopOrder() const = 0;
  virtual const std::string& name() const = 0;
  virtual int32_t price() const = 0;
  virtual const std::string& helpMsg() = 0;
  virtual const std::string& iconName() const = 0;
  bool newMark() const { return _openProduct->newMark; }
  void newMark(bool value) { _openProduct->newMark = value; }
  virtual eng::Vector2 iconOffset() const = 0;
  virtual bool canBuy() const = 0;
  virtual void AddToInventory(int32_t num) = 0;
  virtual std::string GetCannotBuyReason() const = 0;
  // The most that may be bought now: what the money pays for, within what may be held.
  virtual int32_t NumOfCanBuy() const = 0;

 protected:
  explicit Product(std::shared_ptr<ShopOpenData::OpenProduct> openProduct) : _openProduct(std::move(openProduct)) {}
  std::shared_ptr<ShopOpenData::OpenProduct> _openProduct;
};

class UIGarden_Shop::ProductRod : public Product {
 public:
  ProductRod(const MasterData::Rod& mstRod, std::shared_ptr<ShopOpenData::OpenProduct> openProduct);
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

class UIGarden_Shop::ProductItem : public Product {
 public:
  ProductItem(const MasterData::Item& mstItem, std::shared_ptr<ShopOpenData::OpenProduct> openProduct);
  int32_t masterID() const override;
  int32_t shopOrder() const override;
  const std::string& name() const override;
  int32_t price() const override;
  // The item's help and the held count, made on first use after each purchase.
  const std::string& helpMsg() override;
  const std::string& iconName() const override;
  eng::Vector2 iconOffset() const override;
  bool canBuy() const override;
  void AddToInventory(int32_t num) override;
  std::string GetCannotBuyReason() const override;
  int32_t NumOfCanBuy() const override;
  int32_t HeldNum() const;

 private:
  const MasterData::Item* _mstItem;
  std::optional<std::string> _helpMsg;
};

}  // namespace Garden
