#pragma once
// The garden shop (layer "Shop"): the products opened for the breeder in four tabs (rods, foods,
// ability books, special books), sold for money; rods once each, other items up to 999 held; a bought
// rod can be equipped at once.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/ProductListLayer.h"
#include "app/ShopProduct.h"
#include "engine/core/Routine.h"

namespace eng {
class Text;
}

namespace Garden {

class UIGarden_Shop : public ProductListLayer {
 public:
  enum class TabKind : int32_t { Rod = 0, Food = 1, Ability = 2, Special = 3, MaxNum = 4 };
  static constexpr int32_t TabNum = static_cast<int32_t>(TabKind::MaxNum);
  static constexpr int32_t PossessMax = 999;

  using Product = ShopProduct;
  class ProductRod;
  class ProductItem;
  class BuyDialog;

  UIGarden_Shop();
  ~UIGarden_Shop() override;

  void OnInitialize(eng::GameObject* root) override;
  void OnOpen() override;
  void OnClose() override;

  static const std::string& ShopMasterDefaultText();
  static const std::string& ShopMasterWelcomeWithNewText();
  static const std::string& ShopMasterAfterBuyText();

  void OnClickBuy();
  TabKind tabKind() const { return static_cast<TabKind>(_tabKind); }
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
  void SetInfoMessage(const std::string& message);
  void RefreshRodBurstValue();
  // Pays for and adds the selected product, then the after-buy step.
  eng::Routine CoBuy(int32_t index, int32_t amount);
  void AfterBuy();

  std::array<std::vector<std::unique_ptr<Product>>, TabNum> _products;
  eng::GameObject* _rodBurstRoot = nullptr;
  eng::Text* _rodBurstValue = nullptr;
  eng::Text* _rodBurstValue2 = nullptr;
  std::unique_ptr<BuyDialog> _buyDialog;
};

}  // namespace Garden
