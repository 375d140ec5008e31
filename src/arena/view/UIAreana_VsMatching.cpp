/*
 * Takes one match from upload to battle. CoConnectWindow sends the upload and then the match
 * request, each through CoRun and, after a failure, CoAskRetry, and ends in OpenTeamWindow, which
 * shows the opponent found in the shared PvP state. OnClickDecide turns that same state and the
 * save into the battle's start parameter. The match id in the saved PvP data decides how the
 * screen may be left: 0 leads back to a selection screen, while another value leads to the result
 * scene.
 */
#include "arena/view/UIAreana_VsMatching.h"

#include <algorithm>

#include "app/FooterUICtrl.h"
#include "app/HeaderUICtrl.h"
#include "app/InfoMessageUICtrl.h"
#include "app/SceneSystem.h"
#include "app/UIDragonSelect.h"
#include "app/UIDragonStatus.h"
#include "arena/ResultStartParam.h"
#include "arena/view/AreanaCtrl.h"
#include "battle/BattleCtrl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Waits.h"
#include "engine/sys/Format.h"
#include "foundation/AppPath.h"
#include "foundation/FooterMenu.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/Utility.h"
#include "masterdata/Person.h"
#include "pvp/APIQuickMatch.h"
#include "pvp/APIRankMatch.h"
#include "pvp/APIUpload.h"
#include "pvp/MatchingMessage.h"
#include "pvp/RankMatchReport.h"
#include "savedata/BreederData.h"
#include "savedata/GameData.h"
#include "savedata/PvPData.h"
#include "savedata/PvPMatchData.h"
#include "ui/DialogWindow.h"
#include "ui/UIAnimator.h"

