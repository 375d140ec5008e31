#pragma once
// The daily-point shop's buy dialog: the quantity (one for a sole-buy product) within what the points
// pay for and the 999 held, and the total price in points.
#include <cstdint>

#include "adventure/view/UIWorld_DPShop.h"
#include "garden/view/AmountDialog.h"

namespace World {

class UIWorld_DPShop::BuyDialog : public Garden::AmountDialog {
 public:
  explicit BuyDialog(UIWorld_DPShop& owner) : _owner(owner) {}
  void Initialize(eng::Transform* root);
  // The product at that index of the shown tab.
  void Open(int32_t productIndex);
  int32_t productIndex() const { return _productIndex; }
  // What the points pay for, within what may still be held; 1 for a sole-buy product.
  static int32_t NumOfCanBuy(int64_t dailyPoint, int32_t price, int32_t held, bool soleBuy);

 protected:
  void OnAmountChanged() override;
  void OnClickYes() override;
  void OnClosed() override {
    _productIndex = -1;
    _buying = false;
  }

 private:
  Product* product() const;

  UIWorld_DPShop& _owner;
  int32_t _productIndex = -1;
  // Set from Yes until the purchase closes the dialog, so a second press cannot buy again.
  bool _buying = false;
  eng::Text* _buyMoney = nullptr;
};

}  // namespace World
