/*
 * Lets the player build an ordered plan from two lists and start it. The lists in _listItems share
 * one pager; _tabKind says which is shown, and _selectedItem is an index into that list, not into
 * the page. A tapped row goes through SetSelectedItem, the pick and cancel buttons change _plan
 * for the selected entry, and AfterPlanChange brings the buttons, rows and message back in line
 * with it. OnClickDecide checks the money and CoDecide, once confirmed, starts the adventure,
 * pays, saves and changes the scene. OnOpen creates the plan and the lists anew, so no picks carry
 * over from an earlier visit.
 */
#include "adventure/view/UIWorld_Multi.h"

#include <algorithm>
#include <string>

#include "adventure/MapListItemExternalControl.h"
#include "adventure/view/DetailPanel_Status.h"
#include "adventure/view/UIMultiItem.h"
#include "adventure/view/WorldCtrl.h"
#include "app/HeaderUICtrl.h"
#include "app/InfoMessageUICtrl.h"
#include "app/SceneSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/sys/Format.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/SceneObjectExtension.h"
#include "foundation/Utility.h"
#include "masterdata/ADV.h"
#include "savedata/ADVOpenData.h"
#include "savedata/DragonData.h"
#include "savedata/GameClock.h"
#include "savedata/GameData.h"
#include "savedata/Inventory.h"
#include "savedata/TimeTreasureBoxData.h"
#include "ui/DialogWindow.h"
#include "ui/InfiniteScroll.h"

