#pragma once
// What both shops' buy dialogs share: the amount within what may be bought now (one for a product sold
// one at a time), the total price, the checks made again at Yes and a purchase started only once.
#include <cstdint>
#include <string>

#include "app/AmountDialog.h"
#include "foundation/SpriteAtlasID.h"

namespace eng {
class Text;
class Transform;
}  // namespace eng
class ShopProduct;

class ShopBuyDialog : public AmountDialog {
 public:
  void Initialize(eng::Transform* root);
  // The product at that index of the shown tab.
  void Open(int32_t productIndex);
  int32_t productIndex() const { return _productIndex; }

 protected:
  virtual ShopProduct* ProductAt(int32_t index) const = 0;
  // Sold one at a time: the single-use form, without a held count.
  virtual bool IsSoleBuy(const ShopProduct& product) const = 0;
  virtual SpriteAtlasID IconAtlas(const ShopProduct& product) const = 0;
  // Starts buying that many of the product at the index; the purchase closes the dialog.
  virtual void Buy(int32_t productIndex, int32_t amount) = 0;
  // At Yes the product could no longer be bought, and the dialog closed.
  virtual void OnRefused(const std::string& /*reason*/) {}

  void OnAmountChanged() override;
  void OnClickYes() override;
  void OnClosed() override;

 private:
  ShopProduct* product() const { return ProductAt(_productIndex); }

  int32_t _productIndex = -1;
  // Set from Yes until the purchase closes the dialog, so a second press cannot buy again.
  bool _buying = false;
  eng::Text* _priceText = nullptr;
};
