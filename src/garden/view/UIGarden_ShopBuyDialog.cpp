#include "garden/view/UIGarden_ShopBuyDialog.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/sys/Format.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/Utility.h"
#include "garden/view/UIGarden_ShopProduct.h"

namespace Garden {

namespace {
void SetText(const eng::Transform* parts, const char* path, const std::string& text) {
  if (auto* t = Layout::RequireRecursive<eng::Text>(parts, path)) t->text(text);
}
}  // namespace

void UIGarden_Shop::BuyDialog::Initialize(eng::Transform* root) {
  AmountDialog::Initialize(root, root, LTX::Common_Buy());
  if (root == nullptr) return;
  _moneyText = Layout::RequireRecursive<eng::Text>(root, "InfoWin/Money");
  SetText(root, "InfoWin/Money/Title", LTX::Garden_Shop_MoneyTitle());
  SetText(root, "InfoWin/Possesion/Title", LTX::Garden_Shop_PossesionTitle());
  SetText(root, "InfoWin/Possesion/Unit", LTX::Garden_Shop_PossesionUnit());
  SetText(root, "AmountWin/BGSingle/UnitText", LTX::Garden_Shop_PossesionUnit());
}

UIGarden_Shop::Product* UIGarden_Shop::BuyDialog::product() const {
  const auto& products = _owner.currentTabProducts();
  return _productIndex >= 0 && _productIndex < static_cast<int32_t>(products.size())
             ? products[static_cast<size_t>(_productIndex)].get()
             : nullptr;
}

void UIGarden_Shop::BuyDialog::Open(int32_t productIndex) {
  _productIndex = productIndex;
  Product* p = product();
  if (p == nullptr) return;
  const auto* item = dynamic_cast<const ProductItem*>(p);
  const bool rod = item == nullptr;
  const int32_t numOfCanBuy = p->NumOfCanBuy();
  if (!rod) eng::Log::Info(eng::sys::Format("_numOfCanBuy:{0}", numOfCanBuy));
  OpenBase(p->name(), rod ? SpriteAtlasID::IconsP : SpriteAtlasID::IconsB, p->iconName(), p->iconOffset(), rod,
           rod ? 0 : item->HeldNum(), numOfCanBuy);
  PlayOpenAnimation();
}

void UIGarden_Shop::BuyDialog::OnAmountChanged() {
  const Product* p = product();
  if (_moneyText != nullptr && p != nullptr) {
    _moneyText->text(Utility::MoneyFormatString(int64_t{p->price()} * totalAmount()));
  }
}

void UIGarden_Shop::BuyDialog::OnClickYes() {
  Product* p = product();
  if (p == nullptr || _buying) return;
  // The money or the held count may have changed while the dialog stood open.
  const int32_t allowed = p->canBuy() ? p->NumOfCanBuy() : 0;
  if (allowed < 1) {
    const std::string reason = p->GetCannotBuyReason();
    Close();
    if (!reason.empty()) _owner.SetInfoMessage(reason);
    return;
  }
  if (totalAmount() > allowed) {
    SetNumOfCanUse(allowed);
    return;
  }
  _buying = true;
  _owner.StartCoroutine(_owner.CoBuy(_productIndex, totalAmount()));
}

}  // namespace Garden
