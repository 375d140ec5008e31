/*
 * Lists the player's rods and accessories in two tabs and equips the selected one.
 * InitializeProducts rebuilds both product lists at each opening, ChangeTab copies one of them
 * into _currentTabProducts, and the pager calls OnUpdateScrollItem to fill cells from it. A tap
 * goes to SetSelectedItem, which stores the index that the equip buttons act on. Selection and
 * equipped slots refer to products by position in these sorted lists, so the lists must not be
 * reordered while the layer is open. Equipping updates BreederData, the stored indices and the
 * visible marks, then saves.
 */
#include "garden/view/UIGarden_Equip.h"

#include <algorithm>
#include <string>

#include "app/HeaderUICtrl.h"
#include "app/InfoMessageUICtrl.h"
#include "app/SpriteManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/sys/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/SceneObjectExtension.h"
#include "foundation/SoundEffectPlayer.h"
#include "garden/view/GardenCtrl.h"
#include "garden/view/UIEquipItem.h"
#include "garden/view/UIGarden_EquipProduct.h"
#include "masterdata/Accessory.h"
#include "masterdata/Item.h"
#include "savedata/BreederData.h"
#include "savedata/GameData.h"
#include "savedata/Inventory.h"
#include "ui/DialogWindow.h"
#include "ui/UIButton.h"

