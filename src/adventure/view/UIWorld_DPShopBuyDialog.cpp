#include "adventure/view/UIWorld_DPShopBuyDialog.h"

#include <algorithm>
#include <string>

#include "adventure/view/UIWorld_DPShopProduct.h"
#include "engine/core/Log.h"
#include "engine/sys/Format.h"
#include "engine/ui/Text.h"
#include "foundation/AppConst.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/Utility.h"
#include "savedata/GameData.h"

namespace World {

namespace {
void SetText(const eng::Transform* parts, const char* path, const std::string& text) {
  if (auto* t = Layout::RequireRecursive<eng::Text>(parts, path)) t->text(text);
}
}  // namespace

int32_t UIWorld_DPShop::BuyDialog::NumOfCanBuy(int64_t dailyPoint, int32_t price, int32_t held, bool soleBuy) {
  if (soleBuy) return 1;
  const int64_t room = std::max(AppConst::ItemMaxNum - held, 0);
  // A product priced 0 is limited by the room alone.
  const int64_t paid = price > 0 ? std::max<int64_t>(dailyPoint, 0) / price : room;
  return static_cast<int32_t>(std::min(paid, room));
}

void UIWorld_DPShop::BuyDialog::Initialize(eng::Transform* root) {
  AmountDialog::Initialize(root, root, LTX::Common_Buy());
  if (root == nullptr) return;
  _buyMoney = Layout::RequireRecursive<eng::Text>(root, "InfoWin/Money");
  SetText(root, "InfoWin/Money/Title", LTX::Garden_Shop_MoneyTitle());
  SetText(root, "InfoWin/Possesion/Title", LTX::Garden_Shop_PossesionTitle());
  SetText(root, "InfoWin/Possesion/Unit", LTX::Garden_Shop_PossesionUnit());
  SetText(root, "AmountWin/BGSingle/UnitText", LTX::Garden_Shop_PossesionUnit());
}

UIWorld_DPShop::Product* UIWorld_DPShop::BuyDialog::product() const {
  const auto& products = _owner.currentTabProducts();
  return _productIndex >= 0 && _productIndex < static_cast<int32_t>(products.size())
             ? products[static_cast<size_t>(_productIndex)].get()
             : nullptr;
}

void UIWorld_DPShop::BuyDialog::Open(int32_t productIndex) {
  _productIndex = productIndex;
  Product* p = product();
  const auto game = GameData::current();
  if (p == nullptr || game == nullptr) return;
  const bool soleBuy = IsProductSoleBuy(_owner.tabKind());
  const int32_t numOfCanBuy = NumOfCanBuy(game->dailyPoint, p->price(), p->HeldNum(), soleBuy);
  if (!soleBuy) eng::Log::Info(eng::sys::Format("_numOfCanBuy:{0}", numOfCanBuy));
  OpenBase(p->name(), IconAtlas(_owner.tabKind()), p->iconName(), p->iconOffset(), soleBuy, soleBuy ? 0 : p->HeldNum(),
           numOfCanBuy);
  PlayOpenAnimation();
}

void UIWorld_DPShop::BuyDialog::OnAmountChanged() {
  const Product* p = product();
  if (_buyMoney != nullptr && p != nullptr) {
    _buyMoney->text(Utility::MoneyFormatString(int64_t{p->price()} * totalAmount()));
  }
}

void UIWorld_DPShop::BuyDialog::OnClickYes() {
  Product* p = product();
  const auto game = GameData::current();
  if (p == nullptr || game == nullptr || _buying) return;
  // The points or the held count may have changed while the dialog stood open.
  const bool soleBuy = IsProductSoleBuy(_owner.tabKind());
  const int32_t allowed = p->canBuy() ? NumOfCanBuy(game->dailyPoint, p->price(), p->HeldNum(), soleBuy) : 0;
  if (allowed < 1 || totalAmount() < 1) {
    Close();
    return;
  }
  if (totalAmount() > allowed) {
    SetNumOfCanUse(allowed);
    return;
  }
  _buying = true;
  _owner.StartCoroutine(_owner.CoBuy(_productIndex, totalAmount()));
}

}  // namespace World
