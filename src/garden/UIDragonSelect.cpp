/*
 * Runs the dialog in which the player picks one of their dragons. Open starts CoOpen, which builds
 * _dragons, resets the selection and shows the window; the scroll then calls OnUpdateScrollItem to
 * fill a page's rows and OnViewItemChange when the page turns. A tapped row goes through
 * SetSelectedItem, which keeps its index into _dragons in _selectedItem, or -1 for none. Deciding,
 * cancelling or the detail window's decision leaves the outcome in _result and _selectedDragon,
 * which outlast the closing.
 */
#include "garden/UIDragonSelect.h"

#include <algorithm>
#include <string>

#include "app/InfoMessageUICtrl.h"
#include "app/SpriteManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/sys/Format.h"
#include "engine/ui/Text.h"
#include "foundation/AppPath.h"
#include "foundation/BackKeyObserver.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "garden/UIDragonStatus.h"
#include "masterdata/DragonRace.h"
#include "savedata/GameData.h"
#include "ui/InfiniteScroll.h"
#include "ui/UIAnimator.h"
#include "ui/UIVsDragonItem.h"

namespace {
// Built anew for adding and for removing, so both have to bind the same method and object to
// match.
BackKeyObserver::Handler BackKey(UIDragonSelect* picker) {
  return BackKeyObserver::Handler::Bind<&UIDragonSelect::OnPushBackKey>(picker);
}

eng::GameObject* NodeOf(eng::Transform* root, std::string_view path) {
  eng::Transform* t = Layout::RequireRecursive(root, path);
  return t != nullptr ? t->gameObject() : nullptr;
}

// Without the message window the text is dropped.
void Say(const std::string& message) {
  if (InfoMessageUICtrl* info = InfoMessageUICtrl::instance()) {
    info->Display(InfoMessageWindowType::Default, message, InfoMessageSpeeker::Nav04);
  }
}
}  // namespace

void UIDragonSelect::OnCreated() {
  SingletoneBehaviour::OnCreated();
  eng::Transform* canvas = Layout::Require(transform(), "Canvas");
  if (canvas == nullptr) return;
  _root = canvas->gameObject();
  _uiAnimator = Layout::Require<UIAnimator>(canvas, "Mover");
  eng::Transform* win = Layout::Require(canvas, "Mover/Win0");
  _pageIndexText = Layout::Require<eng::Text>(win, "PageIndex");
  // The arrows move only the scroll; _pageIndex follows when the scroll reports its new page to
  // OnViewItemChange.
  _leftArrowButton = ButtonProxy(NodeOf(canvas, "LeftArrow"), [this] {
    if (_pageIndex > 0 && _scroll != nullptr) _scroll->SetViewItemIndex(_pageIndex - 1);
  });
  _rightArrowButton = ButtonProxy(NodeOf(canvas, "RightArrow"), [this] {
    if (_pageIndex < _pageNum - 1 && _scroll != nullptr) _scroll->SetViewItemIndex(_pageIndex + 1);
  });
  _decideButton = ButtonProxy(
      NodeOf(canvas, "NextButton"), [this] { OnClickDecide(); }, LTX::Common_Decide());
  _detailButton = ButtonProxy(
      NodeOf(canvas, "DetailButton"), [this] { OnClickDetail(); }, LTX::Common_Detail());
  ButtonProxy(
      NodeOf(canvas, "CloseButton"), [this] { OnClickClose(); }, LTX::Common_Cancel2());
  _scroll = Layout::RequireInChildren<InfiniteScroll>(win, "paging scroll list");
  if (_scroll != nullptr) {
    _scroll->Initialize([this](int32_t page, eng::GameObject* node) { OnUpdateScrollItem(page, node); });
    _scroll->onViewItemChange.Add([this](int32_t page) { OnViewItemChange(page); });
    if (!_scroll->itemList().empty() && _scroll->itemList().front().item != nullptr) {
      // Rows per page, taken from the first page's slots. The minimum of 1 keeps CoOpen from
      // dividing by zero.
      _uiItemNumInPage = std::max<int32_t>(1, static_cast<int32_t>(_scroll->itemList().front().item->slotCount()));
    }
  }
  _root->SetActive(false);
}

void UIDragonSelect::OnRemoved() {
  // The handler holds a plain pointer to this object, so it must be taken out before the object
  // goes.
  SetBackKey(false);
  SingletoneBehaviour::OnRemoved();
}

void UIDragonSelect::SetBackKey(bool observed) {
  // Show and Hide can each run twice in a row; the check keeps the handler from being added or
  // removed twice.
  if (observed == _backKeyObserved) return;
  _backKeyObserved = observed;
  if (observed) {
    BackKeyObserver::AddHandler(BackKey(this), BackKeyObserver::Priority::SceneUIDialog);
  } else {
    BackKeyObserver::RemoveHandler(BackKey(this));
  }
}

bool UIDragonSelect::isShown() const {
  return _root != nullptr && _root->activeSelf();
}

