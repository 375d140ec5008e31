#pragma once
// The garden's item screen (layer "Inventory"): the held foods, ability books, special books and
// important items in four tabs, why an item cannot be used, the use dialog with its amount, the
// hand-over to the feeding and book screens, the placing of contract items and the treasure effects.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ProductListLayer.h"
#include "engine/core/ProcessStatic.h"

namespace eng {
class Text;
}
namespace MasterData {
class Item;
}

namespace Garden {

class UIGarden_Inventory : public ProductListLayer {
 public:
  enum class TabKind : int32_t { Food = 0, Ability = 1, Special = 2, Important = 3, MaxNum = 4 };
  static constexpr int32_t TabNum = static_cast<int32_t>(TabKind::MaxNum);
  struct StartParam {
    TabKind tabKind = TabKind::Food;
    int32_t masterID = 0;
  };
  // A default record exists until the screen first closes; none after that until the next one is set.
  static eng::ProcessStatic<std::optional<StartParam>> startParam;

  class Product;
  class ProductItem;
  class ProductItemAbility;
  class ProductItemSpecial;
  class ProductItemContract;
  class ProductItemTreasure;
  class UseDialog;

  class UIItemFoodLimit {
   public:
    int32_t _limitLv = 0;
    eng::Text* _label = nullptr;
    eng::Text* _status = nullptr;

    void Refresh();
  };

  UIGarden_Inventory();
  ~UIGarden_Inventory() override;

  void OnInitialize(eng::GameObject* root) override;
  void OnOpen() override;
  void OnClose() override;

  // True for a food without a limit level, else while its level's limit is not used up.
  static bool isUsableFoodItem(const MasterData::Item& mstItem);
  // How many of the product fit the food limit or the period cap now; 0 when neither bounds it.
  static int32_t FoodUsableNum(const Product& product, TabKind tab);

  void ChangeTab(TabKind tab, int32_t specificMasterID);
  void OnClickUse();
  void OnClickTreasureInfo();

  TabKind tabKind() const { return static_cast<TabKind>(_tabKind); }
  const std::vector<std::unique_ptr<Product>>& currentTabProducts() const;
  UseDialog& useDialog() { return *_useDialog; }
  // The treasure effect text for a selected treasure, empty otherwise.
  std::string MakeTreasureEffectText() const;

 protected:
  void ChangeTab(int32_t tab) override { ChangeTab(static_cast<TabKind>(tab), 0); }
  void Select(int32_t index) override;
  int32_t ProductNum() const override;
  bool ProductNewMark(int32_t index) const override;
  void ClearProductNewMark(int32_t index) override;
  void FillCell(ProductCell& cell, int32_t index) override;

 private:
  void BuildProducts();
  void SetInfoMessage(const std::string& message);
  const Product* SelectedProduct() const;
  // The treasure's navigator text with its bonus line; none for a treasure without a race.
  std::optional<std::string> TreasureMessage(const Product& product) const;

  std::array<std::vector<std::unique_ptr<Product>>, TabNum> _productsArray;
  bool _needUpdatePutContractItem = false;
  eng::GameObject* _foodLimitRoot = nullptr;
  std::array<UIItemFoodLimit, 3> _foodLimits{};
  eng::GameObject* _treasureRoot = nullptr;
  std::unique_ptr<UseDialog> _useDialog;
};

inline eng::ProcessStatic<std::optional<UIGarden_Inventory::StartParam>> UIGarden_Inventory::startParam{
    std::optional<UIGarden_Inventory::StartParam>(UIGarden_Inventory::StartParam{})};

}  // namespace Garden
