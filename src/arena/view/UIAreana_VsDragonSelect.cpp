/*
 * Lets the player build the PvP team and pick its rod before looking for an opponent. Opening
 * copies the team and rod into local members, the taps and pickers edit that copy, and closing
 * hands it back to the PvP system if a match state exists. SetDragon is the path for changing a
 * slot, keeping the display, the copy and the Decide button in step. The detail and change
 * coroutines close the panel, poll a separate window each frame until it has a result, and then
 * open the panel again.
 */
#include "arena/view/UIAreana_VsDragonSelect.h"

#include "app/HeaderUICtrl.h"
#include "app/InfoMessageUICtrl.h"
#include "app/UIDragonSelect.h"
#include "app/UIDragonStatus.h"
#include "app/UIRodSelect.h"
#include "arena/view/AreanaCtrl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/sys/Format.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/Utility.h"
#include "pvp/PvPTeamEdit.h"
#include "pvp/RankMatchReport.h"
#include "savedata/GameData.h"
#include "savedata/PvPData.h"
#include "ui/UIAnimator.h"

namespace Areana {

void UIAreana_VsDragonSelect::OnInitialize(eng::GameObject* root) {
  eng::Transform* t = root->transform();
  _uiAnimator = Layout::Require<UIAnimator>(t, "Mover");
  ButtonProxy(Layout::RequireNodeRecursive(t, "CloseButton"),
              eng::Delegate<void()>::Bind<&UIAreana_VsDragonSelect::OnClickClose>(this));
  eng::Transform* win = Layout::Require(t, "Mover/WinDragon");
  _team.Initialize(win, eng::Delegate<void(UIDragonItem*)>::Bind<&UIAreana_VsDragonSelect::SetSelectedItem>(this),
                   eng::Delegate<void()>::Bind<&UIAreana_VsDragonSelect::OnClickDetail>(this),
                   eng::Delegate<void()>::Bind<&UIAreana_VsDragonSelect::OnClickRod>(this));
  _decideButton =
      ButtonProxy(Layout::RequireNode(win, "Buttons/DecideButton"),
                  eng::Delegate<void()>::Bind<&UIAreana_VsDragonSelect::OnClickDecide>(this), LTX::Common_Decide());
  _changeButton = ButtonProxy(Layout::RequireNode(win, "Buttons/ChangeButton"),
                              eng::Delegate<void()>::Bind<&UIAreana_VsDragonSelect::OnClickChange>(this),
                              LTX::Areana_PvP_DragonSelect_ChangeButton());
}

void UIAreana_VsDragonSelect::OnOpen() {
  eng::Log::Info("UIAreana_VsDragonSelect.OnOpen");
  HeaderUICtrl::SetMenuWinText(LTX::Areana_PvP_DragonSelect_Title());
  HeaderUICtrl::SetVisibilityMenuWin(true);
  // Decide starts disabled; the SetDragon calls below enable it once the team is full.
  _decideButton.SetInteractiveWithColor(false);
  // Done before the team is loaded: with no item, SetSelectedItem doesn't look into the array.
  SetSelectedItem(nullptr);
  PvP::PvPSystem* pvp = PvP::PvPSystem::instance();
  // With a running match state the team comes from the PvP system, otherwise it is built by the
  // state class's static function.
  _selectedDragons = pvp && pvp->state() ? pvp->MakeMyDragonsArray() : PvP::PvPSystem::StateObject::MakeMyDragons();
  // Resized to the full team before the loop, since SetDragon ignores slots beyond the array;
  // missing members become empty slots.
  _selectedDragons.resize(PvP::PvPSystem::StateObject::TeamSize);
  for (size_t i = 0; i < _selectedDragons.size(); ++i) SetDragon(_selectedDragons[i], static_cast<int32_t>(i));
  const auto game = GameData::current();
  SetSelectedRod(game ? game->inventory->GetRod(game->pvpMemberData->rodIndex) : nullptr);
  _team.SetRodCursor(false);
  SetPvPInfoMessage();
}

void UIAreana_VsDragonSelect::OnClose() {
  eng::Log::Info("UIAreana_VsDragonSelect.OnClose");
  // The picker and status windows are separate from this screen, so they are closed along with it.
  if (UIDragonSelect* picker = UIDragonSelect::instance()) picker->Close();
  if (UIDragonStatus* status = UIDragonStatus::instance()) status->Close();
  PvP::PvPSystem* pvp = PvP::PvPSystem::instance();
  // The edited team and rod are passed back however the screen is left, by Decide as well as by
  // Close.
  if (pvp && pvp->state()) pvp->UpdateMyDragons(_selectedDragons, _selectedRod);
}

bool UIAreana_VsDragonSelect::OnPushBackKey() {
  OnClickClose();
  return true;
}

void UIAreana_VsDragonSelect::SetDragon(const std::shared_ptr<PvPMember::DragonInfo>& entry, int32_t slot) {
  if (slot < 0 || static_cast<size_t>(slot) >= _selectedDragons.size()) return;
  _team.SetDragon(entry, slot);
  _selectedDragons[static_cast<size_t>(slot)] = entry;
  // Checked after the slot is stored, so filling the last empty slot enables Decide at once and
  // emptying one disables it.
  _decideButton.SetInteractiveWithColor(IsFullySelected());
}

void UIAreana_VsDragonSelect::SetSelectedItem(UIDragonItem* item) {
  // The second argument tells the team view whether the slot holds a dragon. Change is enabled for
  // an empty slot too, which is how it gets filled.
  _team.SetSelectedItem(item, item && _selectedDragons[static_cast<size_t>(item->_itemIndex)] != nullptr);
  _changeButton.SetInteractiveWithColor(item != nullptr);
  // Replaces a rod's help text that may still be showing; clearing the selection leaves the
  // message alone.
  if (item) SetPvPInfoMessage();
}

void UIAreana_VsDragonSelect::SetSelectedRod(const std::shared_ptr<Inventory::Rod>& rod) {
  _selectedRod = rod;
  _team.SetRod(rod);
}

bool UIAreana_VsDragonSelect::IsFullySelected() const {
  return PvP::PvPTeamEdit::IsFullySelected(_selectedDragons);
}

void UIAreana_VsDragonSelect::SetPvPInfoMessage() {
  const auto game = GameData::current();
  if (game == nullptr || game->pvpData == nullptr) return;
  const PvPData& pvp = *game->pvpData;
  // A uid of 0 means none is assigned yet and is shown as "---".
  SetInfoMessage(eng::sys::Format(LTX::Areana_PvP_DragonSelect_InfoMessage(),
                                  pvp.uid != 0 ? Utility::MakePvPUidText(pvp.uid) : std::string("---"),
                                  PvP::RankMatchReport::RankTitle(pvp.rank), pvp.star, pvp.conWin, pvp.battlePoint()));
}

void UIAreana_VsDragonSelect::SetInfoMessage(const std::string& text) {
  if (InfoMessageUICtrl* info = InfoMessageUICtrl::instance())
    info->Display(InfoMessageWindowType::Default, text, InfoMessageSpeeker::Nav04);
}

void UIAreana_VsDragonSelect::OnClickDecide() {
  // Checked again here, so an incomplete team can't go on to matching whatever the button's state.
  if (!IsFullySelected()) return;
  PvP::PvPSystem* pvp = PvP::PvPSystem::instance();
  // Without a match state the choice falls to normal matching.
  const bool quick = pvp && pvp->state() && pvp->state()->isQuickMatch();
  ChangeUI(quick ? AreanaCtrl::UILayer_VsQuickMatch : AreanaCtrl::UILayer_VsMatching);
}

void UIAreana_VsDragonSelect::OnClickDetail() {
  // An empty slot has no details to show, and CoClickDetail relies on a valid slot index.
  if (_team.selectedItem() < 0 || _selectedDragons[static_cast<size_t>(_team.selectedItem())] == nullptr) return;
  StartCoroutine(CoClickDetail());
}

void UIAreana_VsDragonSelect::OnClickChange() {
  if (_team.selectedItem() < 0 && !_team.IsRodCursor()) {
    eng::Log::Warning("OnClickChange: nothing selected");
    return;
  }
  // With no dragon slot selected, the check above leaves only the rod cursor, so a negative index
  // means the rod is to be changed.
  StartCoroutine(CoClickChange(_team.selectedItem() < 0));
}

void UIAreana_VsDragonSelect::OnClickRod() {
  _team.SelectRod();
  // The rod can be changed even when none is set; its help text is then empty.
  _changeButton.SetInteractiveWithColor(true);
  SetInfoMessage(_selectedRod ? _selectedRod->helpText() : std::string());
}

void UIAreana_VsDragonSelect::OnClickClose() {
  ChangeUI(AreanaCtrl::UILayer_VsModeSelect);
}

eng::Routine UIAreana_VsDragonSelect::CoClickDetail() {
  eng::Log::Info("UIAreane_VsDragonSelect.CoClickDetail");
  UIDragonStatus* status = UIDragonStatus::instance();
  // Holds its own shared pointer, so the dragon's data stays alive while the status window is
  // open.
  const auto entry = _selectedDragons[static_cast<size_t>(_team.selectedItem())];
  if (status == nullptr || entry == nullptr) co_return;
  if (_uiAnimator) _uiAnimator->Close();
  status->Open(entry->data, LTX::Areana_PvP_DragonSelect_ChangeButton(), entry->battleResult);
  while (status->result() == UIDragonStatus::Result::None) co_await eng::NextFrame();
  if (status->result() == UIDragonStatus::Result::Decide) {
    // Deciding in the status window means changing this dragon. The panel stays closed here,
    // because CoClickChange reopens it when its picker is done.
    OnClickChange();
    co_return;
  }
  Reopen();
}

eng::Routine UIAreana_VsDragonSelect::CoClickChange(bool rod) {
  eng::Log::Info("UIAreane_VsDragonSelect.CoClickChange");
  if (_uiAnimator) _uiAnimator->Close();
  if (rod) {
    if (UIRodSelect* picker = UIRodSelect::instance()) {
      picker->Open(_selectedRod);
      while (picker->result() == UIRodSelect::Result::None) co_await eng::NextFrame();
      // A cancelled picker leaves the current rod as it was.
      if (picker->result() == UIRodSelect::Result::Decide) SetSelectedRod(picker->selectedRodData());
    }
  } else if (UIDragonSelect* picker = UIDragonSelect::instance()) {
    // The slot is fixed before waiting, so the picked dragon goes to the slot the picker was
    // opened for.
    const int32_t slot = _team.selectedItem();
    picker->Open(UIDragonSelect::Mode::PvP, _selectedDragons[static_cast<size_t>(slot)], _selectedDragons);
    while (picker->result() == UIDragonSelect::Result::None) co_await eng::NextFrame();
    if (picker->result() == UIDragonSelect::Result::Decide && picker->selectedDragon()) {
      // Place works on a copy, so the old team remains for comparison and changes it makes in
      // other slots are found too.
      PvP::PvPSystem::Team team = _selectedDragons;
      PvP::PvPTeamEdit::Place(team, static_cast<size_t>(slot), picker->selectedDragon());
      // Changed slots go through SetDragon, and the chosen slot does so even if its pointer is the
      // same, to redraw it. If slot 0 is chosen and Place also alters slot 2, slots 0 and 2 are
      // updated and slot 1 is left alone.
      for (size_t i = 0; i < team.size(); ++i)
        if (team[i] != _selectedDragons[i] || static_cast<int32_t>(i) == slot)
          SetDragon(team[i], static_cast<int32_t>(i));
    }
  }
  // Runs after a choice, a cancel or a missing picker alike, since the panel was closed in each
  // case.
  Reopen();
}

// The message is set again because the window that was open may have replaced it.
void UIAreana_VsDragonSelect::Reopen() {
  if (_uiAnimator) _uiAnimator->Open();
  SetPvPInfoMessage();
}

}  // namespace Areana
