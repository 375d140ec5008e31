#pragma once
// The shop's buy dialog: the amount (one for a rod) within what the money pays for and what may be held,
// and the total price; a product no longer for sale says why.
#include <cstdint>
#include <string>

#include "app/ShopBuyDialog.h"
#include "garden/view/UIGarden_Shop.h"

namespace Garden {

class UIGarden_Shop::BuyDialog : public ShopBuyDialog {
 public:
  using Figure = AmountDialog::Figure;

  explicit BuyDialog(UIGarden_Shop& owner) : _owner(owner) {}

 protected:
  ShopProduct* ProductAt(int32_t index) const override;
  bool IsSoleBuy(const ShopProduct& product) const override;
  SpriteAtlasID IconAtlas(const ShopProduct& product) const override {
    return IsSoleBuy(product) ? SpriteAtlasID::IconsP : SpriteAtlasID::IconsB;
  }
  void Buy(int32_t productIndex, int32_t amount) override;
  void OnRefused(const std::string& reason) override;

 private:
  UIGarden_Shop& _owner;
};

}  // namespace Garden
