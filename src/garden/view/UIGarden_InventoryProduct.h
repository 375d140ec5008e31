#pragma once
// The item screen's products: one per held item shown, over its inventory entry and its master row.
#include <cstdint>
#include <memory>
#include <string>

#include "garden/view/UIGarden_Inventory.h"
#include "savedata/Inventory.h"

namespace MasterData {
class Ability;
class Special;
}  // namespace MasterData

namespace Garden {

class UIGarden_Inventory::Product {
 public:
  virtual ~Product() = default;
  virtual int32_t masterID() const = 0;
  virtual int32_t shopOrder() const = 0;
  virtual const std::string& name() const = 0;
  virtual const std::string& helpMsg() const = 0;
  virtual const std::string& iconName() const = 0;
  virtual int32_t num() const = 0;
  virtual void num(int32_t value) = 0;
  virtual bool newMark() const = 0;
  virtual void newMark(bool value) = 0;
  virtual bool displayUseButton() const { return true; }
  virtual bool canUse() const = 0;
  virtual std::string GetCannotUseReason() const = 0;
  virtual bool useSpriteAtlasIconB() const { return true; }
};

class UIGarden_Inventory::ProductItem : public Product {
 public:
  ProductItem(const MasterData::Item& mstItem, std::shared_ptr<Inventory::Item> inventoryItem);

  int32_t masterID() const override;
  int32_t shopOrder() const override;
  const std::string& name() const override;
  const std::string& helpMsg() const override;
  const std::string& iconName() const override;
  int32_t num() const override { return _inventoryItem->num; }
  void num(int32_t value) override { _inventoryItem->num = static_cast<int16_t>(value); }
  bool newMark() const override { return _inventoryItem->newMark; }
  void newMark(bool value) override { _inventoryItem->newMark = value; }
  bool canUse() const override;
  std::string GetCannotUseReason() const override;

  const MasterData::Item& mstItem() const { return *_mstItem; }
  // True unless the item adds turns and none fits below the period cap.
  bool IsUsableTurnAddItem() const;

 protected:
  const MasterData::Item* _mstItem;
  std::shared_ptr<Inventory::Item> _inventoryItem;
};

class UIGarden_Inventory::ProductItemAbility : public ProductItem {
 public:
  using ProductItem::ProductItem;
  // The ability the book teaches, looked up on first use.
  const MasterData::Ability* mstAbility() const;

 private:
  mutable const MasterData::Ability* _mstAbility = nullptr;
};

class UIGarden_Inventory::ProductItemSpecial : public ProductItem {
 public:
  using ProductItem::ProductItem;
  const MasterData::Special* mstSpecial() const;

 private:
  mutable const MasterData::Special* _mstSpecial = nullptr;
};

class UIGarden_Inventory::ProductItemContract : public ProductItem {
 public:
  using ProductItem::ProductItem;
  // Usable while held and not the item already placed at its position (an adventure does not matter).
  bool canUse() const override;
  std::string GetCannotUseReason() const override;
  bool useSpriteAtlasIconB() const override { return false; }
};

class UIGarden_Inventory::ProductItemTreasure : public ProductItem {
 public:
  using ProductItem::ProductItem;
  bool displayUseButton() const override { return false; }
  bool canUse() const override { return false; }
};

}  // namespace Garden
