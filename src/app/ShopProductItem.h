#pragma once
// A shop product that is an item of the inventory: its row's name, icon and order, the count held, the
// help with that count, and the pieces bought added to the inventory.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/ShopProduct.h"

namespace MasterData {
class Item;
}

class ShopProductItem : public ShopProduct {
 public:
  ShopProductItem(const MasterData::Item& mstItem, std::shared_ptr<ShopOpenProduct> openProduct)
      : ShopProduct(std::move(openProduct)), _mstItem(&mstItem) {}
  int32_t masterID() const override;
  int32_t shopOrder() const override;
  const std::string& name() const override;
  // The item's help and the held count, made on first use after each purchase.
  const std::string& helpMsg() override;
  const std::string& iconName() const override;
  eng::Vector2 iconOffset() const override;
  void AddToInventory(int32_t num) override;
  int32_t HeldNum() const override;

 protected:
  const MasterData::Item& mstItem() const { return *_mstItem; }

 private:
  const MasterData::Item* _mstItem;
  std::optional<std::string> _helpMsg;
};