namespace World {

namespace {
// Gives 0 when there is no game or no current dragon; the plan takes this number as its limit on
// picks.
int32_t RemainTurn() {
  const auto game = GameData::current();
  return game && game->currentDragon ? game->currentDragon->GetRemainTurn() : 0;
}
bool MapDiscountable() {
  const auto game = GameData::current();
  return game && game->timeTreasureBoxData && game->timeTreasureBoxData->mapDiscountable;
}
// Puts a space before each number but the first: 1 and 3 give "1 3", and an empty list gives an
// empty text.
std::string JoinNumbers(const std::vector<int32_t>& numbers) {
  std::string text;
  for (int32_t n : numbers) text += (text.empty() ? "" : " ") + std::to_string(n);
  return text;
}
}  // namespace

UIWorld_Multi::UIWorld_Multi() = default;
UIWorld_Multi::~UIWorld_Multi() = default;

// Wires the pager, panels, buttons and tabs once; what they show is filled in by OnOpen.
void UIWorld_Multi::OnInitialize(eng::GameObject* root) {
  eng::Transform* t = root->transform();
  eng::Transform* win = Layout::RequireRecursive(t, "Win");
  _pager.Initialize(t, win, [this](int32_t page, eng::GameObject* node) { OnUpdateScrollItem(page, node); });
  // SetSelectedItem picks a panel by the numeric value of detailCategory(), so the order of these
  // slots must match that enum.
  _detailPanels[0] = std::make_unique<MapList::DetailPanel_Status>(Layout::RequireNode(win, "BG/Status"));
  _detailPanels[1] = std::make_unique<MapList::DetailPanel_Cave>(Layout::RequireNode(win, "BG/Cave"));
  _detailPanels[2] = std::make_unique<MapList::DetailPanel_Special>(Layout::RequireNode(win, "BG/Special"));
  _detailPanels[3] = std::make_unique<MapList::DetailPanel_Ability>(Layout::RequireNode(win, "BG/Ability"));
  ButtonProxy(
      Layout::RequireNodeRecursive(t, "CloseButton"), [this] { ChangeUI(WorldCtrl::UILayer_Default); },
      LTX::Common_Cancel2());
  _decideButton = ButtonProxy(
      Layout::RequireNodeRecursive(t, "DecideButton"), [this] { OnClickDecide(); }, LTX::Common_Decide());
  _pickupButton = ButtonProxy(
      Layout::RequireNodeRecursive(t, "SelectButton"), [this] { OnClickPickup(); }, LTX::Common_Select());
  _cancelButton = ButtonProxy(
      Layout::RequireNodeRecursive(t, "CancelButton"), [this] { OnClickCancel(); }, LTX::Common_Cancel());
  _tabToggles.SetUp(*this, {LTX::World_Multi_Tab1(), LTX::World_Multi_Tab2()},
                    [this](int tab) { ChangeTab(static_cast<TabKind>(tab)); });
  // The tab nodes come from _tabToggles, so this has to follow its SetUp.
  for (int32_t i = 0; i < static_cast<int32_t>(TabKind::MaxNum); ++i) {
    if (eng::Transform* tab = _tabToggles.tabNode(i))
      _tabNewMarks[static_cast<size_t>(i)] = Layout::RequireNode(tab, "NewMark");
  }
}

// The order matters: the external control is shared by the plan and the map entries, so it is
// created before both, and the lists are filled before a tab is selected, because ChangeTab sizes
// the pager from them.
void UIWorld_Multi::OnOpen() {
  HeaderUICtrl::SetMenuWinText(LTX::World_Multi_WinTitle());
  HeaderUICtrl::SetVisibilityMenuWin(true);
  _mapListItemExternalControl = std::make_shared<MapList::MapListItemExternalControl_Multi>();
  _plan = std::make_unique<Multi::MultiPickupPlan>(_mapListItemExternalControl);
  _selectedItem = -1;
  InitializeItems();
  SetInfoMessage(LTX::World_Multi_Welcome());
  _decideButton.SetInteractiveWithColor(false);
  _tabToggles.Select(static_cast<int>(TabKind::Basic));
}

bool UIWorld_Multi::OnPushBackKey() {
  ChangeUI(WorldCtrl::UILayer_Default);
  return true;
}

// Clears both lists and counts first, so without a game they stay empty instead of keeping old
// entries.
void UIWorld_Multi::InitializeItems() {
  for (auto& items : _listItems) items.clear();
  _newItemNumInPages.fill(0);
  const auto game = GameData::current();
  if (game == nullptr) return;
  auto& maps = _listItems[static_cast<size_t>(TabKind::Map)];
  if (game->inventory != nullptr) {
    for (const auto& map : game->inventory->_mapList) {
      // A map for which no entry can be created is left out of the list.
      if (auto entry = MapList::MapListItem::Create(map, _mapListItemExternalControl))
        maps.push_back(std::make_unique<MultiMapListItem>(std::move(entry)));
    }
  }
  // Puts the maps at the end of the inventory list at the top of the tab.
  std::reverse(maps.begin(), maps.end());
  auto& courses = _listItems[static_cast<size_t>(TabKind::Basic)];
  for (const MasterData::ADV& row : MasterData::ADV::recoards()) {
    // Skips the row with the default id and the tutorial courses; the next test then lets through
    // only courses recorded as opened, and none when that record is missing.
    if (row.id() == MasterEnum::ADV{} || row.location() == MasterEnum::ADVLocation::Tutorial) continue;
    if (game->advOpenData == nullptr || !game->advOpenData->IsOpened(row.id())) continue;
    courses.push_back(std::make_unique<CourseListItem>(row));
  }
  // Counts the marked entries per tab, so that SetSelectedItem can later lower the count by one
  // without going through the list again.
  for (size_t tab = 0; tab < _listItems.size(); ++tab) {
    for (const auto& item : _listItems[tab])
      if (item->newMark()) ++_newItemNumInPages[tab];
    UpdateTabNewMark(static_cast<TabKind>(tab));
  }
}

void UIWorld_Multi::UpdateTabNewMark(TabKind tab) {
  SceneObjectExtension::SetActiveAsSafe(_tabNewMarks[static_cast<size_t>(tab)],
                                        _newItemNumInPages[static_cast<size_t>(tab)] > 0);
}

// The selection is dropped because its index would mean a different entry in the other list. That
// happens before the pager is reset, while the row with the cursor can still be on show.
void UIWorld_Multi::ChangeTab(TabKind tab) {
  _tabKind = tab;
  SetSelectedItem(nullptr);
  _pager.Reset(static_cast<int32_t>(listItems(tab).size()));
}

// Draws one page from the current tab's list. The index is a position in the whole list, which is
// why it can be compared with _selectedItem directly.
void UIWorld_Multi::OnUpdateScrollItem(int32_t page, eng::GameObject* node) {
  const auto& items = listItems(_tabKind);
  _pager.FillPage<UIMultiItem>(page, node, static_cast<int32_t>(items.size()),
                               [this, &items](UIMultiItem& row, int32_t index) {
                                 IListItem& entry = *items[static_cast<size_t>(index)];
                                 if (auto* map = dynamic_cast<MultiMapListItem*>(&entry)) {
                                   row.SetupForMap(map->mapItem());
                                 } else {
                                   // The static_cast relies on InitializeItems putting only map
                                   // and course entries in the lists; a third kind would need its
                                   // own branch here.
                                   row.SetupForCourse(static_cast<CourseListItem&>(entry).mstADV());
                                 }
                                 row.SetNewMark(entry.newMark());
                                 row.SetCursor(index == _selectedItem);
                                 row.OnClick([this](UIMultiItem* tapped) { SetSelectedItem(tapped); });
                                 row.SetNumberText(JoinNumbers(entry.pickupNumberList()));
                               });
}

// Gives null for no selection (-1) and for an index past the end, so callers need only one test.
UIWorld_Multi::IListItem* UIWorld_Multi::SelectedEntry() const {
  const auto& items = listItems(_tabKind);
  if (_selectedItem < 0 || _selectedItem >= static_cast<int32_t>(items.size())) return nullptr;
  return items[static_cast<size_t>(_selectedItem)].get();
}

// Moves the cursor and brings buttons, help text and detail panel in line with the tapped row.
// Null clears the selection, disables pick and cancel, and hides all panels.
void UIWorld_Multi::SetSelectedItem(UIMultiItem* item) {
  // The previous row may be on a page that is not shown, in which case there is no cursor to
  // remove.
  if (auto* previous = _pager.ShownRow<UIMultiItem>(_selectedItem)) previous->SetCursor(false);
  if (item == nullptr) {
    _selectedItem = -1;
    _pickupButton.SetInteractiveWithColor(false);
    _cancelButton.SetInteractiveWithColor(false);
    for (auto& panel : _detailPanels)
      if (panel) panel->SetActive(false);
    return;
  }
  const int32_t index = item->itemIndex();
  const auto count = static_cast<int32_t>(listItems(_tabKind).size());
  if (index < 0 || index >= count) {
    eng::Log::Error(eng::sys::Format("Unexpected itemIndex:{0}, itemsNum:{1}", index, count));
    return;
  }
  _selectedItem = index;
  IListItem& entry = *listItems(_tabKind)[static_cast<size_t>(index)];
  // Selecting an entry counts as having seen it. Entry, row and tab count change together: when
  // the last marked entry of a tab is selected, the count goes from 1 to 0 and the tab's mark
  // disappears.
  if (entry.newMark()) {
    entry.newMark(false);
    item->SetNewMark(false);
    int32_t& newNum = _newItemNumInPages[static_cast<size_t>(_tabKind)];
    newNum = std::max(newNum - 1, 0);
    UpdateTabNewMark(_tabKind);
  }
  SetInfoMessage(entry.helpText());
  item->SetCursor(true);
  // Picking needs both room in the plan and a usable entry; cancelling needs the entry to have at
  // least one pick number.
  _pickupButton.SetInteractiveWithColor(!IsFullPickup() && entry.canUse());
  _cancelButton.SetInteractiveWithColor(!entry.pickupNumberList().empty());
  MapList::DetailPanel::OpenOf(_detailPanels, static_cast<size_t>(entry.detailCategory()), entry);
}

bool UIWorld_Multi::IsFullPickup() const {
  return _plan != nullptr && _plan->IsFullPickup(RemainTurn());
}

// Only a successful pick reaches AfterPlanChange. An unusable map explains itself in a dialog if
// it has a reason; an unusable course and a refused pick end silently.
void UIWorld_Multi::OnClickPickup() {
  IListItem* entry = SelectedEntry();
  if (entry == nullptr || _plan == nullptr) return;
  switch (_plan->Pickup(*entry, RemainTurn())) {
    case Multi::MultiPickupPlan::PickupResult::NotUsable: {
      const auto* map = dynamic_cast<MultiMapListItem*>(entry);
      if (auto reason = map ? map->mapItem().GetCannotUseReasonText() : std::nullopt)
        DialogWindow::OpenYes(*reason, LTX::Common_OK());
      return;
    }
    case Multi::MultiPickupPlan::PickupResult::Refused: return;
    case Multi::MultiPickupPlan::PickupResult::Picked: break;
  }
  AfterPlanChange();
}

void UIWorld_Multi::OnClickCancel() {
  IListItem* entry = SelectedEntry();
  if (entry == nullptr || _plan == nullptr || !_plan->Cancel(*entry)) return;
  AfterPlanChange();
}

// Both callers have already checked that _plan exists. The entry may be usable no longer, or the
// plan full, after the change, so the buttons are worked out afresh.
void UIWorld_Multi::AfterPlanChange() {
  const IListItem* entry = SelectedEntry();
  _pickupButton.SetInteractiveWithColor(entry != nullptr && !IsFullPickup() && entry->canUse());
  _cancelButton.SetInteractiveWithColor(entry != nullptr && !entry->pickupNumberList().empty());
  _decideButton.SetInteractiveWithColor(!_plan->empty());
  // Redraws the rows through OnUpdateScrollItem, which puts the current pick numbers on them.
  if (InfiniteScroll* scroll = _pager.scroll()) scroll->RefreshScrollItem();
  UpdateInfoMessage();
}

// Names a single pick but gives only the number of several, followed by total time and money. The
// sum turns red under the same condition that makes OnClickDecide refuse.
void UIWorld_Multi::UpdateInfoMessage() {
  if (_plan->empty()) {
    SetInfoMessage(LTX::World_Multi_Help());
    return;
  }
  const auto& picks = _plan->pickupItemList();
  const Multi::MultiPickupPlan::Costs costs = _plan->CalcPickupedCosts(MapDiscountable());
  const std::string first =
      picks.size() == 1 ? picks.front()->name()
                        : eng::sys::Format(LTX::World_Multi_SelectStatus1(), static_cast<int32_t>(picks.size()));
  const auto game = GameData::current();
  std::string money = Utility::MoneyFormatString(costs.money);
  if (game == nullptr || game->GetMoney() < costs.money) money = eng::sys::Format("<color=red>{0}</color>", money);
  SetInfoMessage(eng::sys::Format(LTX::World_Multi_SelectStatus2(), first, costs.time, money));
}

void UIWorld_Multi::SetInfoMessage(const std::string& text) {
  if (InfoMessageUICtrl* info = InfoMessageUICtrl::instance())
    info->Display(InfoMessageWindowType::Default, text, InfoMessageSpeeker::Nav02);
}

// The costs are worked out once and handed to the coroutine, so the sum the player confirms is the
// sum charged.
void UIWorld_Multi::OnClickDecide() {
  if (_plan == nullptr || _plan->empty()) return;
  const Multi::MultiPickupPlan::Costs costs = _plan->CalcPickupedCosts(MapDiscountable());
  const auto game = GameData::current();
  if (game == nullptr || game->GetMoney() < costs.money) {
    DialogWindow::OpenYes(LTX::World_Multi_GoldNotEnough(), LTX::Common_OK());
    return;
  }
  StartCoroutine(CoDecide(costs));
}

// costs is taken by value because the coroutine goes on after OnClickDecide has returned. The game
// is fetched again after the wait, and any answer but Yes leaves everything unchanged.
eng::Routine UIWorld_Multi::CoDecide(Multi::MultiPickupPlan::Costs costs) {
  co_await DialogWindow::CoOpenYesNo(
      eng::sys::Format(LTX::World_Multi_Confirm(), Utility::MakeMoneyText(costs.money), costs.time), LTX::Common_Yes(),
      LTX::Common_No(), nullptr, nullptr, false);
  const auto game = GameData::current();
  if (DialogWindow::result() != DialogWindow::Result::Yes || game == nullptr || game->advData == nullptr) co_return;
  game->advData->StartADV(_plan->MakeDestinations(GameClock::Now(), costs.discountIndex));
  // A plan that costs 0 takes no money and leaves the map discount unused. Otherwise the discount
  // is used up only if it was applied to a pick, that is, if its index is 0 or more.
  if (costs.money > 0) {
    game->ConsumeMoney(costs.money);
    if (costs.discountIndex >= 0 && game->timeTreasureBoxData) game->timeTreasureBoxData->ConsumeMapDiscount();
  }
  // Saved once the start, the payment and the discount are all in place, and before the scene
  // changes, so the written data holds them together.
  GameData::Save();
  SceneSystem::instance()->ChangeScene(SceneName::ADV);
}

}  // namespace World