void UIDragonSelect::Open(Mode mode, std::shared_ptr<DragonInfo> initialSelected,
                          std::vector<std::shared_ptr<DragonInfo>> selectedDragons) {
  eng::Log::Info("UIDragonSelect.Open");
  _mode = mode;
  // Ends an earlier CoOpen or a CoDetail still waiting, which would otherwise go on changing the
  // same selection and list.
  StopAllCoroutines();
  StartCoroutine(CoOpen(std::move(initialSelected), std::move(selectedDragons)));
}

eng::Routine UIDragonSelect::CoOpen(std::shared_ptr<DragonInfo> initialSelected,
                                    std::vector<std::shared_ptr<DragonInfo>> selectedDragons) {
  _selectedDragon = nullptr;
  _result = Result::None;
  _selectedItem = -1;
  _dragons.clear();
  // The current dragon comes first, so it has index 0 when there is one; the members follow in the
  // order of the race table.
  if (auto current = DragonInfo::CreateByCurrentDragon()) _dragons.push_back(current);
  auto game = GameData::current();
  if (game != nullptr && game->pvpMemberData != nullptr) {
    for (const MasterData::DragonRace& race : MasterData::DragonRace::recoards()) {
      if (race.id() == MasterEnum::DragonRace::None) continue;
      if (auto member = game->pvpMemberData->Get(race.id())) _dragons.push_back(member);
    }
  }
  // Runs parallel to _dragons: the place in selectedDragons, or -1 for a dragon not in it. The
  // data pointers are compared, since the DragonInfo objects around them may differ.
  _pvpDragonOrders.assign(_dragons.size(), -1);
  for (size_t i = 0; i < _dragons.size(); ++i) {
    for (size_t j = 0; j < selectedDragons.size(); ++j) {
      if (selectedDragons[j] != nullptr && selectedDragons[j]->data == _dragons[i]->data) {
        _pvpDragonOrders[i] = static_cast<int32_t>(j);
      }
    }
  }
  // Rounds up: 7 dragons at 3 rows a page give (7 + 2) / 3 = 3 pages, and no dragons give 0.
  _pageNum = (static_cast<int32_t>(_dragons.size()) + _uiItemNumInPage - 1) / _uiItemNumInPage;
  if (_scroll != nullptr) {
    _scroll->SetMaxScrollItem(_pageNum);
    _scroll->SetViewItemIndex(0);
  }
  // Called directly so that the page number and arrows fit the new list even if the scroll was on
  // page 0 already.
  OnViewItemChange(0);
  const auto found = std::find(_dragons.begin(), _dragons.end(), initialSelected);
  UIVsDragonItem* row = initialSelected != nullptr && found != _dragons.end() && _scroll != nullptr
                            ? _scroll->GetPageItem<UIVsDragonItem>(static_cast<int32_t>(found - _dragons.begin()))
                            : nullptr;
  // Without a usable row this clears the selection, which also greys out the decide and detail
  // buttons.
  SetSelectedItem(row != nullptr && row->IsActive() ? row : nullptr);
  Say(_mode == Mode::PvP ? LTX::Areana_PvP_DragonSelect_Help() : LTX::Event_Battle_ChoseDragon());
  co_await eng::WaitForEndOfFrame();
  Show();
}

void UIDragonSelect::Show() {
  SetBackKey(true);
  if (_root != nullptr) _root->SetActive(true);
  if (_uiAnimator != nullptr) _uiAnimator->Open();
}

// Leaves _dragons and the selection alone, so that CoDetail can hide the picker and show it again
// as it was.
void UIDragonSelect::Hide() {
  InfoMessageUICtrl::Hide();
  if (_uiAnimator != nullptr) _uiAnimator->Close();
  if (_root != nullptr) _root->SetActive(false);
  SetBackKey(false);
}

// Stopping the routines also ends a CoOpen still waiting for the end of its frame, which would
// show the window again. _selectedItem keeps its old value over the emptied list, hence the range
// checks in the click handlers.
void UIDragonSelect::Close() {
  eng::Log::Info("UIDragonSelect.Close");
  Hide();
  _dragons.clear();
  StopAllCoroutines();
}

