#pragma once
// The shop's buy dialog: the amount (one for a rod) within what the money pays for and what may be held,
// and the total price.
#include <cstdint>

#include "garden/view/AmountDialog.h"
#include "garden/view/UIGarden_Shop.h"

namespace Garden {

class UIGarden_Shop::BuyDialog : public AmountDialog {
 public:
  using Figure = AmountDialog::Figure;

  explicit BuyDialog(UIGarden_Shop& owner) : _owner(owner) {}
  void Initialize(eng::Transform* root);
  // The product at that index of the shown tab.
  void Open(int32_t productIndex);
  int32_t productIndex() const { return _productIndex; }

 protected:
  void OnAmountChanged() override;
  void OnClickYes() override;
  void OnClosed() override {
    _productIndex = -1;
    _buying = false;
  }

 private:
  Product* product() const;

  UIGarden_Shop& _owner;
  int32_t _productIndex = -1;
  // Set from Yes until the purchase closes the dialog, so a second press cannot buy again.
  bool _buying = false;
  eng::Text* _moneyText = nullptr;
};

}  // namespace Garden
