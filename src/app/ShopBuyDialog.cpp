/*
 * Drives a buy dialog from opening to purchase on top of AmountDialog. Open stores the product
 * index and hands the base the limits; later amount changes and the Yes press look the product up
 * again through that index. Yes starts the purchase, lowers the limit and stays open, or closes
 * with a refusal.
 */
#include "app/ShopBuyDialog.h"

#include "app/ShopProduct.h"
#include "engine/core/Log.h"
#include "engine/sys/Format.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/Utility.h"

namespace {
void SetText(const eng::Transform* parts, const char* path, const std::string& text) {
  if (auto* t = Layout::RequireRecursive<eng::Text>(parts, path)) t->text(text);
}
}  // namespace

void ShopBuyDialog::Initialize(eng::Transform* root) {
  AmountDialog::Initialize(root, root, LTX::Common_Buy());
  if (root == nullptr) return;
  _priceText = Layout::RequireRecursive<eng::Text>(root, "InfoWin/Money");
  SetText(root, "InfoWin/Money/Title", LTX::Garden_Shop_MoneyTitle());
  SetText(root, "InfoWin/Possesion/Title", LTX::Garden_Shop_PossesionTitle());
  SetText(root, "InfoWin/Possesion/Unit", LTX::Garden_Shop_PossesionUnit());
  SetText(root, "AmountWin/BGSingle/UnitText", LTX::Garden_Shop_PossesionUnit());
}

void ShopBuyDialog::Open(int32_t productIndex) {
  _productIndex = productIndex;
  ShopProduct* p = product();
  if (p == nullptr) return;
  const bool soleBuy = IsSoleBuy(*p);
  const int32_t numOfCanBuy = p->NumOfCanBuy();
  if (!soleBuy) eng::Log::Info(eng::sys::Format("_numOfCanBuy:{0}", numOfCanBuy));
  OpenBase(p->name(), IconAtlas(*p), p->iconName(), p->iconOffset(), soleBuy, soleBuy ? 0 : p->HeldNum(), numOfCanBuy);
  PlayOpenAnimation();
}

void ShopBuyDialog::OnAmountChanged() {
  const ShopProduct* p = product();
  if (_priceText != nullptr && p != nullptr) {
    // Widened to 64 bits before multiplying: 50000 each times 50000 pieces is 2500000000, past the
    // int32_t range.
    _priceText->text(Utility::MoneyFormatString(int64_t{p->price()} * totalAmount()));
  }
}

void ShopBuyDialog::OnClickYes() {
  ShopProduct* p = product();
  if (p == nullptr || _buying) return;
  // What pays for it or the held count may have changed while the dialog stood open.
  const int32_t allowed = p->canBuy() ? p->NumOfCanBuy() : 0;
  if (allowed < 1 || totalAmount() < 1) {
    // A chosen amount below 1 while the product is still buyable is refused with an empty reason.
    const std::string reason = allowed < 1 ? p->GetCannotBuyReason() : std::string();
    Close();
    OnRefused(reason);
    return;
  }
  // With 5 chosen and 3 now allowed, the limit drops to 3 and nothing is bought until Yes is
  // pressed again.
  if (totalAmount() > allowed) {
    SetNumOfCanUse(allowed);
    return;
  }
  _buying = true;
  Buy(_productIndex, totalAmount());
}

void ShopBuyDialog::OnClosed() {
  _productIndex = -1;
  _buying = false;
}