void UIDragonSelect::OnUpdateScrollItem(int32_t page, eng::GameObject* node) {
  auto* root = node != nullptr ? node->GetComponent<UIScrollItemsRoot>() : nullptr;
  if (root == nullptr) return;
  auto game = GameData::current();
  const auto count = static_cast<int32_t>(_dragons.size());
  for (size_t r = 0; r < root->slotCount(); ++r) {
    auto* row = dynamic_cast<UIVsDragonItem*>(root->slot(r));
    if (row == nullptr) continue;
    // On page 2 with 3 rows a page, slot 1 is dragon 7. Slots past the end of the list, as on a
    // part-filled last page, are hidden.
    const int32_t index = page * _uiItemNumInPage + static_cast<int32_t>(r);
    if (index >= count) {
      row->SetActive(false);
      continue;
    }
    row->SetActive(true);
    const DragonData& dragon = *_dragons[static_cast<size_t>(index)]->data;
    row->SetIcons(SpriteManager::GetSprite(SpriteAtlasID::IconsP, eng::sys::Format("icon_dragon_{0}", dragon.IDStr)),
                  SpriteManager::GetSprite(SpriteAtlasID::IconsB, AppPath::RankIconName(dragon.rank)));
    // A row may have shown another dragon before, so cursor, mark and order are set in both cases
    // and not only when they apply.
    row->SetCursor(index == _selectedItem);
    row->OnClick([this](UIVsDragonItem* tapped) { SetSelectedItem(tapped); });
    row->SetNowMark(game != nullptr && game->currentDragon != nullptr &&
                    _dragons[static_cast<size_t>(index)]->data == game->currentDragon);
    const int32_t order = _pvpDragonOrders[static_cast<size_t>(index)];
    // Places count from 0 but are shown from 1. The string has to live until SetOrder has been
    // called with its address; null stands for no number.
    const std::string orderText = std::to_string(order + 1);
    row->SetOrder(_mode == Mode::PvP && order >= 0 ? &orderText : nullptr);
  }
}

void UIDragonSelect::OnViewItemChange(int32_t page) {
  _pageIndex = page;
  // An empty list has 0 pages but still reads "1/1".
  if (_pageIndexText != nullptr) _pageIndexText->text(eng::sys::Format("{0}/{1}", page + 1, std::max(_pageNum, 1)));
  _leftArrowButton.SetActive(page > 0);
  _rightArrowButton.SetActive(page < _pageNum - 1);
}

void UIDragonSelect::SetSelectedItem(UIVsDragonItem* item) {
  // Takes the cursor off the old row before _selectedItem changes. If the scroll has no row for
  // that index there is nothing to clear, and a later fill sets the cursor from _selectedItem.
  if (_selectedItem >= 0 && _scroll != nullptr) {
    if (auto* previous = _scroll->GetPageItem<UIVsDragonItem>(_selectedItem)) previous->SetCursor(false);
  }
  if (item == nullptr) {
    _selectedItem = -1;
    _decideButton.SetInteractiveWithColor(false);
    _detailButton.SetInteractiveWithColor(false);
    return;
  }
  const int32_t index = item->itemIndex();
  const auto count = static_cast<int32_t>(_dragons.size());
  if (index < 0 || index >= count) {
    eng::Log::Error(eng::sys::Format("Unexpected itemIndex:{0}, dragonsNum:{1}", index, count));
    return;
  }
  _selectedItem = index;
  item->SetCursor(true);
  _decideButton.SetInteractiveWithColor(true);
  _detailButton.SetInteractiveWithColor(true);
  if (_mode == Mode::PvP) {
    const DragonInfo& entry = *_dragons[static_cast<size_t>(index)];
    Say(eng::sys::Format(LTX::Areana_PvP_DragonSelect_Info(), entry.data->name.value_or(""),
                         entry.battleResult ? entry.battleResult->totalBattle : 0,
                         entry.battleResult ? entry.battleResult->totalWin : 0));
  }
}

void UIDragonSelect::OnClickDecide() {
  if (_selectedItem < 0 || _selectedItem >= static_cast<int32_t>(_dragons.size())) return;
  _selectedDragon = _dragons[static_cast<size_t>(_selectedItem)];
  _result = Result::Decide;
  Close();
}

void UIDragonSelect::OnClickDetail() {
  if (_selectedItem < 0 || _selectedItem >= static_cast<int32_t>(_dragons.size())) return;
  // Without the status window the picker simply stays open.
  if (UIDragonStatus::instance() == nullptr) return;
  StartCoroutine(CoDetail());
}

eng::Routine UIDragonSelect::CoDetail() {
  Hide();
  // The shared pointer keeps the entry alive after _dragons is cleared below. Hide must run first
  // and not Close, which would empty the list this line reads.
  const std::shared_ptr<DragonInfo> entry = _dragons[static_cast<size_t>(_selectedItem)];
  UIDragonStatus* status = UIDragonStatus::instance();
  status->Open(entry->data, LTX::Common_Decide(), entry->battleResult);
  co_await eng::WaitWhile([status] { return status->result() == UIDragonStatus::Result::None; });
  if (status->result() == UIDragonStatus::Result::Decide) {
    // As the picker's decide, without stopping this routine from inside itself.
    eng::Log::Info("UIDragonSelect.Close");
    // The window is hidden already, so emptying the list is the only other part of Close still to
    // be done.
    _selectedDragon = entry;
    _result = Result::Decide;
    _dragons.clear();
    co_return;
  }
  // Any other result brings the picker back with the same dragon selected.
  Show();
}

void UIDragonSelect::OnClickClose() {
  _result = Result::Cancel;
  Close();
}

// Cancels like the close button, and returns true only when the picker was on screen to be closed.
bool UIDragonSelect::OnPushBackKey() {
  if (!isShown()) return false;
  eng::Log::Info("UIDragonSelect.OnPushBackKey");
  _result = Result::Cancel;
  Close();
  return true;
}
