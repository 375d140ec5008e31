#pragma once
// A product of a shop's list over its open-list entry: what the list, its cells and the buy dialog read
// of it, whichever currency pays for it.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Vector2.h"
#include "savedata/ShopOpenProduct.h"

class ShopProduct {
 public:
  virtual ~ShopProduct() = default;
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
  // The empty text when the product can be bought.
  virtual std::string GetCannotBuyReason() const = 0;
  // The most that may be bought now: what pays for it, within what may be held.
  virtual int32_t NumOfCanBuy() const = 0;
  // The count the buy dialog shows as held.
  virtual int32_t HeldNum() const { return 0; }

 protected:
  explicit ShopProduct(std::shared_ptr<ShopOpenProduct> openProduct) : _openProduct(std::move(openProduct)) {}

 private:
  std::shared_ptr<ShopOpenProduct> _openProduct;
};
