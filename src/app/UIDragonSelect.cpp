/*
 * Gathers the selectable dragons into one list, shows it in pages and keeps a single cursor on it.
 * CoOpen rebuilds the list and the order marks, and the pager then calls back to fill rows from
 * them. _dragons and _pvpDragonOrders run in parallel, and _selectedItem indexes both. A choice is
 * made either by the decide button or through the status window, and both ways set _selectedDragon
 * before _result.
 */
#include "app/UIDragonSelect.h"

#include <algorithm>
#include <string>

#include "app/InfoMessageUICtrl.h"
#include "app/SpriteManager.h"
#include "app/UIDragonStatus.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/sys/Format.h"
#include "foundation/AppPath.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "masterdata/DragonRace.h"
#include "savedata/GameData.h"
#include "ui/UIAnimator.h"
#include "ui/UIVsDragonItem.h"

namespace {
void Say(const std::string& message) {
  if (InfoMessageUICtrl* info = InfoMessageUICtrl::instance()) {
    info->Display(InfoMessageWindowType::Default, message, InfoMessageSpeeker::Nav04);
  }
}
}  // namespace

void UIDragonSelect::OnCreated() {
  SingletoneBehaviour::OnCreated();
  eng::Transform* canvas = BindCanvas();
  if (canvas == nullptr) return;
  BindPager(canvas);
  _decideButton = ButtonProxy(
      Layout::RequireNodeRecursive(canvas, "NextButton"), [this] { OnClickDecide(); }, LTX::Common_Decide());
  _detailButton = ButtonProxy(
      Layout::RequireNodeRecursive(canvas, "DetailButton"), [this] { OnClickDetail(); }, LTX::Common_Detail());
  ButtonProxy(
      Layout::RequireNodeRecursive(canvas, "CloseButton"), [this] { OnClickClose(); }, LTX::Common_Cancel2());
  _root->SetActive(false);
}

void UIDragonSelect::Open(Mode mode, std::shared_ptr<DragonInfo> initialSelected,
                          std::vector<std::shared_ptr<DragonInfo>> selectedDragons) {
  eng::Log::Info("UIDragonSelect.Open");
  _mode = mode;
  // Ends an opening or a detail wait that is still in progress, so that it cannot act on the new
  // list.
  StopAllCoroutines();
  StartCoroutine(CoOpen(std::move(initialSelected), std::move(selectedDragons)));
}

eng::Routine UIDragonSelect::CoOpen(std::shared_ptr<DragonInfo> initialSelected,
                                    std::vector<std::shared_ptr<DragonInfo>> selectedDragons) {
  _selectedDragon = nullptr;
  _result = Result::None;
  _selectedItem = -1;
  _dragons.clear();
  if (auto current = DragonInfo::CreateByCurrentDragon()) _dragons.push_back(current);
  auto game = GameData::current();
  if (game != nullptr && game->pvpMemberData != nullptr) {
    for (const MasterData::DragonRace& race : MasterData::DragonRace::recoards()) {
      // The None record is no real race, and a race without a team member adds no entry.
      if (race.id() == MasterEnum::DragonRace::None) continue;
      if (auto member = game->pvpMemberData->Get(race.id())) _dragons.push_back(member);
    }
  }
  // Holds each entry's zero-based place in the team, or -1 when it is not in it. With team places
  // {A, none, B} and the list {B, C, A} the result is {2, -1, 0}. Entries match by their dragon
  // data, so two DragonInfo objects for one dragon count as the same.
  _pvpDragonOrders.assign(_dragons.size(), -1);
  for (size_t i = 0; i < _dragons.size(); ++i) {
    for (size_t j = 0; j < selectedDragons.size(); ++j) {
      if (selectedDragons[j] != nullptr && selectedDragons[j]->data == _dragons[i]->data) {
        _pvpDragonOrders[i] = static_cast<int32_t>(j);
      }
    }
  }
  // Row filling reads both vectors by index, so they must be complete before the pager gets the
  // count.
  _pager.Reset(static_cast<int32_t>(_dragons.size()));
  // This compares pointers: the initial entry is found only if it is the very DragonInfo object in
  // the list. Otherwise no cell is passed on.
  const auto found = std::find(_dragons.begin(), _dragons.end(), initialSelected);
  SetSelectedItem(initialSelected != nullptr && found != _dragons.end()
                      ? ShownCell(static_cast<int32_t>(found - _dragons.begin()))
                      : nullptr);
  Say(_mode == Mode::PvP ? LTX::Areana_PvP_DragonSelect_Help() : LTX::Event_Battle_ChoseDragon());
  co_await eng::WaitForEndOfFrame();
  Show();
}

