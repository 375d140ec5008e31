/*
 * Gives the equipment screen one interface over two kinds of save entry. Each product shares
 * ownership of its inventory entry, so the new mark is read and written directly on the save data,
 * while descriptive values are fetched on request. The entry passed in must not be null, because
 * the inline accessors dereference it without a check.
 */
#pragma once
// The equipment screen's products: an owned rod or a held accessory item, answering what a cell and
// the navigator message show.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/MasterEnum/Accessory.h"
#include "garden/view/UIGarden_Equip.h"
#include "savedata/Inventory.h"

namespace eng {
class Image;
}
namespace MasterData {
class Accessory;
class Item;
}  // namespace MasterData

namespace Garden {

class UIGarden_Equip::Product {
 public:
  virtual ~Product() = default;
  virtual std::string name() const = 0;
  virtual std::string helpMsg() const = 0;
  virtual std::string iconName() const = 0;
  virtual bool newMark() const = 0;
  // Both products write the mark into the shared inventory entry, so other holders of that entry
  // see the change at once; nothing is saved to storage here.
  virtual void newMark(bool mark) = 0;
  virtual bool equiped() const = 0;
  // Native size, anchored at the cell's centre.
  virtual void AdjustIconTransform(eng::Image* icon) const;
  virtual int32_t shopOrder() const = 0;
};

class UIGarden_Equip::ProductRod : public Product {
 public:
  explicit ProductRod(std::shared_ptr<Inventory::Rod> rodData) : _rodData(std::move(rodData)) {}
  std::string name() const override;
  std::string helpMsg() const override { return _rodData->helpText(); }
  std::string iconName() const override;
  bool newMark() const override { return _rodData->newMark; }
  void newMark(bool mark) override { _rodData->newMark = mark; }
  bool equiped() const override;
  int32_t shopOrder() const override;
  const std::shared_ptr<Inventory::Rod>& rodData() const { return _rodData; }

 private:
  std::shared_ptr<Inventory::Rod> _rodData;
};

class UIGarden_Equip::ProductAccessory : public Product {
 public:
  // mstItem is kept as a plain pointer that the product does not own. It must be non-null and
  // outlive the product, since name(), helpMsg(), iconName() and acceID() dereference it directly.
  ProductAccessory(std::shared_ptr<Inventory::Item> itemData, const MasterData::Item* mstItem)
      : _itemData(std::move(itemData)), _mstItem(mstItem) {}
  std::string name() const override;
  std::string helpMsg() const override;
  std::string iconName() const override;
  bool newMark() const override { return _itemData->newMark; }
  void newMark(bool mark) override { _itemData->newMark = mark; }
  // One accessory can be worn by either breeder, so a single wearer is enough; use boyEquiped()
  // and girlEquiped() to tell who it is.
  bool equiped() const override { return boyEquiped() || girlEquiped(); }
  int32_t shopOrder() const override;

  MasterEnum::Accessory acceID() const;
  bool boyEquiped() const;
  bool girlEquiped() const;
  // None for an item without an accessory row.
  const MasterData::Accessory* mstAcce() const;

 private:
  std::shared_ptr<Inventory::Item> _itemData;
  const MasterData::Item* _mstItem;
};

}  // namespace Garden
