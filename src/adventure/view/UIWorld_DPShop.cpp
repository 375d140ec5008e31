/*
 * Sells products for daily points, from building the tab lists to paying and saving. Opening the
 * layer rebuilds one product list per tab from the current game data, picks a starting tab and
 * shows the greeting. The inherited tab number and selected index then decide which product the
 * cells, the message and the buy button refer to. A buy tap opens the dialog, which hands product
 * index and amount back to CoBuy; that changes the inventory and points, saves, and refreshes the
 * view.
 */
#include "adventure/view/UIWorld_DPShop.h"

#include <algorithm>
#include <array>

#include "adventure/view/UIDPShopItem.h"
#include "adventure/view/UIWorld_DPShopBuyDialog.h"
#include "adventure/view/UIWorld_DPShopProduct.h"
#include "app/InfoMessageUICtrl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/sys/Format.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/SoundEffectPlayer.h"
#include "foundation/Utility.h"
#include "masterdata/Item.h"
#include "savedata/GameData.h"
#include "savedata/Inventory.h"

namespace World {

namespace {
// Indexed by an accessory's partsPos, so position 0 uses acs_type_01 and position 2 uses
// acs_type_03.
const std::array<std::string, 3> kAcceTypeSprites = {"acs_type_01", "acs_type_02", "acs_type_03"};

size_t TabIndex(UIWorld_DPShop::TabKind tab) {
  return static_cast<size_t>(tab);
}
}  // namespace

UIWorld_DPShop::UIWorld_DPShop() : _buyDialog(std::make_unique<BuyDialog>(*this)) {}

UIWorld_DPShop::~UIWorld_DPShop() = default;

void UIWorld_DPShop::OnInitialize(eng::GameObject* root) {
  InitializeList(root,
                 {LTX::World_DPShop_Tab1(), LTX::World_DPShop_Tab2(), LTX::World_DPShop_Tab3(),
                  LTX::World_DPShop_Tab4(), LTX::World_DPShop_Tab5()},
                 LTX::Common_Buy(), [this] { OnClickBuy(); });
  // Without the mover the point text stays null, which ShowDailyPoint checks for.
  if (_mover == nullptr) return;
  eng::Transform* mover = _mover->transform();
  if (auto* label = Layout::Require<eng::Text>(mover, "DP/Label")) label->text(LTX::World_DPShop_DPLabel());
  _dailyPointText = Layout::Require<eng::Text>(mover, "DP/Value");
  _buyDialog->Initialize(Layout::Require(mover, "BuyDialog"));
}

void UIWorld_DPShop::OnOpen() {
  // Has to come first, since the choice of the starting tab below reads the lists it fills.
  BuildProducts();
  const auto game = GameData::current();
  const DPShopOpenData* shop = game ? game->dpShopOpenData.get() : nullptr;
  std::array<bool, TabNum> marks{};
  if (shop != nullptr) {
    // The flags must follow the order of TabKind, because each one's position is its tab number.
    marks = {shop->existsAnyNewAcce, shop->existsAnyNewContract, shop->existsAnyNewAbility, shop->existsAnyNewSpecial,
             shop->existsAnyNewMap};
  }
  // Picks the first tab that has products: if only Special and Map have entries, start stops at 3.
  // With every list empty it reaches 5, which is no tab, and falls back to Accessory.
  int32_t start = 0;
  while (start < TabNum && _productListArray[static_cast<size_t>(start)].empty()) ++start;
  if (start == TabNum) start = static_cast<int32_t>(TabKind::Accessory);
  OpenTabs(marks, start);
  // ChangeTab ends by hiding the info message, so the greeting can only be set after it.
  ChangeTab(start);
  SetShopMasterMessage(shop != nullptr && shop->existsAnyNewProduct() ? LTX::World_DPShop_WelcomeNewItem()
                                                                      : LTX::World_DPShop_WelcomeDefault());
  ShowDailyPoint();
}

void UIWorld_DPShop::OnClose() {
  if (_buyDialog->isOpen()) _buyDialog->Close();
}

void UIWorld_DPShop::BuildProducts() {
  // Counts and lists are cleared before the early return, so missing game data gives an empty shop
  // instead of the previous products.
  _newItemNumInPages.fill(0);
  for (auto& list : _productListArray) list.clear();
  const auto game = GameData::current();
  if (game == nullptr || game->dpShopOpenData == nullptr) return;
  const DPShopOpenData& shop = *game->dpShopOpenData;
  const std::pair<TabKind, const DPShopOpenData::ProductList*> lists[] = {{TabKind::Accessory, &shop.openedAcceList},
                                                                          {TabKind::Contract, &shop.openedContractList},
                                                                          {TabKind::Ability, &shop.openedAbilityList},
                                                                          {TabKind::Special, &shop.openedSpecialList},
                                                                          {TabKind::Map, &shop.openedMapList}};
  for (const auto& [tab, list] : lists) {
    auto& products = _productListArray[TabIndex(tab)];
    for (const auto& open : *list) {
      const MasterData::Item* item =
          open ? MasterData::Item::Select(static_cast<MasterEnum::Item>(open->masterID)) : nullptr;
      // Empty entries and ids without master data are left out, so each listed product has an item
      // behind it.
      if (item == nullptr) continue;
      // An accessory or contract item already held is not offered again; the other tabs list their
      // products whatever the held number.
      if (IsProductSoleBuy(tab) && game->inventory && game->inventory->GetItemNum(item->id()) > 0) continue;
      switch (tab) {
        case TabKind::Accessory: products.push_back(std::make_unique<ProductItemAccessory>(*item, open)); break;
        case TabKind::Contract: products.push_back(std::make_unique<ProductItemContract>(*item, open)); break;
        case TabKind::Map: products.push_back(std::make_unique<ProductItemMap>(*item, open)); break;
        default: products.push_back(std::make_unique<ProductItem>(*item, open)); break;
      }
      // Counted after the skips above, so a new mark on a product that isn't listed doesn't add to
      // its tab's count.
      if (open->newMark) ++_newItemNumInPages[TabIndex(tab)];
    }
    // Being stable, the sort keeps the opened list's order among equal shop orders: A 20, B 10, C
    // 10 becomes B, C, A.
    std::stable_sort(products.begin(), products.end(),
                     [](const auto& a, const auto& b) { return a->shopOrder() < b->shopOrder(); });
  }
}

const std::vector<std::unique_ptr<UIWorld_DPShop::Product>>& UIWorld_DPShop::currentTabProducts() const {
  return _productListArray[static_cast<size_t>(_tabKind)];
}

int32_t UIWorld_DPShop::ProductNum() const {
  return static_cast<int32_t>(currentTabProducts().size());
}

bool UIWorld_DPShop::ProductNewMark(int32_t index) const {
  return currentTabProducts()[static_cast<size_t>(index)]->newMark();
}

void UIWorld_DPShop::ClearProductNewMark(int32_t index) {
  _productListArray[static_cast<size_t>(_tabKind)][static_cast<size_t>(index)]->newMark(false);
}

// Clears the marks in the game's shop data itself, where ClearProductNewMark works on a single
// product of the current tab.
void UIWorld_DPShop::OnTabNewMarksGone(int32_t tab) {
  const auto game = GameData::current();
  if (game == nullptr || game->dpShopOpenData == nullptr) return;
  DPShopOpenData& shop = *game->dpShopOpenData;
  switch (static_cast<TabKind>(tab)) {
    case TabKind::Accessory: shop.RemoveAcceNewMarks(); break;
    case TabKind::Contract: shop.RemoveContractNewMarks(); break;
    case TabKind::Ability: shop.RemoveAbilityNewMarks(); break;
    case TabKind::Special: shop.RemoveSpecialNewMarks(); break;
    default: shop.RemoveMapNewMarks(); break;
  }
}

void UIWorld_DPShop::FillCell(ProductCell& cell, int32_t index) {
  // There is no range check, so index must be below ProductNum() for the current tab.
  Product& product = *_productListArray[static_cast<size_t>(_tabKind)][static_cast<size_t>(index)];
  cell.SetProduct(product, IconAtlas(tabKind()));
  auto* shopCell = dynamic_cast<UIDPShopItem*>(&cell);
  if (shopCell == nullptr) return;
  auto* accessory = dynamic_cast<ProductItemAccessory*>(&product);
  // Products other than accessories get -1, which fails the range test and passes null, so a
  // refilled cell loses the mark of its former product.
  const int32_t pos = accessory ? accessory->partsPos() : -1;
  shopCell->SetAcceTypeMark(pos >= 0 && pos < static_cast<int32_t>(kAcceTypeSprites.size())
                                ? &kAcceTypeSprites[static_cast<size_t>(pos)]
                                : nullptr);
}

void UIWorld_DPShop::ChangeTab(int32_t tab) {
  // The tab number is set before anything else because ProductNum, FillCell and the other product
  // lookups read it.
  _tabKind = tab;
  Select(-1);
  ShowProducts(0);
  InfoMessageUICtrl::Hide();
}

// A negative index clears the selection and gives the buy button its off colour. Otherwise the
// message, cursor and button colour follow the product, but only if SelectBase accepts the index.
void UIWorld_DPShop::Select(int32_t index) {
  if (index < 0) {
    SelectBase(-1);
    _buyButton.SetColor(false);
    return;
  }
  if (!SelectBase(index)) return;
  Product& product = *_productListArray[static_cast<size_t>(_tabKind)][static_cast<size_t>(index)];
  SetShopMasterMessage(product.helpMsg());
  ShowCursor(true);
  _buyButton.SetColor(product.canBuy());
}

void UIWorld_DPShop::OnClickBuy() {
  if (_selectedItem < 0 || _selectedItem >= ProductNum()) return;
  const Product& product = *currentTabProducts()[static_cast<size_t>(_selectedItem)];
  // The button's colour doesn't block the tap, so canBuy is asked again here; a refused product
  // shows its reason, if it has one, in place of the dialog.
  if (product.canBuy()) {
    _buyDialog->Open(_selectedItem);
  } else if (const std::string reason = product.GetCannotBuyReason(); !reason.empty()) {
    SetShopMasterMessage(reason);
  }
}

// Carries out the purchase for the dialog. The index refers to the current tab's list, so it is
// only meaningful while that tab stays selected.
eng::Routine UIWorld_DPShop::CoBuy(int32_t index, int32_t amount) {
  const auto game = GameData::current();
  if (game == nullptr || index < 0 || index >= ProductNum()) co_return;
  Product& product = *_productListArray[static_cast<size_t>(_tabKind)][static_cast<size_t>(index)];
  SoundEffectPlayer::Play(MasterEnum::SoundEffect::BuyItem);
  // The price is per piece, so 3 pieces at 200 cost 600 points.
  const int32_t payment = product.price() * amount;
  eng::Log::Info(eng::sys::Format("Buy Amount:{0}, DP:{1}", amount, payment));
  product.AddToInventory(amount);
  game->ConsumeDP(payment);
  // Saving follows both changes, so the goods and the payment go into the same save.
  GameData::Save();
  _buyDialog->Close();
  RefreshPages();
  Select(-1);
  SetShopMasterMessage(LTX::World_DPShop_ThankYou());
  // The shown points are not bound to the game data and have to be redrawn after the payment.
  ShowDailyPoint();
  co_await eng::NextFrame();
}

void UIWorld_DPShop::SetShopMasterMessage(const std::string& message) {
  if (InfoMessageUICtrl* info = InfoMessageUICtrl::instance())
    info->Display(InfoMessageWindowType::Default, message, MasterEnum::Person::Person_029);
}

void UIWorld_DPShop::ShowDailyPoint() {
  const auto game = GameData::current();
  if (_dailyPointText != nullptr) _dailyPointText->text(Utility::MoneyFormatString(game ? game->dailyPoint : 0));
}

}  // namespace World
