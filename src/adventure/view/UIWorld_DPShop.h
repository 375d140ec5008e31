#pragma once
// The daily-point shop (layer "DPShop"): the products opened for daily points in five tabs
// (accessories, contract items, ability books, special books, maps) by shop order; accessories and
// contract items once while not held, the others up to 99 at once within the 999 held.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/ProductListLayer.h"
#include "app/ShopProduct.h"
#include "engine/core/Routine.h"
#include "foundation/SpriteAtlasID.h"

namespace eng {
class Text;
}

namespace World {

class UIWorld_DPShop : public ProductListLayer {
 public:
  enum class TabKind : int32_t { Accessory = 0, Contract = 1, Ability = 2, Special = 3, Map = 4, MaxNum = 5 };
  static constexpr int32_t TabNum = static_cast<int32_t>(TabKind::MaxNum);

  using Product = ShopProduct;
  class ProductItem;
  class ProductItemAccessory;
  class ProductItemContract;
  class ProductItemMap;
  class BuyDialog;

  UIWorld_DPShop();
  ~UIWorld_DPShop() override;

  void OnInitialize(eng::GameObject* root) override;
  void OnOpen() override;
  void OnClose() override;

  void OnClickBuy();
  TabKind tabKind() const { return static_cast<TabKind>(_tabKind); }
  // Products of this tab are sold one at a time.
  static bool IsProductSoleBuy(TabKind tab) { return tab == TabKind::Accessory || tab == TabKind::Contract; }
  static SpriteAtlasID IconAtlas(TabKind tab) {
    return IsProductSoleBuy(tab) ? SpriteAtlasID::IconsP : SpriteAtlasID::IconsB;
  }
  const std::vector<std::unique_ptr<Product>>& currentTabProducts() const;
  BuyDialog& buyDialog() { return *_buyDialog; }

 protected:
  void ChangeTab(int32_t tab) override;
  void Select(int32_t index) override;
  int32_t ProductNum() const override;
  bool ProductNewMark(int32_t index) const override;
  void ClearProductNewMark(int32_t index) override;
  void FillCell(ProductCell& cell, int32_t index) override;
  void OnTabNewMarksGone(int32_t tab) override;

 private:
  void BuildProducts();
  void SetShopMasterMessage(const std::string& message);
  void ShowDailyPoint();
  eng::Routine CoBuy(int32_t index, int32_t amount);

  std::array<std::vector<std::unique_ptr<Product>>, TabNum> _productListArray;
  eng::Text* _dailyPointText = nullptr;
  std::unique_ptr<BuyDialog> _buyDialog;
};

}  // namespace World