namespace Areana {

namespace {

// The pointer is borrowed from the PvP system and is null when the system or its state is absent,
// so callers test it before use.
PvP::PvPSystem::StateObject* State() {
  PvP::PvPSystem* pvp = PvP::PvPSystem::instance();
  return pvp ? pvp->state().get() : nullptr;
}

// Fits a list of any length into N places. With N = 3, two ids fill the first two places and leave
// the third at its zero value, while a fourth id is dropped.
template <size_t N>
std::array<MasterEnum::Accessory, N> AccessoryArray(const std::vector<MasterEnum::Accessory>& ids) {
  std::array<MasterEnum::Accessory, N> out{};
  std::copy_n(ids.begin(), std::min(ids.size(), N), out.begin());
  return out;
}

// Opening activates the object before calling Open. Closing only calls Close and does not
// deactivate the object itself.
void ShowWindow(UIAnimator* animator, bool open) {
  if (animator == nullptr) return;
  if (open) {
    animator->gameObject()->SetActive(true);
    animator->Open();
  } else {
    animator->Close();
  }
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares the request
// class, and the unique_ptr member needs the complete type to destroy it.
UIAreana_VsMatching::UIAreana_VsMatching() = default;
UIAreana_VsMatching::~UIAreana_VsMatching() = default;

void UIAreana_VsMatching::OnInitialize(eng::GameObject* root) {
  eng::Transform* t = root->transform();
  // Index 0 is the connecting window and index 1 the opponent's team window; the methods below
  // address them by these numbers.
  _uiAnimators = {Layout::Require<UIAnimator>(t, "Mover0"), Layout::Require<UIAnimator>(t, "Mover1")};
  eng::Transform* win = Layout::Require(t, "Mover1/WinDragon");
  _decideButton = ButtonProxy(Layout::RequireNode(win, "Buttons/DecideButton"),
                              eng::Delegate<void()>::Bind<&UIAreana_VsMatching::OnClickDecide>(this),
                              LTX::Areana_PvP_Matching_DecideButton());
  _team.Initialize(win, eng::Delegate<void(UIDragonItem*)>::Bind<&UIAreana_VsMatching::SetSelectedItem>(this),
                   eng::Delegate<void()>::Bind<&UIAreana_VsMatching::OnClickDetail>(this),
                   eng::Delegate<void()>::Bind<&UIAreana_VsMatching::OnClickRod>(this));
  ButtonProxy(Layout::RequireNodeRecursive(t, "CloseButton"),
              eng::Delegate<void()>::Bind<&UIAreana_VsMatching::OnClickClose>(this));
}

void UIAreana_VsMatching::OnOpen() {
  // The footer stays locked while this screen is open. OnClose unlocks it again, so the two calls
  // must remain a pair.
  if (FooterUICtrl* footer = FooterUICtrl::instance()) footer->SetInteractable(FooterMenu::_None);
  // Both windows are closed first, so a reopening does not keep showing the previous opponent's
  // team while the new requests run.
  for (UIAnimator* animator : _uiAnimators) ShowWindow(animator, false);
  StartCoroutine(CoConnectWindow());
}

void UIAreana_VsMatching::OnClose() {
  HeaderUICtrl::SetVisibilityMenuWin(false);
  if (UIDragonSelect* picker = UIDragonSelect::instance()) picker->Close();
  if (FooterUICtrl* footer = FooterUICtrl::instance()) footer->SetInteractable(FooterMenu::_All);
  if (_api) _api->Dispose();
  _api.reset();
}

bool UIAreana_VsMatching::OnPushBackKey() {
  OnClickClose();
  return true;
}

void UIAreana_VsMatching::OpenConnectWindow() {
  StartCoroutine(CoConnectWindow());
}

// Takes the request by value, so the coroutine owns it until it moves into the member. The
// finished request stays in the member, where the caller reads its success or builds the failure
// message from it, and is released by the caller afterwards.
eng::Routine UIAreana_VsMatching::CoRun(std::unique_ptr<PvP::APIBase> api) {
  _api = std::move(api);
  _api->Start();
  while (_api->isRunning()) co_await eng::NextFrame();
}

eng::Routine UIAreana_VsMatching::CoAskRetry(std::string message) {
  // The failed request is released before the dialog opens. The message was passed by value and
  // therefore outlives it.
  _api.reset();
  co_await DialogWindow::CoOpenYesNo(std::move(message), LTX::Areana_PvP_Matching_APIRetry(), LTX::Common_Cancel(),
                                     nullptr, nullptr, false);
  _retry = DialogWindow::result() == DialogWindow::Result::Yes;
  // A Yes delays the next attempt by one second; a refusal returns without the delay.
  if (_retry) co_await eng::WaitForSeconds(1.f);
}

eng::Routine UIAreana_VsMatching::CoConnectWindow() {
  ShowWindow(_uiAnimators[0], true);
  PvP::PvPSystem::StateObject* state = State();
  const auto game = GameData::current();
  if (state == nullptr || game == nullptr) co_return;
  // Copied once before the requests. The menu title, the way back and the battle's result flag all
  // follow this copy.
  _rankMatch = state->isRankMatch();
  // Repeats the upload until it succeeds or the player gives up; no match is requested before it
  // has succeeded.
  while (true) {
    co_await CoRun(std::make_unique<PvP::APIUpload>());
    if (_api->isSucceeded()) break;
    co_await CoAskRetry(PvP::MatchingMessage::ForUpload(*_api));
    if (!_retry) {
      // Cancelling goes through the close routine instead of changing the screen directly, so a
      // match that is still open asks for confirmation here too.
      co_await CoClickClose();
      co_return;
    }
  }
  _api.reset();
  // A nonzero id means an earlier match is still open. It is settled with the stored last result,
  // and the routine ends before a second match could be requested.
  if (game->pvpData->matchId != 0) {
    co_await DialogWindow::CoOpenYes(LTX::Areana_PvP_Matching_NotFinishedMatch());
    QuickResult(game->pvpData->lastMatchResult);
    co_return;
  }
  while (true) {
    if (_rankMatch) {
      co_await CoRun(std::make_unique<PvP::APIRankMatch>());
    } else {
      // The target is 0 when the quick-match screen was left with the random choice, otherwise the
      // user id entered or picked there.
      co_await CoRun(std::make_unique<PvP::APIQuickMatch>(state->quickMatchTargetUid));
    }
    if (_api->isSucceeded()) break;
    co_await CoAskRetry(PvP::MatchingMessage::ForMatch(*_api));
    if (!_retry) {
      co_await CoClickClose();
      co_return;
    }
  }
  _api.reset();
  ShowWindow(_uiAnimators[0], false);
  OpenTeamWindow();
}

void UIAreana_VsMatching::OpenTeamWindow() {
  PvP::PvPSystem::StateObject* state = State();
  if (state == nullptr || state->opponent == nullptr) return;
  HeaderUICtrl::SetMenuWinText(
      _rankMatch ? eng::sys::Format(LTX::Areana_PvP_Matching_SeqMenuWin_RankMatch(),
                                    PvP::RankMatchReport::RankTitle(static_cast<int32_t>(state->opponentRank)))
                 : LTX::Areana_PvP_Matching_SeqMenuWin_QuickMatch());
  HeaderUICtrl::SetVisibilityMenuWin(true);
  ShowWindow(_uiAnimators[1], true);
  _decideButton.SetInteractiveWithColor(true);
  // Drops a selection left from an earlier opening. A null item sends no navigator message, so the
  // opponent's message is sent separately below.
  SetSelectedItem(nullptr);
  // Selection and detail clicks check against this copy, so it must be refreshed whenever a new
  // opponent is shown.
  _opponentDragons = state->opponent->dragons;
  // A record of fewer entries leaves the other places empty.
  for (size_t i = 0; i < PvP::PvPSystem::StateObject::TeamSize; ++i)
    _team.SetDragon(i < _opponentDragons.size() ? _opponentDragons[i] : nullptr, static_cast<int32_t>(i));
  _team.SetRod(state->opponent->rod);
  _team.SetRodCursor(false);
  SetOpponentInfoMessage();
  // The opponent is remembered and saved as soon as the team is shown, for rank and quick matches
  // alike, so the quick-match history can list them even if the battle is never started.
  if (const auto memories = PvPMatchData::current()) {
    memories->AddMemory(state->opponentUid);
    PvPMatchData::Save();
  }
}

void UIAreana_VsMatching::SetSelectedItem(UIDragonItem* item) {
  // The 0 for a null item only keeps the index valid; the item test in the next statement keeps it
  // from counting as a selection. For a record of two dragons, picking place 2 passes false
  // because that place is empty.
  const size_t slot = item ? static_cast<size_t>(item->_itemIndex) : 0;
  _team.SetSelectedItem(item, item && slot < _opponentDragons.size() && _opponentDragons[slot] != nullptr);
  if (item) SetOpponentInfoMessage();
}

void UIAreana_VsMatching::SetOpponentInfoMessage() {
  const PvP::PvPSystem::StateObject* state = State();
  if (state == nullptr) return;
  SetInfoMessage(eng::sys::Format(LTX::Areana_PvP_Matching_InfoMessage(), Utility::MakePvPUidText(state->opponentUid),
                                  PvP::RankMatchReport::RankTitle(static_cast<int32_t>(state->opponentRank))));
}

void UIAreana_VsMatching::SetInfoMessage(const std::string& text) {
  if (InfoMessageUICtrl* info = InfoMessageUICtrl::instance())
    info->Display(InfoMessageWindowType::Default, text, InfoMessageSpeeker::Nav04);
}

// Fills the battle's start parameter completely before the scene change. The own rod and
// accessories come from the save, the own dragons from the PvP state, and the opponent's side from
// the fetched record.
void UIAreana_VsMatching::OnClickDecide() {
  const PvP::PvPSystem::StateObject* state = State();
  const auto game = GameData::current();
  if (state == nullptr || state->opponent == nullptr || game == nullptr) return;
  const NetBattlePlayerData& opponent = *state->opponent;
  Battle::BattleCtrl::StartParam& start = Battle::BattleCtrl::startParam();
  const BreederData& breeder = *game->breederData;
  start._playerCharaID = AppPath::ShortFilename_PlayerCharaSPA(breeder.sex);
  start._playerRod = game->inventory->GetRod(game->pvpMemberData->rodIndex);
  // The save keeps a separate set of worn accessories for each sex, so the set must match the
  // character chosen above.
  start._playerAcces = AccessoryArray<3>(breeder.sex == Sex::Female ? breeder.girlEquipAcces : breeder.boyEquipAcces);
  // Every place is written, with null where the team is shorter or has a gap, so no dragon from an
  // earlier battle remains in the array. The enemy side below is filled the same way.
  for (size_t i = 0; i < start._playerDraonDataArray.size(); ++i)
    start._playerDraonDataArray[i] =
        i < state->myDragons.size() && state->myDragons[i] ? state->myDragons[i]->data : nullptr;
  const MasterData::Person* person = MasterData::Person::Select(opponent.person);
  // An unknown person leaves the character id unset instead of failing the start.
  start._enemyCharaID = person ? std::optional<std::string>(person->SPA()) : std::nullopt;
  start._enemyRod = opponent.rod;
  start._enemyAcces = AccessoryArray<3>(opponent.accessories);
  for (size_t i = 0; i < start._enemyDragonDataArray.size(); ++i)
    start._enemyDragonDataArray[i] =
        i < opponent.dragons.size() && opponent.dragons[i] ? opponent.dragons[i]->data : nullptr;
  start._autoBattle = false;
  start._sceneCaller = Battle::BattleSceneCaller::PvP;
  start._localPlayerSide = Battle::Side::Left;
  start._teamBattle = true;
  // Set for a quick match and cleared for a rank match.
  start._skipResult = !_rankMatch;
  SceneSystem::instance()->ChangeScene(SceneName::Battle);
}

void UIAreana_VsMatching::QuickResult(bool won) {
  const PvP::PvPSystem::StateObject* state = State();
  const auto game = GameData::current();
  Result::ResultCtrlStartParam& start = Result::ResultCtrlStartParam::instance();
  const auto first = state && !state->myDragons.empty() ? state->myDragons[0] : nullptr;
  // The dragon fields come from the first team place and are written only if it holds a dragon;
  // the PvP mark and the outcome are set in either case.
  if (first && first->data) {
    start._dragonRace = first->data->race;
    start._treasureNum = first->data->GetTreasureNum();
    start._pendant = first->data->recontractNum > 0;
    // False only if the first team dragon is the save's current dragon; without a save it counts
    // as a team member.
    start._pvpMemberDragon = game == nullptr || first->data != game->currentDragon;
  }
  start._fromPvP = true;
  start._won = won;
  SceneSystem::instance()->ChangeScene(SceneName::Result);
}

// The coroutine indexes the team without checking, so this test for no selection, a place beyond
// the record and an empty place is its precondition.
void UIAreana_VsMatching::OnClickDetail() {
  const int32_t slot = _team.selectedItem();
  if (slot < 0 || static_cast<size_t>(slot) >= _opponentDragons.size() ||
      _opponentDragons[static_cast<size_t>(slot)] == nullptr)
    return;
  StartCoroutine(CoClickDetail());
}

eng::Routine UIAreana_VsMatching::CoClickDetail() {
  UIDragonStatus* status = UIDragonStatus::instance();
  // The entry is held locally, so it stays usable across the waits even if the opponent team is
  // replaced meanwhile.
  const auto entry = _opponentDragons[static_cast<size_t>(_team.selectedItem())];
  // Tested before the team window is hidden; otherwise a missing status window would leave the
  // player with neither.
  if (status == nullptr) co_return;
  ShowWindow(_uiAnimators[1], false);
  status->Open(entry->data, std::nullopt, entry->battleResult);
  while (status->result() == UIDragonStatus::Result::None) co_await eng::NextFrame();
  ShowWindow(_uiAnimators[1], true);
  SetOpponentInfoMessage();
}

void UIAreana_VsMatching::OnClickRod() {
  const PvP::PvPSystem::StateObject* state = State();
  _team.SelectRod();
  // Without an opponent or a rod the text is empty, which replaces the message shown before.
  SetInfoMessage(state && state->opponent && state->opponent->rod ? state->opponent->rod->helpText() : std::string());
}

void UIAreana_VsMatching::OnClickClose() {
  StartCoroutine(CoClickClose());
}

// With no open match it leaves at once, to the team screen for a rank match or to the quick-match
// screen otherwise. With one open, leaving needs a Yes and counts as a loss, while a No changes
// nothing. The button starts this routine, and the cancelled requests await it.
eng::Routine UIAreana_VsMatching::CoClickClose() {
  const auto game = GameData::current();
  if (game == nullptr || game->pvpData->matchId == 0) {
    ChangeUI(_rankMatch ? AreanaCtrl::UILayer_VsDragonSelect : AreanaCtrl::UILayer_VsQuickMatch);
    co_return;
  }
  co_await DialogWindow::CoOpenYesNo(LTX::Areana_PvP_Matching_ConfirmCancel());
  if (DialogWindow::result() == DialogWindow::Result::Yes) QuickResult(false);
}

}  // namespace Areana
