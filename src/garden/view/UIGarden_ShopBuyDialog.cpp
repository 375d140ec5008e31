/*
 * Ties the common buy dialog to the shop: products are looked up in the current tab, and a
 * confirmed purchase runs as the shop's CoBuy coroutine.
 */
#include "garden/view/UIGarden_ShopBuyDialog.h"

#include "garden/view/UIGarden_ShopProduct.h"

namespace Garden {

ShopProduct* UIGarden_Shop::BuyDialog::ProductAt(int32_t index) const {
  const auto& products = _owner.currentTabProducts();
  return index >= 0 && index < static_cast<int32_t>(products.size()) ? products[static_cast<size_t>(index)].get()
                                                                     : nullptr;
}

bool UIGarden_Shop::BuyDialog::IsSoleBuy(const ShopProduct& product) const {
  return dynamic_cast<const ProductItem*>(&product) == nullptr;
}

void UIGarden_Shop::BuyDialog::Buy(int32_t productIndex, int32_t amount) {
  // Started on the shop, as CoBuy still has AfterBuy to run once it has closed this dialog.
  _owner.StartCoroutine(_owner.CoBuy(productIndex, amount));
}

void UIGarden_Shop::BuyDialog::OnRefused(const std::string& reason) {
  if (!reason.empty()) _owner.SetInfoMessage(reason);
}

}  // namespace Garden
