/*
 * Lets the player pick one owned rod from a paged list and leaves the outcome for the caller to
 * poll. Open starts a coroutine that rebuilds and sorts the list, has the pager fill its cells
 * through OnUpdateScrollItem, and then shows the window. Taps reach SetSelectedItem, and the
 * decide or cancel button closes the window. The selection is an index into _rods, so it is valid
 * only for the current list.
 */
#include "app/UIRodSelect.h"

#include <algorithm>

#include "app/InfoMessageUICtrl.h"
#include "app/SpriteManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "masterdata/Rod.h"
#include "savedata/GameData.h"
#include "ui/UIAnimator.h"
#include "ui/UIVsRodItem.h"

void UIRodSelect::OnCreated() {
  SingletoneBehaviour::OnCreated();
  eng::Transform* canvas = BindCanvas();
  if (canvas == nullptr) return;
  BindPager(canvas);
  _decideButton = ButtonProxy(
      Layout::RequireNodeRecursive(canvas, "NextButton"), [this] { OnClickDecide(); }, LTX::Common_Decide());
  ButtonProxy(
      Layout::RequireNodeRecursive(canvas, "CloseButton"), [this] { OnClickClose(); }, LTX::Common_Cancel2());
  _root->SetActive(false);
}

// Negative puts a first: orders 3 and 10 give -7. A rod without master data counts as order 0.
int32_t UIRodSelect::ProductSortComp(const Inventory::Rod& a, const Inventory::Rod& b) {
  const MasterData::Rod* x = a.mstRod();
  const MasterData::Rod* y = b.mstRod();
  return (x != nullptr ? x->shopOrder() : 0) - (y != nullptr ? y->shopOrder() : 0);
}

void UIRodSelect::Open(std::shared_ptr<Inventory::Rod> initialSelected) {
  eng::Log::Info("UIRodSelect.Open");
  // Drops an opening still in progress, so two coroutines never fill the same list.
  StopAllCoroutines();
  StartCoroutine(CoOpen(std::move(initialSelected)));
}

eng::Routine UIRodSelect::CoOpen(std::shared_ptr<Inventory::Rod> initialSelected) {
  _selectedRodData = nullptr;
  _result = Result::None;
  _selectedItem = -1;
  _rods.clear();
  auto game = GameData::current();
  if (game != nullptr && game->inventory != nullptr) {
    for (const auto& rod : game->inventory->_rodList) {
      if (rod != nullptr) _rods.push_back(rod);
    }
  }
  // The stable sort keeps rods of equal shop order in inventory order.
  std::stable_sort(_rods.begin(), _rods.end(),
                   [](const auto& a, const auto& b) { return ProductSortComp(*a, *b) < 0; });
  // Matches the same object, not an equal rod; a null or unlisted rod gives -1, which opens with
  // no selection and the decide button off.
  const auto found = std::find(_rods.begin(), _rods.end(), initialSelected);
  const int32_t initial =
      initialSelected != nullptr && found != _rods.end() ? static_cast<int32_t>(found - _rods.begin()) : -1;
  // The mark goes on the entry selected when its page is filled: the team's rod.
  _selectedItem = initial;
  _pager.Reset(static_cast<int32_t>(_rods.size()));
  _selectedItem = -1;
  SetSelectedItem(ShownCell(initial));
  co_await eng::WaitForEndOfFrame();
  Show();
}

// The result and chosen rod are kept for the caller. Stopping the coroutines also keeps an opening
// that still awaits the end of the frame from showing the window after this.
void UIRodSelect::Close() {
  eng::Log::Info("UIRodSelect.Close");
  Hide();
  _rods.clear();
  StopAllCoroutines();
}

void UIRodSelect::OnUpdateScrollItem(int32_t page, eng::GameObject* node) {
  _pager.FillPage<UIVsRodItem>(page, node, static_cast<int32_t>(_rods.size()), [this](UIVsRodItem& row, int32_t index) {
    const MasterData::Rod* mst = _rods[static_cast<size_t>(index)]->mstRod();
    row.SetIcon(SpriteManager::GetSprite(SpriteAtlasID::IconsP, mst != nullptr ? mst->iconName() : std::string()));
    row.SetCursor(index == _selectedItem);
    // Set only when a cell is filled; a tap moves the cursor but not the mark.
    row.SetMark(index == _selectedItem ? &LTX::Event_RodSmith_EquipMark() : nullptr);
    row.OnClick([this](UIVsRodItem* tapped) { SetSelectedItem(tapped); });
  });
}

void UIRodSelect::SetSelectedItem(UIVsRodItem* item) {
  const CursorMove moved = MoveCursor(item, static_cast<int32_t>(_rods.size()), "rodsNum");
  // A refused cell leaves the decide button and the message as they were.
  if (moved == CursorMove::Refused) return;
  _decideButton.SetInteractiveWithColor(moved == CursorMove::Moved);
  if (moved != CursorMove::Moved) return;
  if (InfoMessageUICtrl* info = InfoMessageUICtrl::instance()) {
    info->Display(InfoMessageWindowType::Default, _rods[static_cast<size_t>(_selectedItem)]->helpText(),
                  InfoMessageSpeeker::Nav04);
  }
}

void UIRodSelect::OnClickDecide() {
  if (_selectedItem < 0 || _selectedItem >= static_cast<int32_t>(_rods.size())) return;
  // Taken before Close, which empties _rods.
  _selectedRodData = _rods[static_cast<size_t>(_selectedItem)];
  _result = Result::Decide;
  Close();
}
