/*
 * Runs a four-tab item list from opening to closing. OnOpen rebuilds the products from the saved
 * inventory, then shows the tab and page asked for by startParam. Select updates the navigator
 * message, use button and treasure panel, while OnClickUse places a contract item at once or
 * passes another usable product to the use dialog. The current tab and the selected index together
 * decide which product is meant, so the selection is dropped whenever the tab changes. OnClose
 * discards the lists, the selection and the start record.
 */
#include "garden/view/UIGarden_Inventory.h"

#include <algorithm>
#include <string>

#include "app/AudioManager.h"
#include "app/HeaderUICtrl.h"
#include "app/InfoMessageUICtrl.h"
#include "app/ProductCell.h"
#include "engine/core/GameObject.h"
#include "engine/sys/Format.h"
#include "engine/ui/Text.h"
#include "foundation/AppConst.h"
#include "foundation/FavoredStatusLevel.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/SceneObjectExtension.h"
#include "foundation/VarietyParam.h"
#include "garden/view/GardenCtrl.h"
#include "garden/view/UIGarden_InventoryProduct.h"
#include "garden/view/UIGarden_InventoryUseDialog.h"
#include "garden/view/UIInventoryItemsRoot.h"
#include "masterdata/DragonRace.h"
#include "masterdata/Item.h"
#include "masterdata/StatusEffect.h"
#include "masterdata/TreasureEffect.h"
#include "masterdata/UtilityStatus.h"
#include "savedata/DragonData.h"
#include "savedata/FoodConsumeData.h"
#include "savedata/GameData.h"
#include "savedata/Inventory.h"
#include "ui/DialogWindow.h"

