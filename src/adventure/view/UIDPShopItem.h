#pragma once
// A cell of the daily-point shop's list pages: the shop cell with the accessory-type mark.
#include <memory>
#include <string>

#include "app/ProductCell.h"
#include "engine/core/ComponentType.h"
#include "ui/UIScrollItemsRoot.h"

namespace eng {
class Image;
}

namespace World {

class UIDPShopItem : public ProductCell {
 public:
  void Initialize(UIScrollItemsRoot* root, eng::GameObject* node) override;
  // The mark with that sprite of the Common atlas; none hides it.
  void SetAcceTypeMark(const std::string* spriteName);

 private:
  eng::GameObject* _acceTypeMarkRoot = nullptr;
  eng::Image* _acceTypeMark = nullptr;
};

class UIDPShopItemsRoot : public UIScrollItemsRoot {
  ENG_COMPONENT(World::UIDPShopItemsRoot)

 protected:
  std::unique_ptr<UIScrollItemBase> CreateItem() override { return std::make_unique<UIDPShopItem>(); }
};

}  // namespace World
