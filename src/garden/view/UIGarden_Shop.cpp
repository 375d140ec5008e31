/*
 * Lists the opened products by tab, shows help for the selected one and carries a purchase
 * through. OnOpen rebuilds the product lists from the saved shop record, picks the starting tab
 * and goes through ChangeTab, which clears the selection and shows the list. Select and OnClickBuy
 * lead to the buy dialog, whose answer comes back through CoBuy: goods, payment, save, medal check
 * for rods, then AfterBuy. These steps share _tabKind and _selectedItem, and an index has a
 * meaning only within the current tab's list.
 */
#include "garden/view/UIGarden_Shop.h"

#include <algorithm>
#include <string>

#include "app/AudioManager.h"
#include "app/HeaderUICtrl.h"
#include "app/InfoMessageUICtrl.h"
#include "app/ProductCell.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/sys/Format.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/SceneObjectExtension.h"
#include "foundation/Utility.h"
#include "garden/view/GardenCtrl.h"
#include "garden/view/UIGarden_ShopBuyDialog.h"
#include "garden/view/UIGarden_ShopProduct.h"
#include "garden/view/UIShopItemsRoot.h"
#include "masterdata/Item.h"
#include "masterdata/Rod.h"
#include "savedata/BreederData.h"
#include "savedata/GameData.h"
#include "savedata/Inventory.h"
#include "savedata/MedalData.h"
#include "savedata/ShopOpenData.h"
#include "ui/DialogWindow.h"

namespace Garden {

namespace {
using TabKind = UIGarden_Shop::TabKind;

// The tab values double as positions in _products, the new counts and the marks, so Rod to Special
// have to stay 0 to 3.
size_t TabIndex(TabKind tab) {
  return static_cast<size_t>(tab);
}

}  // namespace

// Constructor and destructor are defined here, where BuyDialog and the product classes are
// complete types, as the unique_ptr members need to create and destroy them.
UIGarden_Shop::UIGarden_Shop() : _buyDialog(std::make_unique<BuyDialog>(*this)) {}

UIGarden_Shop::~UIGarden_Shop() = default;

const std::string& UIGarden_Shop::ShopMasterDefaultText() {
  return LTX::Garden_Shop_WelcomeDefault();
}

const std::string& UIGarden_Shop::ShopMasterWelcomeWithNewText() {
  return LTX::Garden_Shop_WelcomeNewItem();
}

const std::string& UIGarden_Shop::ShopMasterAfterBuyText() {
  return LTX::Garden_Shop_ThankYou();
}

void UIGarden_Shop::OnInitialize(eng::GameObject* root) {
  InitializeList(root,
                 {LTX::Garden_Shop_Tab1(), LTX::Garden_Shop_Tab2(), LTX::Garden_Shop_Tab3(), LTX::Garden_Shop_Tab4()},
                 LTX::Common_Buy(), [this] { OnClickBuy(); });
  if (_mover == nullptr) return;
  eng::Transform* mover = _mover->transform();
  if (eng::Transform* burst = Layout::Require(mover, "RodBurst")) {
    _rodBurstRoot = burst->gameObject();
    _rodBurstValue = Layout::Require<eng::Text>(burst, "Value");
    _rodBurstValue2 = Layout::Require<eng::Text>(burst, "Value2");
    if (auto* label = Layout::Require<eng::Text>(burst, "Label")) label->text(LTX::Garden_Equip_RodBurst());
    ButtonProxy(Layout::RequireNode(burst, "Base"), [] { DialogWindow::OpenYes(LTX::Garden_Equip_RodBurstHelp()); });
    // Starts hidden; ChangeTab shows it only on the rod tab and only when rod burst is enabled.
    _rodBurstRoot->SetActive(false);
  }
  _buyDialog->Initialize(Layout::Require(mover, "BuyDialog"));
}

void UIGarden_Shop::OnOpen() {
  HeaderUICtrl::SetMenuWinText(LTX::Garden_Shop_WinTitle());
  BuildProducts();
  auto game = GameData::current();
  const ShopOpenData* shop = game ? game->shopOpenData.get() : nullptr;
  // The marks follow the record's flags, even when every marked product is filtered out.
  std::array<bool, TabNum> marks{};
  if (shop != nullptr) {
    marks = {shop->existsAnyNewRod, shop->existsAnyNewFood, shop->existsAnyNewAbility, shop->existsAnyNewSpecial};
  }
  // Owned rods are filtered out in BuildProducts, so a breeder who has them all starts on the
  // foods.
  const TabKind start = _products[TabIndex(TabKind::Rod)].empty() ? TabKind::Food : TabKind::Rod;
  OpenTabs(marks, static_cast<int32_t>(start));
  ChangeTab(static_cast<int32_t>(start));
  // Has to follow ChangeTab, which hides the message or replaces it with the sold-out text.
  SetInfoMessage(shop != nullptr && shop->existsAnyNewProduct() ? ShopMasterWelcomeWithNewText()
                                                                : ShopMasterDefaultText());
}

void UIGarden_Shop::OnClose() {
  if (_buyDialog->isOpen()) _buyDialog->Close();
}

// Rebuilds everything, so pointers to earlier products are invalid afterwards. Rods already owned
// and entries without a master row are left out, and the new counts cover only the products
// listed. A purchase does not rebuild the lists: a bought rod keeps its place until the next
// opening, with canBuy false.
void UIGarden_Shop::BuildProducts() {
  _newItemNumInPages.fill(0);
  for (auto& list : _products) list.clear();
  auto game = GameData::current();
  if (game == nullptr || game->shopOpenData == nullptr) return;
  const ShopOpenData& shop = *game->shopOpenData;
  for (const auto& open : shop.openedRodList) {
    const MasterData::Rod* rod = open ? MasterData::Rod::Select(static_cast<MasterEnum::Rod>(open->masterID)) : nullptr;
    if (rod == nullptr || (game->inventory && game->inventory->ExistsRodForShop(rod->id()))) continue;
    if (open->newMark) ++_newItemNumInPages[TabIndex(TabKind::Rod)];
    _products[TabIndex(TabKind::Rod)].push_back(std::make_unique<ProductRod>(*rod, open));
  }
  const std::pair<TabKind, const ShopOpenData::ProductList*> itemLists[] = {
      {TabKind::Food, &shop.openedFoodList},
      {TabKind::Ability, &shop.openedAbilityList},
      {TabKind::Special, &shop.openedSpecialList}};
  for (const auto& [tab, list] : itemLists) {
    for (const auto& open : *list) {
      const MasterData::Item* item =
          open ? MasterData::Item::Select(static_cast<MasterEnum::Item>(open->masterID)) : nullptr;
      if (item == nullptr) continue;
      if (open->newMark) ++_newItemNumInPages[TabIndex(tab)];
      _products[TabIndex(tab)].push_back(std::make_unique<ProductItem>(*item, open));
    }
  }
  // The sort is stable, so products with equal shopOrder keep the record's order: X (20), A (10),
  // B (10) become A, B, X.
  for (auto& list : _products) {
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a->shopOrder() < b->shopOrder(); });
  }
}