namespace Garden {

namespace {
using TabKind = UIGarden_Inventory::TabKind;

size_t TabIndex(TabKind tab) {
  return static_cast<size_t>(tab);
}

// Null for a product that is not a treasure, for a missing race row, and for the row with the zero
// id, which stands for no race. Callers therefore need only one null check.
const MasterData::DragonRace* TreasureRace(const UIGarden_Inventory::Product& product) {
  if (dynamic_cast<const UIGarden_Inventory::ProductItemTreasure*>(&product) == nullptr) return nullptr;
  const MasterData::DragonRace* race = MasterData::DragonRace::Select(
      MasterData::Item::ConvertToRaceID(static_cast<MasterEnum::Item>(product.masterID())));
  return race != nullptr && race->id() != MasterEnum::DragonRace{} ? race : nullptr;
}

// The line of one status of a treasure effect, from its status effect's power.
std::string TreasureEffectLine(size_t status, int32_t power) {
  switch (status) {
    // Status 0 shows what the power leaves of 100, so a power of 80 prints 20; the other lines
    // print the power itself or a sum with it.
    case 0: return eng::sys::Format(LTX::Garden_Inventory_TreasureEffect1(), 100 - power);
    case 1: return eng::sys::Format(LTX::Garden_Inventory_TreasureEffect2(), power);
    case 2:
      // The power is added to the normal maximum hit count, so the line states the resulting
      // total: a maximum of 5 and a power of 2 print 7.
      return eng::sys::Format(LTX::Garden_Inventory_TreasureEffect3(),
                              VarietyParam::instance().MultiBeatHitCountMax + power);
    case 3: return eng::sys::Format(LTX::Garden_Inventory_TreasureEffect4(), power);
    case 4: return eng::sys::Format(LTX::Garden_Inventory_TreasureEffect5(), power);
    default: return eng::sys::Format(LTX::Garden_Inventory_TreasureEffect6(), power);
  }
}
}  // namespace

UIGarden_Inventory::UIGarden_Inventory() : _useDialog(std::make_unique<UseDialog>(*this)) {}

UIGarden_Inventory::~UIGarden_Inventory() = default;

void UIGarden_Inventory::UIItemFoodLimit::Refresh() {
  auto game = GameData::current();
  // Missing save data counts as nothing usable, so the row shows the "none" text. The level must
  // have been set by OnInitialize before this runs.
  const int32_t usable = game && game->foodConsumeData ? game->foodConsumeData->GetUsableNum(_limitLv) : 0;
  if (_status == nullptr) return;
  _status->text(usable <= 0 ? LTX::Garden_Inventory_FoodLimitUsableNone()
                            : eng::sys::Format(LTX::Garden_Inventory_FoodLimitUsableRemain(), usable));
}

// Binds the layout nodes under the mover once. The nodes fetched here are kept as plain pointers
// and reused on later openings, while the products are built separately in OnOpen.
void UIGarden_Inventory::OnInitialize(eng::GameObject* root) {
  InitializeList(root,
                 {LTX::Garden_Item_Tab1(), LTX::Garden_Item_Tab2(), LTX::Garden_Item_Tab3(), LTX::Garden_Item_Tab4()},
                 LTX::Common_Use(), [this] { OnClickUse(); });
  if (_mover == nullptr) return;
  eng::Transform* mover = _mover->transform();
  if (eng::Transform* limits = Layout::Require(mover, "FoodLimit")) {
    _foodLimitRoot = limits->gameObject();
    const std::string labels[] = {LTX::Garden_Inventory_FoodLimitLv1(), LTX::Garden_Inventory_FoodLimitLv2(),
                                  LTX::Garden_Inventory_FoodLimitLv3()};
    for (size_t i = 0; i < _foodLimits.size(); ++i) {
      UIItemFoodLimit& row = _foodLimits[i];
      // Limit levels start at 1 but the nodes at 0, so "Item0" shows level 1 and "Item2" level 3.
      row._limitLv = static_cast<int32_t>(i) + 1;
      eng::Transform* node = Layout::Require(limits, "Item" + std::to_string(i));
      row._label = Layout::Require<eng::Text>(node, "Base/Text");
      row._status = Layout::Require<eng::Text>(node, "Text");
      if (row._label != nullptr) row._label->text(labels[i]);
    }
  }
  if (eng::Transform* treasure = Layout::Require(mover, "Treasure")) {
    _treasureRoot = treasure->gameObject();
    if (auto* label = Layout::Require<eng::Text>(treasure, "Label")) label->text(LTX::Garden_Inventory_TreasureLabel());
    eng::Transform* info = Layout::Require(treasure, "Base");
    ButtonProxy(info ? info->gameObject() : nullptr, [this] { OnClickTreasureInfo(); });
    // The panel starts hidden; Select shows it once a treasure with a race is chosen.
    _treasureRoot->SetActive(false);
  }
  _useDialog->Initialize(Layout::Require(mover, "UseDialog"));
}

void UIGarden_Inventory::OnOpen() {
  // OnClose empties the record, so reopening without setting a new one falls back to the food tab
  // with no particular item.
  if (!startParam->has_value()) *startParam = StartParam{};
  const StartParam start = **startParam;
  HeaderUICtrl::SetMenuWinText(LTX::Garden_Item_WinTitle());
  // Must come before OpenTabs and ChangeTab: the tab marks are taken from the counts made here,
  // and the page search needs the filled lists.
  BuildProducts();
  _needUpdatePutContractItem = false;
  std::array<bool, TabNum> marks{};
  for (size_t i = 0; i < marks.size(); ++i) marks[i] = _newItemNumInPages[i] > 0;
  OpenTabs(marks, static_cast<int32_t>(start.tabKind));
  ChangeTab(start.tabKind, start.masterID);
}

void UIGarden_Inventory::OnClose() {
  // The dialog was opened with a reference to a product, so it is closed before the lists that own
  // the products are cleared.
  if (_useDialog->isOpen()) _useDialog->Close();
  // The garden's view of placed contract items is refreshed once on closing, however many were
  // placed while the screen was open.
  if (_needUpdatePutContractItem) {
    if (auto* garden = GetParentScene<GardenCtrl>()) garden->UpdatePutContractItem();
  }
  for (auto& products : _productsArray) products.clear();
  Select(-1);
  *startParam = std::nullopt;
}

// A food without a limit level passes even when no game is loaded; a limited one needs the
// consumption data and is refused without it.
bool UIGarden_Inventory::isUsableFoodItem(const MasterData::Item& mstItem) {
  if (mstItem.foodLimitLv() == 0) return true;
  auto game = GameData::current();
  return game && game->foodConsumeData && game->foodConsumeData->GetUsableNum(mstItem.foodLimitLv()) > 0;
}

// The result is not capped by the number held. OnClickUse calls this only after canUse() has
// passed, so there a 0 means that no limit applies, not that a limit is used up.
int32_t UIGarden_Inventory::FoodUsableNum(const Product& product, TabKind tab) {
  const auto* item = dynamic_cast<const ProductItem*>(&product);
  auto game = GameData::current();
  if (tab != TabKind::Food || item == nullptr || game == nullptr) return 0;
  const MasterData::Item& row = item->mstItem();
  // The limit level takes precedence: a food that has both a limit and added turns is bounded by
  // the limit alone.
  if (row.foodLimitLv() > 0) return game->foodConsumeData ? game->foodConsumeData->GetUsableNum(row.foodLimitLv()) : 0;
  if (row.turnAdd() > 0) {
    // Without a current dragon the period counts as 0, leaving the whole cap as room.
    const int32_t period = game->currentDragon ? game->currentDragon->contractPeriod() : 0;
    const int32_t room = std::max(AppConst::MaxContractPeriod - period, 0);
    // Rounds up, so a last item that only partly fits still counts: with 5 turns of room and 3 per
    // item, (5 + 3 - 1) / 3 gives 2.
    return (room + row.turnAdd() - 1) / row.turnAdd();
  }
  return 0;
}

// Refills the tab lists and the new-item counts from the inventory. Existing products are
// destroyed first, so no pointer or reference to one may be kept across this call.
void UIGarden_Inventory::BuildProducts() {
  // The counts are only ever raised below, so without this reset marks from an earlier opening
  // would add up.
  _newItemNumInPages.fill(0);
  for (auto& products : _productsArray) products.clear();
  auto game = GameData::current();
  if (game == nullptr || game->inventory == nullptr) return;
  std::vector<std::unique_ptr<Product>> contracts;
  std::vector<std::unique_ptr<Product>> treasures;
  for (const auto& [id, entry] : game->inventory->_itemDict) {
    const MasterData::Item* row = MasterData::Item::Select(id);
    // Entries with nothing left stay out of the list, as do those whose master row cannot be
    // found.
    if (entry == nullptr || entry->num <= 0 || row == nullptr) continue;
    std::unique_ptr<Product> product;
    TabKind tab = TabKind::Food;
    switch (row->category()) {
      case MasterEnum::ItemCategory::ItemCategory_Food: product = std::make_unique<ProductItem>(*row, entry); break;
      case MasterEnum::ItemCategory::ItemCategory_Ability:
        product = std::make_unique<ProductItemAbility>(*row, entry);
        tab = TabKind::Ability;
        break;
      case MasterEnum::ItemCategory::ItemCategory_Special:
        product = std::make_unique<ProductItemSpecial>(*row, entry);
        tab = TabKind::Special;
        break;
      case MasterEnum::ItemCategory::ItemCategory_Contract:
        product = std::make_unique<ProductItemContract>(*row, entry);
        tab = TabKind::Important;
        break;
      case MasterEnum::ItemCategory::ItemCategory_Treasure:
        product = std::make_unique<ProductItemTreasure>(*row, entry);
        tab = TabKind::Important;
        break;
      // Goes on to the next inventory entry, since this category has no tab. The code after the
      // switch can therefore rely on a non-null product.
      default: continue;
    }
    // Has to happen before the branches below, which move the product away.
    if (product->newMark()) ++_newItemNumInPages[TabIndex(tab)];
    // Contracts and treasures share the Important tab but are gathered apart, so that contracts
    // can be placed first whatever the inventory order.
    if (row->category() == MasterEnum::ItemCategory::ItemCategory_Contract) {
      contracts.push_back(std::move(product));
    } else if (row->category() == MasterEnum::ItemCategory::ItemCategory_Treasure) {
      treasures.push_back(std::move(product));
    } else {
      _productsArray[TabIndex(tab)].push_back(std::move(product));
    }
  }
  auto byShopOrder = [](const std::unique_ptr<Product>& a, const std::unique_ptr<Product>& b) {
    return a->shopOrder() < b->shopOrder();
  };
  // A stable sort keeps products with equal shop order in inventory order. The food tab is not
  // sorted and simply follows the inventory dictionary.
  std::stable_sort(_productsArray[TabIndex(TabKind::Ability)].begin(), _productsArray[TabIndex(TabKind::Ability)].end(),
                   byShopOrder);
  std::stable_sort(_productsArray[TabIndex(TabKind::Special)].begin(), _productsArray[TabIndex(TabKind::Special)].end(),
                   byShopOrder);
  std::stable_sort(treasures.begin(), treasures.end(), byShopOrder);
  auto& important = _productsArray[TabIndex(TabKind::Important)];
  // Contracts keep their inventory order; only the treasures that follow them were sorted by shop
  // order.
  for (auto& p : contracts) important.push_back(std::move(p));
  for (auto& p : treasures) important.push_back(std::move(p));
}

// Refers to the live list of the current tab. BuildProducts and OnClose clear that list, so the
// reference should be used at once.
const std::vector<std::unique_ptr<UIGarden_Inventory::Product>>& UIGarden_Inventory::currentTabProducts() const {
  return _productsArray[static_cast<size_t>(_tabKind)];
}

int32_t UIGarden_Inventory::ProductNum() const {
  return static_cast<int32_t>(currentTabProducts().size());
}

// The index counts within the current tab and is not checked here, so it must lie between 0 and
// ProductNum() - 1. The same holds for ClearProductNewMark and FillCell.
bool UIGarden_Inventory::ProductNewMark(int32_t index) const {
  return currentTabProducts()[static_cast<size_t>(index)]->newMark();
}

void UIGarden_Inventory::ClearProductNewMark(int32_t index) {
  _productsArray[static_cast<size_t>(_tabKind)][static_cast<size_t>(index)]->newMark(false);
}

void UIGarden_Inventory::FillCell(ProductCell& cell, int32_t index) {
  const Product& product = *currentTabProducts()[static_cast<size_t>(index)];
  // The product chooses the atlas; contract items are the ones that take their icon from IconsP.
  cell.SetIcon(product.useSpriteAtlasIconB() ? SpriteAtlasID::IconsB : SpriteAtlasID::IconsP, product.iconName(),
               AppConst::ItemIconOffset);
  cell.SetText("x" + std::to_string(product.num()));
  cell.SetColor(eng::Color::white());
}

// Switches tab and shows the page holding specificMasterID. An id of 0 asks for no particular
// item, and an id not found in the tab also leads to the first page.
void UIGarden_Inventory::ChangeTab(TabKind tab, int32_t specificMasterID) {
  // Set first, because currentTabProducts() and everything built on it follow this value.
  _tabKind = static_cast<int32_t>(tab);
  _buyButton.SetText(tab == TabKind::Important ? LTX::Garden_Item_Set() : LTX::Common_Use());
  // The selection is an index into one tab's list, so the old one would name a different product
  // after the switch.
  Select(-1);
  int32_t page = 0;
  if (specificMasterID != 0) {
    const auto& products = currentTabProducts();
    for (size_t i = 0; i < products.size(); ++i) {
      if (products[i]->masterID() == specificMasterID) {
        // Integer division turns a list position into a page: with 8 items per page, index 13 lies
        // on page 1, the second page.
        page = static_cast<int32_t>(i) / uiItemNumInPage();
        break;
      }
    }
  }
  ShowProducts(page);
  SceneObjectExtension::SetActiveAsSafe(_foodLimitRoot, tab == TabKind::Food);
  if (tab == TabKind::Food) {
    // Read again on each switch to the food tab, so the rows show what is usable at that moment.
    for (UIItemFoodLimit& row : _foodLimits) row.Refresh();
  }
  InfoMessageUICtrl::Hide();
}

// Null when nothing is selected or the index falls outside the current tab's list; callers must
// check before use.
const UIGarden_Inventory::Product* UIGarden_Inventory::SelectedProduct() const {
  const auto& products = currentTabProducts();
  return _selectedItem >= 0 && _selectedItem < static_cast<int32_t>(products.size())
             ? products[static_cast<size_t>(_selectedItem)].get()
             : nullptr;
}

// A negative index clears the selection and hides both the use button and the treasure panel.
// Otherwise the index must be valid for the current tab, and nothing more happens when SelectBase
// turns it down.
void UIGarden_Inventory::Select(int32_t index) {
  if (index < 0) {
    SelectBase(-1);
    _buyButton.SetColor(false);
    _buyButton.SetActive(false);
    SceneObjectExtension::SetActiveAsSafe(_treasureRoot, false);
    return;
  }
  if (!SelectBase(index)) return;
  const Product& product = *currentTabProducts()[static_cast<size_t>(index)];
  // Visibility and colour are separate: treasures hide the button, while a product that merely
  // cannot be used now keeps it. OnClickUse then shows the reason.
  _buyButton.SetActive(product.displayUseButton());
  if (dynamic_cast<const ProductItemTreasure*>(&product) != nullptr) {
    if (std::optional<std::string> message = TreasureMessage(product)) {
      SetInfoMessage(*message);
      SceneObjectExtension::SetActiveAsSafe(_treasureRoot, true);
    }
  } else {
    SetInfoMessage(product.helpMsg());
    SceneObjectExtension::SetActiveAsSafe(_treasureRoot, false);
  }
  ShowCursor(true);
  _buyButton.SetColor(product.canUse());
}

std::optional<std::string> UIGarden_Inventory::TreasureMessage(const Product& product) const {
  const MasterData::DragonRace* race = TreasureRace(product);
  if (race == nullptr) return std::nullopt;
  // The bonus depends on the race and on how many of the treasure are held.
  const std::array<int32_t, 6> bonus = Utility::MakeTreasureBonusStatusValues(*race, product.num());
  const auto& labels = AppConst::StatusLabelArray();
  std::string message = product.helpMsg() + "\n<color=#32CD32FF>";
  int32_t written = 0;
  for (size_t j = 0; j < bonus.size(); ++j) {
    // Zero bonuses are left out and do not count towards the line break. With five non-zero
    // values, three stand on the first line and two on the second.
    if (bonus[j] == 0) continue;
    if (written > 0) message += " ";
    if (written == 3) message += "\n";
    message += eng::sys::Format("{0}+{1}", j < labels.size() ? labels[j] : std::string(), bonus[j]);
    ++written;
  }
  return message + "</color>";
}

// Builds one line for each active status effect at the held count, then a line on the next level.
// Empty when the selection is no treasure with a race, when no effect row matches the count, or
// when there is neither an active effect nor a next level.
std::string UIGarden_Inventory::MakeTreasureEffectText() const {
  const Product* product = SelectedProduct();
  const MasterData::DragonRace* race = product ? TreasureRace(*product) : nullptr;
  const MasterData::TreasureEffect* effect = race ? MasterData::TreasureEffect::Select(product->num()) : nullptr;
  if (effect == nullptr) return {};
  std::vector<std::string> lines;
  for (size_t j = 0; j < effect->statusEffects().size(); ++j) {
    // The position j has three uses: the slot in the effect row, the status element checked for
    // the race, and the text chosen by TreasureEffectLine. Their order must stay the same.
    const MasterEnum::StatusEffect id = effect->statusEffects()[j];
    // An effect is listed only if the race favours that status at least at the Favored level.
    if (race->GetFavoredLevel(static_cast<StatusElement>(j)) < FavoredStatusLevel::Favored) continue;
    const MasterData::StatusEffect* row =
        id != MasterEnum::StatusEffect{} ? MasterData::StatusEffect::Select(id) : nullptr;
    if (row != nullptr) lines.push_back(TreasureEffectLine(j, row->power()));
  }
  if (const MasterData::TreasureEffect* next = effect->nextLevelRecord()) {
    // The count still missing: holding 7 when the next level needs 10 gives 3. The text differs
    // depending on whether any effect is already listed.
    const int32_t toNext = next->num() - product->num();
    lines.push_back(eng::sys::Format(
        lines.empty() ? LTX::Garden_Inventory_TreasureNoEffect() : LTX::Garden_Inventory_TreasureToNextLevel(),
        toNext));
  }
  std::string text;
  // The break goes before each line except the first, so the text does not end with an empty line.
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

void UIGarden_Inventory::OnClickTreasureInfo() {
  const std::string text = MakeTreasureEffectText();
  if (!text.empty()) DialogWindow::OpenYes(text);
}

// Does nothing without a selection, and an unusable product only shows its reason, if it has one.
// The checks run again here because the state may have changed since Select coloured the button.
void UIGarden_Inventory::OnClickUse() {
  const Product* product = SelectedProduct();
  if (product == nullptr) return;
  if (!product->canUse()) {
    if (const std::string reason = product->GetCannotUseReason(); !reason.empty()) SetInfoMessage(reason);
    return;
  }
  if (dynamic_cast<const ProductItemContract*>(product) != nullptr) {
    auto game = GameData::current();
    if (game == nullptr || game->inventory == nullptr) return;
    // Placing needs no amount, so contract items skip the dialog. The change is saved at once,
    // while the garden's own update waits for OnClose.
    game->inventory->PutContractItem(static_cast<MasterEnum::Item>(product->masterID()));
    GameData::Save();
    SetInfoMessage(LTX::Garden_Item_ReportSet());
    _needUpdatePutContractItem = true;
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySE(MasterEnum::SoundEffect::ItemEquip);
    return;
  }
  // The dialog receives the limit worked out for the current tab; outside the food tab it is 0,
  // meaning no limit.
  _useDialog->Open(*product, FoodUsableNum(*product, tabKind()),
                   product->useSpriteAtlasIconB() ? SpriteAtlasID::IconsB : SpriteAtlasID::IconsP);
}

void UIGarden_Inventory::SetInfoMessage(const std::string& message) {
  if (InfoMessageUICtrl* info = InfoMessageUICtrl::instance()) {
    info->Display(InfoMessageWindowType::Default, message, InfoMessageSpeeker::Nav01);
  }
}

}  // namespace Garden
