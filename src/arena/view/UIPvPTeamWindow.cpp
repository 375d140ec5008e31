/*
 * Keeps the selection state of a team window: either one place or the rod carries the cursor, or
 * neither does. The Detail button follows that state, live for a filled place, dimmed for an empty
 * one and hidden for the rod. SetDragon and SetSelectedItem both update it, so the order in which
 * a screen fills and selects places does not matter as long as hasEntry is right.
 */
#include "arena/view/UIPvPTeamWindow.h"

#include <string>

#include "app/SpriteManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "masterdata/Rod.h"

namespace Areana {

void UIPvPTeamWindow::Initialize(eng::Transform* win, eng::Delegate<void(UIPvPDragonItem*)> onClickItem,
                                 eng::Delegate<void()> onClickDetail, eng::Delegate<void()> onClickRod) {
  _detailButton =
      ButtonProxy(Layout::RequireNode(win, "Buttons/DetailButton"), std::move(onClickDetail), LTX::Common_Detail());
  eng::Transform* items = Layout::Require(win, "Items");
  for (int32_t i = 0; i < static_cast<int32_t>(_items.size()); ++i) {
    UIPvPDragonItem* item = &_items[static_cast<size_t>(i)];
    // Each place gets its own copy of the delegate and a pointer into _items, so this window must
    // not be moved or copied after binding.
    item->Initialize(Layout::Require(items, "Item" + std::to_string(i)), i, [onClickItem, item] { onClickItem(item); });
  }
  _rodImage = Layout::Require<eng::Image>(win, "Equip/Rod/Icon");
  _rodCursor = Layout::RequireNode(win, "Equip/Rod/Select");
  ButtonProxy(Layout::RequireNode(win, "Equip/Rod/Button"), std::move(onClickRod));
  if (auto* label = Layout::Require<eng::Text>(win, "Equip/Text")) label->text(LTX::Areana_PvP_DragonSelect_RodLabel());
}

void UIPvPTeamWindow::SetDragon(const std::shared_ptr<PvPMember::DragonInfo>& entry, int32_t slot) {
  if (slot < 0 || static_cast<size_t>(slot) >= _items.size()) return;
  UIPvPDragonItem& item = _items[static_cast<size_t>(slot)];
  item.Show(entry);
  item.SetCursor(slot == _selectedItem);
  // Detail belongs to the selected place alone. With place 1 selected, clearing place 1 dims the
  // button, while filling place 2 leaves it unchanged.
  if (slot == _selectedItem) _detailButton.SetInteractiveWithColor(entry != nullptr);
}

void UIPvPTeamWindow::SetSelectedItem(UIPvPDragonItem* item, bool hasEntry) {
  for (UIPvPDragonItem& each : _items) each.SetCursor(false);
  // Dropping the selection returns before the rod cursor is touched, which lets SelectRod use this
  // branch.
  if (item == nullptr) {
    _selectedItem = -1;
    _detailButton.SetInteractiveWithColor(false);
    return;
  }
  _selectedItem = item->_itemIndex;
  item->SetCursor(true);
  // Needed because SelectRod hides the button; without this it would stay hidden when a place is
  // chosen again.
  _detailButton.SetActive(true);
  _detailButton.SetInteractiveWithColor(hasEntry);
  SetRodCursor(false);
}

void UIPvPTeamWindow::SelectRod() {
  // Resets the selected index to -1, so a later SetDragon cannot change Detail while the rod is
  // selected.
  SetSelectedItem(nullptr, false);
  SetRodCursor(true);
  _detailButton.SetActive(false);
}

void UIPvPTeamWindow::SetRod(const std::shared_ptr<Inventory::Rod>& rod) {
  if (_rodImage == nullptr) return;
  const MasterData::Rod* row = rod ? rod->mstRod() : nullptr;
  _rodImage->gameObject()->SetActive(row != nullptr);
  if (row) _rodImage->sprite(SpriteManager::GetSprite(SpriteAtlasID::IconsP, row->iconName()));
}

void UIPvPTeamWindow::SetRodCursor(bool shown) {
  if (_rodCursor) _rodCursor->SetActive(shown);
}

bool UIPvPTeamWindow::IsRodCursor() const {
  // The cursor object's own active state is the record of the rod selection; there is no separate
  // flag to keep in step.
  return _rodCursor != nullptr && _rodCursor->activeSelf();
}

}  // namespace Areana