const std::vector<std::unique_ptr<UIGarden_Shop::Product>>& UIGarden_Shop::currentTabProducts() const {
  return _products[static_cast<size_t>(_tabKind)];
}

int32_t UIGarden_Shop::ProductNum() const {
  return static_cast<int32_t>(currentTabProducts().size());
}

// The index is not checked here and must lie between 0 and ProductNum() - 1 of the current tab.
bool UIGarden_Shop::ProductNewMark(int32_t index) const {
  return currentTabProducts()[static_cast<size_t>(index)]->newMark();
}

void UIGarden_Shop::ClearProductNewMark(int32_t index) {
  _products[static_cast<size_t>(_tabKind)][static_cast<size_t>(index)]->newMark(false);
}

void UIGarden_Shop::OnTabNewMarksGone(int32_t tab) {
  auto game = GameData::current();
  if (game == nullptr || game->shopOpenData == nullptr) return;
  ShopOpenData& shop = *game->shopOpenData;
  switch (static_cast<TabKind>(tab)) {
    case TabKind::Rod: shop.RemoveRodNewMarks(); break;
    case TabKind::Food: shop.RemoveFoodNewMarks(); break;
    case TabKind::Ability: shop.RemoveAbilityNewMarks(); break;
    default: shop.RemoveSpecialNewMarks(); break;
  }
}

// Rod icons come from a different atlas; BuyDialog::IconAtlas makes the same choice and has to
// match.
void UIGarden_Shop::FillCell(ProductCell& cell, int32_t index) {
  const Product& product = *currentTabProducts()[static_cast<size_t>(index)];
  cell.SetProduct(product, tabKind() == TabKind::Rod ? SpriteAtlasID::IconsP : SpriteAtlasID::IconsB);
}

void UIGarden_Shop::RefreshRodBurstValue() {
  auto game = GameData::current();
  if (_rodBurstValue != nullptr && game != nullptr && game->inventory != nullptr) {
    _rodBurstValue->text(
        eng::sys::Format(LTX::Garden_Equip_RodBurstEffectValue(), game->inventory->CalculateRodBurstTime()));
  }
}

void UIGarden_Shop::ChangeTab(int32_t tab) {
  // Set first, because the selection and the list below read the products through it. The old
  // selection goes next, since index 7 of a long tab may not exist in a short one.
  _tabKind = tab;
  Select(-1);
  ShowProducts(0);
  auto game = GameData::current();
  const bool rodTab = tabKind() == TabKind::Rod;
  const bool burst = rodTab && game != nullptr && game->IsEnabledRodBurst();
  SceneObjectExtension::SetActiveAsSafe(_rodBurstRoot, burst);
  if (burst) RefreshRodBurstValue();
  if (rodTab && ProductNum() == 0) {
    SetInfoMessage(LTX::Garden_Shop_RodSoldout());
  } else {
    InfoMessageUICtrl::Hide();
  }
}