namespace Garden {

namespace {
using Product = UIGarden_Equip::Product;

eng::Sprite* CommonSprite(const char* name) {
  return SpriteManager::GetSprite(SpriteAtlasID::Common, name);
}

// Gives the row in _equipedAcceIndices: 1 for Female and 0 for any other value.
size_t LookIndex(Sex look) {
  return look == Sex::Female ? 1 : 0;
}

// The pointer belongs to GameData and is null without a game or breeder; callers use it within one
// click and do not keep it.
BreederData* Breeder() {
  auto game = GameData::current();
  return game != nullptr ? game->breederData.get() : nullptr;
}
}  // namespace

// Index 0 is a real product, so the zeros from the member initializer must become -1, the value of
// an empty slot.
UIGarden_Equip::UIGarden_Equip() {
  for (auto& look : _equipedAcceIndices) look.fill(-1);
}

UIGarden_Equip::~UIGarden_Equip() = default;

// Gives -1 both for an empty slot and for a position outside 0 to AccePartsNum - 1.
int32_t UIGarden_Equip::equipedAcceIndex(Sex look, int32_t pos) const {
  if (pos < 0 || pos >= BreederData::AccePartsNum) return -1;
  return _equipedAcceIndices[LookIndex(look)][static_cast<size_t>(pos)];
}

void UIGarden_Equip::OnInitialize(eng::GameObject* root) {
  eng::Transform* t = root->transform();
  eng::Transform* mover = Layout::Require(t, "Mover");
  _pager.Initialize(mover, Layout::Require(mover, "Win"),
                    [this](int32_t page, eng::GameObject* node) { OnUpdateScrollItem(page, node); });
  // These three proxies are kept because ChangeTab shows and hides them and SetBuyButtonColor
  // tints them; the help and close buttons below are only bound.
  _equipButton = ButtonProxy(
      Layout::RequireNode(mover, "EquipButton"), [this] { OnClickEquipRod(); }, LTX::Garden_Equip_EquipButton());
  _boyButton = ButtonProxy(Layout::RequireNode(mover, "BoyButton"), [this] { OnClickEquipAcce(Sex::Male); });
  _girlButton = ButtonProxy(Layout::RequireNode(mover, "GirlButton"), [this] { OnClickEquipAcce(Sex::Female); });
  // The labels must stay in the order of TabKind, since the tab number is cast to it.
  _tabToggles.SetUp(*this, {LTX::Garden_Equip_Tab1(), LTX::Garden_Equip_Tab2()},
                    [this](int tab) { ChangeTab(static_cast<TabKind>(tab)); });
  for (int32_t i = 0; i < kTabNum; ++i) {
    if (eng::Transform* tab = _tabToggles.tabNode(i))
      _tabNewMarks[static_cast<size_t>(i)] = Layout::RequireNode(tab, "NewMark");
  }
  _rodBurstRoot = Layout::RequireNode(mover, "RodBurst");
  if (_rodBurstRoot != nullptr) {
    eng::Transform* burst = _rodBurstRoot->transform();
    ButtonProxy(Layout::RequireNode(burst, "Base"), [] { DialogWindow::OpenYes(LTX::Garden_Equip_RodBurstHelp()); });
    _rodBurstValueText = Layout::Require<eng::Text>(burst, "Value");
    if (auto* label = Layout::Require<eng::Text>(burst, "Label")) label->text(LTX::Garden_Equip_RodBurst());
    // Stays hidden until ChangeTab finds the rod burst enabled on the rod tab.
    _rodBurstRoot->SetActive(false);
  }
  _emptyText = Layout::RequireNode(mover, "EmptyText");
  if (auto* empty = _emptyText ? _emptyText->GetComponent<eng::Text>() : nullptr) empty->text(LTX::Common_EmptyList());
  ButtonProxy(
      Layout::RequireNode(mover, "CloseButton"), [this] { OnClickClose(); }, LTX::Common_Cancel2());
}

void UIGarden_Equip::OnOpen() {
  HeaderUICtrl::SetMenuWinText(LTX::Garden_Equip_WinTitle());
  // Must come before the tab is selected, because ChangeTab copies the lists built here.
  InitializeProducts();
  _tabToggles.Select(static_cast<int>(TabKind::Rod));
}

void UIGarden_Equip::OnClose() {
  InfoMessageUICtrl::Hide();
  if (auto* ctrl = GetParentScene<GardenCtrl>()) {
    ctrl->SetupBreederRod();
    ctrl->SetupBreederAccessory();
  }
}

bool UIGarden_Equip::OnPushBackKey() {
  OnClickClose();
  return true;
}

void UIGarden_Equip::OnClickClose() {
  ChangeUI(GardenCtrl::LayerDefault);
}

// Rebuilds what the layer derives from the game data. The old lists and indices are reset first,
// so without a game, inventory or breeder the lists stay empty.
void UIGarden_Equip::InitializeProducts() {
  _productRods.clear();
  _productAcces.clear();
  _equipedRodIndex = -1;
  for (auto& look : _equipedAcceIndices) look.fill(-1);
  _newItemNumInPages.fill(0);
  auto game = GameData::current();
  if (game == nullptr || game->inventory == nullptr || game->breederData == nullptr) return;
  const BreederData& breeder = *game->breederData;

  for (const auto& rod : game->inventory->_rodList) {
    if (rod != nullptr) _productRods.push_back(std::make_shared<ProductRod>(rod));
  }
  // Sorted before the loop below, since _equipedRodIndex is a position in the sorted list. Rods
  // with equal shopOrder keep their inventory order.
  std::stable_sort(_productRods.begin(), _productRods.end(),
                   [](const auto& a, const auto& b) { return a->shopOrder() < b->shopOrder(); });
  for (size_t i = 0; i < _productRods.size(); ++i) {
    if (_productRods[i]->equiped()) _equipedRodIndex = static_cast<int32_t>(i);
    if (_productRods[i]->newMark()) ++_newItemNumInPages[static_cast<size_t>(TabKind::Rod)];
  }

  // Pairs each held accessory with its master row, so sorting needs no second lookup. Entries with
  // a count of zero or less, other kinds of item and ids without a row are left out.
  std::vector<std::pair<const MasterData::Item*, std::shared_ptr<Inventory::Item>>> held;
  for (const auto& [id, item] : game->inventory->_itemDict) {
    if (item == nullptr || item->num <= 0 || !MasterData::Item::IsAccessoryID(id)) continue;
    if (const MasterData::Item* row = MasterData::Item::Select(id)) held.emplace_back(row, item);
  }
  std::stable_sort(held.begin(), held.end(),
                   [](const auto& a, const auto& b) { return a.first->shopOrder() < b.first->shopOrder(); });
  for (const auto& [row, item] : held) {
    auto product = std::make_shared<ProductAccessory>(item, row);
    // Taken before push_back, so it is the position the product gets: 0 for the first.
    const auto index = static_cast<int32_t>(_productAcces.size());
    _productAcces.push_back(product);
    if (product->newMark()) ++_newItemNumInPages[static_cast<size_t>(TabKind::Accessory)];
    const MasterData::Accessory* acce = product->mstAcce();
    // The product is already listed and counted, so without an accessory row it still has a cell
    // but can fill no slot.
    if (acce == nullptr) {
      eng::Log::Error(eng::sys::Format("{0}'s mstAcce not found.", static_cast<int32_t>(row->id())));
      continue;
    }
    const auto pos = static_cast<int32_t>(acce->partsPos());
    for (Sex look : {Sex::Male, Sex::Female}) {
      int32_t& slot = _equipedAcceIndices[LookIndex(look)][static_cast<size_t>(pos)];
      // Each look has its own slot for the position, so both are checked. The first matching
      // product keeps the slot.
      if (slot < 0 && breeder.GetEquipAcceData(look, pos) == acce) slot = index;
    }
  }
  UpdateTabNewMark(TabKind::Rod);
  UpdateTabNewMark(TabKind::Accessory);
}

void UIGarden_Equip::UpdateTabNewMark(TabKind tab) {
  SceneObjectExtension::SetActiveAsSafe(_tabNewMarks[static_cast<size_t>(tab)],
                                        _newItemNumInPages[static_cast<size_t>(tab)] > 0);
}

// Switches list, buttons and help text to the tab. _tabKind is set first because SetSelectedItem,
// through SetBuyButtonColor, tints the buttons of the tab it names.
void UIGarden_Equip::ChangeTab(TabKind tab) {
  _tabKind = tab;
  // Copies the pointers, not the products, so a new mark cleared through this list is cleared in
  // the source list too.
  _currentTabProducts = tab == TabKind::Rod ? _productRods : _productAcces;
  // Cleared before the pager is reset, so that no cell of the new list is drawn with the old tab's
  // cursor.
  SetSelectedItem(nullptr);
  const auto count = static_cast<int32_t>(_currentTabProducts.size());
  _pager.Reset(count);
  SceneObjectExtension::SetActiveAsSafe(_emptyText, count == 0);
  if (tab == TabKind::Accessory) {
    _equipButton.SetActive(false);
    _boyButton.SetActive(true);
    _girlButton.SetActive(true);
    SceneObjectExtension::SetActiveAsSafe(_rodBurstRoot, false);
    SetInfoMessage(LTX::Garden_Equip_AccessoryHelp());
    return;
  }
  _equipButton.SetActive(true);
  _boyButton.SetActive(false);
  _girlButton.SetActive(false);
  auto game = GameData::current();
  // True only with a game present, which is why game->inventory can be read below after testing
  // burst alone.
  const bool burst = game != nullptr && game->IsEnabledRodBurst();
  SceneObjectExtension::SetActiveAsSafe(_rodBurstRoot, burst);
  if (burst && _rodBurstValueText != nullptr && game->inventory != nullptr) {
    _rodBurstValueText->text(
        eng::sys::Format(LTX::Garden_Equip_RodBurstEffectValue(), game->inventory->CalculateRodBurstTime()));
  }
  SetInfoMessage(LTX::Garden_Equip_RodHelp());
}

// Fills the cells of one page from current state alone, so a mark or cursor that changed while its
// cell was not shown is right when the page is filled again.
void UIGarden_Equip::OnUpdateScrollItem(int32_t page, eng::GameObject* node) {
  const auto count = static_cast<int32_t>(_currentTabProducts.size());
  _pager.FillPage<UIEquipItem>(page, node, count, [this](UIEquipItem& cell, int32_t index) {
    const Product& product = *_currentTabProducts[static_cast<size_t>(index)];
    cell.SetIcon(SpriteManager::GetSprite(SpriteAtlasID::IconsP, product.iconName()));
    product.AdjustIconTransform(cell.icon());
    cell.SetNewMark(product.newMark());
    if (_tabKind == TabKind::Rod) {
      cell.SetEquipMark(product.equiped(), CommonSprite("equ_mark"));
      cell.SetTypeMark(false, nullptr);
    } else {
      // The tab decides the product class: _currentTabProducts holds only rods or only
      // accessories, which makes this cast valid.
      const auto& acce = static_cast<const ProductAccessory&>(product);
      // One mark has to serve both looks, and the boy's wins if both wear the accessory.
      cell.SetEquipMark(acce.equiped(), CommonSprite(acce.boyEquiped() ? "equ_mark_01" : "equ_mark_02"));
      const MasterData::Accessory* row = acce.mstAcce();
      static const char* const kTypeMarks[] = {"acs_type_01", "acs_type_02", "acs_type_03"};
      // Position 0 gives acs_type_01 and 2 gives acs_type_03; larger values are held at 2 to stay
      // inside the table. Without a row, 0 is used and the mark is hidden.
      const auto pos = row != nullptr ? static_cast<size_t>(row->partsPos()) : 0;
      cell.SetTypeMark(row != nullptr, CommonSprite(kTypeMarks[std::min<size_t>(pos, 2)]));
    }
    cell.SetCursor(index == _selectedItem);
    cell.OnClick([this](UIEquipItem* tapped) { SetSelectedItem(tapped); });
  });
}

void UIGarden_Equip::SetSelectedItem(UIEquipItem* item) {
  if (auto* previous = _pager.ShownRow<UIEquipItem>(_selectedItem)) previous->SetCursor(false);
  if (item == nullptr) {
    _selectedItem = -1;
    SetBuyButtonColor(false);
    return;
  }
  const int32_t index = item->itemIndex();
  const auto count = static_cast<int32_t>(_currentTabProducts.size());
  if (index < 0 || index >= count) {
    eng::Log::Error(eng::sys::Format("Unexpected itemIndex:{0}, productsNum:{1}", index, count));
    return;
  }
  _selectedItem = index;
  Product& product = *_currentTabProducts[static_cast<size_t>(index)];
  // Selecting a new product counts as seeing it. The tab's count falls with it, for example from 1
  // to 0, where the tab's own mark goes out too. The test keeps a second tap from counting down
  // again.
  if (product.newMark()) {
    product.newMark(false);
    item->SetNewMark(false);
    int32_t& newNum = _newItemNumInPages[static_cast<size_t>(_tabKind)];
    --newNum;
    if (newNum < 1) SceneObjectExtension::SetActiveAsSafe(_tabNewMarks[static_cast<size_t>(_tabKind)], false);
  }
  if (_tabKind == TabKind::Rod) {
    UpdateInfoMessage(product.helpMsg());
  } else {
    const auto& acce = static_cast<const ProductAccessory&>(product);
    // Names one wearer, the boy first, as the cell's mark does; for an unworn accessory the second
    // line is empty.
    const std::string worn = acce.boyEquiped()    ? LTX::Garden_Equip_BoyEquiped()
                             : acce.girlEquiped() ? LTX::Garden_Equip_GirlEquiped()
                                                  : std::string();
    UpdateInfoMessage(eng::sys::Format("{0}\n{1}", acce.helpMsg(), worn));
  }
  item->SetCursor(true);
  // An equipped rod cannot be equipped again, so its button shows as unavailable. Accessories stay
  // available, since a click on a worn one takes it off.
  SetBuyButtonColor(_tabKind == TabKind::Accessory || !product.equiped());
}

// Changes the colour only; the click handlers test the selection themselves. On the accessory tab
// both buttons share one state.
void UIGarden_Equip::SetBuyButtonColor(bool available) {
  if (_tabKind == TabKind::Rod) {
    _equipButton.SetColor(available);
  } else {
    _boyButton.SetColor(available);
    _girlButton.SetColor(available);
  }
}

// Touches the cell only while it is shown; for others OnUpdateScrollItem derives the mark from the
// product when their page is filled.
void UIGarden_Equip::SetUIItemEquipMark(int32_t index, bool shown) {
  if (auto* cell = _pager.ShownRow<UIEquipItem>(index)) cell->SetEquipMark(shown, CommonSprite("equ_mark"));
}

void UIGarden_Equip::SetUIItemEquipMark(int32_t index, bool shown, Sex look) {
  if (auto* cell = _pager.ShownRow<UIEquipItem>(index)) {
    cell->SetEquipMark(shown, CommonSprite(look == Sex::Male ? "equ_mark_01" : "equ_mark_02"));
  }
}

void UIGarden_Equip::OnClickEquipRod() {
  if (_selectedItem < 0 || _tabKind != TabKind::Rod) return;
  const auto& product = static_cast<const ProductRod&>(*_currentTabProducts[static_cast<size_t>(_selectedItem)]);
  // Nothing changes for the rod already in use, so there is no save and no sound, just the
  // message.
  if (product.equiped()) {
    UpdateInfoMessage(LTX::Garden_Equip_NowEquiped());
    return;
  }
  // The old mark goes first, while _equipedRodIndex still names it. Going from rod 2 to rod 5
  // clears cell 2, marks cell 5 and stores 5.
  SetUIItemEquipMark(_equipedRodIndex, false);
  SetUIItemEquipMark(_selectedItem, true);
  _equipedRodIndex = _selectedItem;
  if (BreederData* breeder = Breeder()) breeder->EquipRod(product.rodData());
  GameData::Save();
  SoundEffectPlayer::Play(MasterEnum::SoundEffect::ItemEquip);
  UpdateInfoMessage(eng::sys::Format(LTX::Garden_Equip_DoneEquip(), product.name()));
  // The selected rod is now the equipped one, so the button gets the state SetSelectedItem would
  // give it.
  SetBuyButtonColor(false);
}

// Empties one slot and corrects the cell of the product that was in it. Callers change BreederData
// first, because the mark depends on whether the product still counts as equipped.
void UIGarden_Equip::ClearEquipedAcceIndex(Sex look, int32_t pos) {
  int32_t& slot = _equipedAcceIndices[LookIndex(look)][static_cast<size_t>(pos)];
  const int32_t old = slot;
  slot = -1;
  if (old < 0) return;
  // The cell keeps a mark while the other look still wears that accessory.
  const auto& acce = static_cast<const ProductAccessory&>(*_productAcces[static_cast<size_t>(old)]);
  if (acce.equiped()) {
    SetUIItemEquipMark(old, true, acce.boyEquiped() ? Sex::Male : Sex::Female);
  } else {
    SetUIItemEquipMark(old, false, look);
  }
}

// Clears first, while the slot still holds the old index. With 4 in the slot and 7 as newIndex,
// cell 4 is corrected, then the slot becomes 7 and cell 7 gets this look's mark.
void UIGarden_Equip::SetEquipedAcceIndices(Sex look, int32_t pos, int32_t newIndex) {
  ClearEquipedAcceIndex(look, pos);
  _equipedAcceIndices[LookIndex(look)][static_cast<size_t>(pos)] = newIndex;
  SetUIItemEquipMark(newIndex, true, look);
}

// Toggles the selected accessory for one look. If that look wears it, it comes off; otherwise it
// leaves the other look, if worn there, and goes on this one. With accessory 5 on the girl, a
// click on the boy's button sets her slot to -1 and his to 5; a second click sets his to -1.
void UIGarden_Equip::OnClickEquipAcce(Sex look) {
  if (_selectedItem < 0 || _tabKind != TabKind::Accessory) return;
  BreederData* breeder = Breeder();
  if (breeder == nullptr) return;
  const auto& product = static_cast<const ProductAccessory&>(*_currentTabProducts[static_cast<size_t>(_selectedItem)]);
  const MasterData::Accessory* acce = product.mstAcce();
  if (acce == nullptr) return;
  const auto pos = static_cast<int32_t>(acce->partsPos());
  const Sex other = look == Sex::Male ? Sex::Female : Sex::Male;
  eng::Log::Info(eng::sys::Format("OnClickEquipAcce:{0} be equip:{1} | now:{2}", look == Sex::Male ? "Male" : "Female",
                                  static_cast<int32_t>(product.acceID()), breeder->ToStringEquipedAcces()));
  auto wear = [breeder](Sex who, MasterEnum::Accessory id, int32_t at) {
    if (who == Sex::Male) {
      breeder->EquipAcceBoy(id, at);
    } else {
      breeder->EquipAcceGirl(id, at);
    }
  };
  if (breeder->IsEquipedAcce(look, product.acceID())) {
    // A default Accessory value is what empties the position.
    wear(look, MasterEnum::Accessory{}, pos);
    ClearEquipedAcceIndex(look, pos);
    GameData::Save();
    SoundEffectPlayer::Play(MasterEnum::SoundEffect::ItemEquip);
    UpdateInfoMessage(LTX::Garden_Equip_TakeOff());
  } else {
    // Both looks change before the single save below, so a move from one look to the other is
    // stored as one step.
    if (breeder->IsEquipedAcce(other, product.acceID())) {
      wear(other, MasterEnum::Accessory{}, pos);
      ClearEquipedAcceIndex(other, pos);
    }
    // Replaces what this look wore at the position; SetEquipedAcceIndices then corrects the mark
    // of the replaced product.
    wear(look, product.acceID(), pos);
    SetEquipedAcceIndices(look, pos, _selectedItem);
    GameData::Save();
    SoundEffectPlayer::Play(MasterEnum::SoundEffect::ItemEquip);
    UpdateInfoMessage(eng::sys::Format(LTX::Garden_Equip_Equip(),
                                       look == Sex::Male ? LTX::Common_Boy() : LTX::Common_Girl(), product.name()));
  }
  eng::Log::Info("equiped:" + breeder->ToStringEquipedAcces());
}

// Displays the message window with a tab's help. Selecting and equipping go through
// UpdateInfoMessage, which only changes the text.
void UIGarden_Equip::SetInfoMessage(const std::string& msg) {
  if (InfoMessageUICtrl* info = InfoMessageUICtrl::instance()) {
    info->Display(InfoMessageWindowType::Default, msg, InfoMessageSpeeker::Nav01);
  }
}

void UIGarden_Equip::UpdateInfoMessage(const std::string& msg) {
  if (InfoMessageUICtrl* info = InfoMessageUICtrl::instance()) info->UpdateText(msg);
}

}  // namespace Garden