void UIDragonSelect::Close() {
  eng::Log::Info("UIDragonSelect.Close");
  Hide();
  // The chosen dragon stays readable after this, because _selectedDragon holds its own reference.
  _dragons.clear();
  StopAllCoroutines();
}

void UIDragonSelect::OnUpdateScrollItem(int32_t page, eng::GameObject* node) {
  auto game = GameData::current();
  _pager.FillPage<UIVsDragonItem>(
      page, node, static_cast<int32_t>(_dragons.size()), [&](UIVsDragonItem& row, int32_t index) {
        const DragonData& dragon = *_dragons[static_cast<size_t>(index)]->data;
        row.SetIcons(SpriteManager::GetSprite(SpriteAtlasID::IconsP, eng::sys::Format("icon_dragon_{0}", dragon.IDStr)),
                     SpriteManager::GetSprite(SpriteAtlasID::IconsB, AppPath::RankIconName(dragon.rank)));
        row.SetCursor(index == _selectedItem);
        row.OnClick([this](UIVsDragonItem* tapped) { SetSelectedItem(tapped); });
        row.SetNowMark(game != nullptr && game->currentDragon != nullptr &&
                       _dragons[static_cast<size_t>(index)]->data == game->currentDragon);
        const int32_t order = _pvpDragonOrders[static_cast<size_t>(index)];
        // Places are shown from one, so order 0 reads "1". The "0" made from -1 is never passed
        // on, as the next line hands over null for it.
        const std::string orderText = std::to_string(order + 1);
        row.SetOrder(_mode == Mode::PvP && order >= 0 ? &orderText : nullptr);
      });
}

void UIDragonSelect::SetSelectedItem(UIVsDragonItem* item) {
  const CursorMove moved = MoveCursor(item, static_cast<int32_t>(_dragons.size()), "dragonsNum");
  // A refused move leaves the buttons as they were. Any other outcome short of Moved disables
  // both.
  if (moved == CursorMove::Refused) return;
  const bool selected = moved == CursorMove::Moved;
  _decideButton.SetInteractiveWithColor(selected);
  _detailButton.SetInteractiveWithColor(selected);
  if (!selected || _mode != Mode::PvP) return;
  const DragonInfo& entry = *_dragons[static_cast<size_t>(_selectedItem)];
  // An entry with no battle result is announced with zero battles and zero wins.
  Say(eng::sys::Format(LTX::Areana_PvP_DragonSelect_Info(), entry.data->name.value_or(""),
                       entry.battleResult ? entry.battleResult->totalBattle : 0,
                       entry.battleResult ? entry.battleResult->totalWin : 0));
}

void UIDragonSelect::OnClickDecide() {
  // Also covers a tap after the list was cleared: with _selectedItem at 3 and a size of 0, 3 >= 0
  // returns here.
  if (_selectedItem < 0 || _selectedItem >= static_cast<int32_t>(_dragons.size())) return;
  // Must come before Close, which empties the list.
  _selectedDragon = _dragons[static_cast<size_t>(_selectedItem)];
  _result = Result::Decide;
  Close();
}

void UIDragonSelect::OnClickDetail() {
  if (_selectedItem < 0 || _selectedItem >= static_cast<int32_t>(_dragons.size())) return;
  // CoDetail uses the instance without a check of its own and relies on this one.
  if (UIDragonStatus::instance() == nullptr) return;
  StartCoroutine(CoDetail());
}

eng::Routine UIDragonSelect::CoDetail() {
  Hide();
  // Holding the entry by shared pointer keeps it alive through the wait, even if the list is
  // cleared meanwhile.
  const std::shared_ptr<DragonInfo> entry = _dragons[static_cast<size_t>(_selectedItem)];
  UIDragonStatus* status = UIDragonStatus::instance();
  status->Open(entry->data, LTX::Common_Decide(), entry->battleResult);
  co_await eng::WaitWhile([status] { return status->result() == UIDragonStatus::Result::None; });
  if (status->result() == UIDragonStatus::Result::Decide) {
    // As the picker's decide, without stopping this routine from inside itself.
    eng::Log::Info("UIDragonSelect.Close");
    _selectedDragon = entry;
    _result = Result::Decide;
    // Hide at the top has already taken the picker down, so just the list is left to clear.
    _dragons.clear();
    co_return;
  }
  // After a cancel _result is still None, so the caller goes on polling while the player picks
  // again.
  Show();
}