// A negative index clears the selection, hides the added burst value and turns the button colour
// off. Otherwise a false from SelectBase ends the call before the message or the button changes.
void UIGarden_Shop::Select(int32_t index) {
  if (index < 0) {
    if (_rodBurstValue2 != nullptr) _rodBurstValue2->gameObject()->SetActive(false);
    SelectBase(-1);
    _buyButton.SetColor(false);
    return;
  }
  if (!SelectBase(index)) return;
  Product& product = *_products[static_cast<size_t>(_tabKind)][static_cast<size_t>(index)];
  SetInfoMessage(product.helpMsg());
  // Only rods carry a burst value. The text needs no hiding for other products, because changing
  // the tab goes through Select(-1).
  if (const auto* rod = dynamic_cast<const ProductRod*>(&product); rod != nullptr && _rodBurstValue2 != nullptr) {
    _rodBurstValue2->gameObject()->SetActive(true);
    _rodBurstValue2->text(eng::sys::Format(LTX::Garden_Equip_RodBurstAddValue(), rod->mstRod().burstTime()));
  }
  ShowCursor(true);
  // OnClickBuy checks canBuy again and gives the reason for a refusal, so the colour is only a
  // hint.
  _buyButton.SetColor(product.canBuy());
}

void UIGarden_Shop::OnClickBuy() {
  if (_selectedItem < 0 || _selectedItem >= ProductNum()) return;
  const Product& product = *currentTabProducts()[static_cast<size_t>(_selectedItem)];
  if (product.canBuy()) {
    _buyDialog->Open(_selectedItem);
  } else if (const std::string reason = product.GetCannotBuyReason(); !reason.empty()) {
    SetInfoMessage(reason);
  }
}

// The game and the index are checked before the first wait, and the product is not touched after
// it. Leaving early keeps the dialog open and charges nothing.
eng::Routine UIGarden_Shop::CoBuy(int32_t index, int32_t amount) {
  auto game = GameData::current();
  if (game == nullptr || index < 0 || index >= ProductNum()) co_return;
  Product& product = *_products[static_cast<size_t>(_tabKind)][static_cast<size_t>(index)];
  if (AudioManager* audio = AudioManager::instance()) audio->PlaySE(MasterEnum::SoundEffect::BuyItem);
  // Multiplied in 64 bits: 3,000,000 for each of 999 pieces makes 2,997,000,000, beyond the 32-bit
  // limit of 2,147,483,647.
  const int64_t payment = int64_t{product.price()} * amount;
  eng::Log::Info(eng::sys::Format("Buy Amount:{0}, Money:{1}", amount, payment));
  const bool rod = dynamic_cast<const ProductRod*>(&product) != nullptr;
  product.AddToInventory(amount);
  // Paid and saved before the medal dialog is awaited: no save on the way can store an unpaid rod.
  game->ConsumeMoney(payment);
  GameData::Save();
  if (rod && game->medalData) {
    co_await game->medalData->CoCheckAchieveRod();
    // A second save, so that anything the medal check changed is stored too.
    GameData::Save();
  }
  _buyDialog->Close();
  AfterBuy();
}

void UIGarden_Shop::AfterBuy() {
  RefreshPages();
  // Looked up before Select(-1) below drops the selection.
  const Product* product = _selectedItem >= 0 && _selectedItem < ProductNum()
                               ? currentTabProducts()[static_cast<size_t>(_selectedItem)].get()
                               : nullptr;
  if (tabKind() == TabKind::Rod && product != nullptr) {
    if (_rodBurstRoot != nullptr && _rodBurstRoot->activeSelf()) RefreshRodBurstValue();
    const auto id = static_cast<MasterEnum::Rod>(product->masterID());
    // The answer comes later, so the callback keeps the rod's id by value and fetches the game
    // anew instead of holding on to the product.
    DialogWindow::OpenYesNo(
        LTX::Garden_Shop_EquipNow(),
        [id] {
          auto game = GameData::current();
          if (game == nullptr || game->breederData == nullptr || game->inventory == nullptr) return;
          game->breederData->EquipRod(game->inventory->GetRodForShop(id));
          if (AudioManager* audio = AudioManager::instance()) audio->PlaySE(MasterEnum::SoundEffect::ItemEquip);
          if (auto* garden = GetParentScene<GardenCtrl>()) garden->SetupBreederRod();
          GameData::Save();
        },
        [] {});
  }
  Select(-1);
  SetInfoMessage(ShopMasterAfterBuyText());
}

void UIGarden_Shop::SetInfoMessage(const std::string& message) {
  if (InfoMessageUICtrl* info = InfoMessageUICtrl::instance()) {
    info->Display(InfoMessageWindowType::Default, message, InfoMessageSpeeker::Nav03);
  }
}

}  // namespace Garden
