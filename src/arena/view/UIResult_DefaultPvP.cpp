// The first result screen's rank-match report: the outcome saved before it is sent, the answer
// taken in and shown on the star panel, the rank rewards and the battle-point notice; a match the
// server no longer knows is settled by reading the server's state. Every failure offers only a retry.
#include <memory>

#include "app/AudioManager.h"
#include "app/FooterUICtrl.h"
#include "app/ItemGetDialog.h"
#include "arena/view/ResultCtrl.h"
#include "arena/view/UIResult_Default.h"
#include "engine/core/Waits.h"
#include "engine/sys/Format.h"
#include "foundation/LTX.h"
#include "masterdata/Item.h"
#include "masterdata/PvPRankReward.h"
#include "pvp/APIFinishMatch.h"
#include "pvp/APIGetData.h"
#include "pvp/PvPRank.h"
#include "pvp/RankMatchReport.h"
#include "savedata/GameData.h"
#include "savedata/Inventory.h"
#include "savedata/PvPData.h"
#include "ui/DialogWindow.h"

namespace Result {

namespace {

using PvP::RankMatchReport;

// Both strings are taken by value, so they live in the coroutine's own frame while the dialog is
// open, whatever the caller does with its copies.
eng::Routine CoRetryDialog(std::string format, std::string error) {
  co_await DialogWindow::CoOpenYes(eng::sys::Format(format, error), LTX::Areana_PvP_Matching_APIRetry());
}

}  // namespace

// Moves the request into _api, starts it and polls it once a frame until it stops running. Moving
// the unique_ptr does not move the object, so the raw pointer a caller took beforehand stays good
// until _api is reset or replaced.
eng::Routine UIResult_Default::CoRun(std::unique_ptr<PvP::APIBase> api) {
  _api = std::move(api);
  _api->Start();
  while (_api->isRunning()) co_await eng::NextFrame();
}

// Sends the result until the server answers, then plays the star panel, the rank rewards and the
// battle-point notice one after another. Without game data or PvP data it ends at once and sends
// nothing.
eng::Routine UIResult_Default::CoUpdatePvP() {
  const auto game = GameData::current();
  if (game == nullptr || game->pvpData == nullptr) co_return;
  PvPData& pvp = *game->pvpData;
  const bool won = ResultCtrl::startParam()._won;
  pvp.lastMatchResult = won;
  GameData::Save();
  PvP::APIFinishMatch* finish = nullptr;
  while (true) {
    // Each try builds a new request, because the failed one is destroyed before the retry dialog
    // opens.
    auto request = std::make_unique<PvP::APIFinishMatch>(won ? PvP::PvPSystem::MatchResult::Win
                                                             : PvP::PvPSystem::MatchResult::Lose);
    finish = request.get();
    co_await CoRun(std::move(request));
    if (finish->isSucceeded()) break;
    // Sending again cannot settle this answer, so the loop is left: the local match id is cleared
    // and CoUpdatePvP_ApiGetData does the rest, rewards and notice included.
    if (finish->responseCode() == Network::ResponseCode::RESP_ERR_FINISHMATCH_MATCH_ID_IS_ZERO) {
      _api.reset();
      pvp.matchId = 0;
      co_await CoUpdatePvP_ApiGetData();
      co_return;
    }
    // The text is copied out first, since finish points into _api and dangles after the reset.
    const std::string error = finish->errorRepresentation();
    _api.reset();
    co_await CoRetryDialog(LTX::BattleResult_PvPFinish_Failed(), error);
  }
  // The reply is held by value because it is read until the last line, long after the request is
  // gone.
  const PvP::APIFinishMatch::Response reply = finish->GetResponse();
  _api.reset();
  // This writes the new rank and stars into pvp, so from here the old values must come from change
  // and the new ones from pvp.
  const RankMatchReport::Change change = RankMatchReport::ApplyFinish(pvp, reply);
  co_await eng::WaitForSeconds(0.5f);
  _starPanel.SetRankIcon(change.oldRank);
  switch (RankMatchReport::PanelOf(reply, change)) {
    case RankMatchReport::StarPanel::RankUp:
      co_await _starPanel.CoOpenRankUp(pvp.rank, change.oldMaxStar, change.newMaxStar);
      break;
    case RankMatchReport::StarPanel::Get:
      // The last argument is false when the old rank was GC and true for any other rank.
      co_await _starPanel.CoOpenGet(change.oldStar, pvp.star, reply.starGet, change.oldMaxStar, reply.conWin,
                                    change.oldRank != static_cast<int32_t>(PvPRank::GC));
      break;
    case RankMatchReport::StarPanel::RankDown:
      co_await _starPanel.CoOpenRankDown(pvp.rank, change.oldMaxStar, change.newMaxStar);
      break;
    case RankMatchReport::StarPanel::Lose:
      // The sign is turned for the panel: a starGet of -1 is passed as 1. The last argument is
      // false when the old rank was D.
      co_await _starPanel.CoOpenLose(change.oldStar, pvp.star, -reply.starGet, change.oldMaxStar,
                                     change.oldRank != static_cast<int32_t>(PvPRank::D));
      break;
  }
  // Cleared right before the wait, so a back key pressed during the opening animation does not
  // close the panel.
  _backKeyPressed = false;
  co_await _starPanel.CoWaitButtonPush([this] { return _backKeyPressed; });
  _starPanel.SetActive(false);
  co_await CoUpdatePvP_GetRankupReward(pvp.star, change.newMaxStar);
  co_await eng::WaitForSeconds(0.5f);
  co_await CoUpdatePvP_GetBp(reply.bpGet);
}

// Settles the match from the server's own state when the finish report cannot be used. It has no
// finish reply to show, so it skips the star panel and goes straight to the rewards and the
// notice.
eng::Routine UIResult_Default::CoUpdatePvP_ApiGetData() {
  const auto game = GameData::current();
  if (game == nullptr || game->pvpData == nullptr) co_return;
  PvP::APIGetData* read = nullptr;
  while (true) {
    auto request = std::make_unique<PvP::APIGetData>();
    read = request.get();
    co_await CoRun(std::move(request));
    if (read->isSucceeded()) break;
    const std::string error = read->errorRepresentation();
    _api.reset();
    co_await CoRetryDialog(LTX::BattleResult_PvPGetMatchId_Failed(), error);
  }
  // Everything needed from the request, the star maximum below included, is read before _api is
  // reset, because read dangles afterwards.
  const RankMatchReport::ServerState state{read->rank(), read->star(), read->conWin(), read->totalBp(),
                                           read->matchId()};
  const int32_t maxStar = read->GetRankupStar(state.rank);
  _api.reset();
  // The returned gain stands in for the bpGet of a finish reply, which this path does not have.
  const int64_t gained = RankMatchReport::ApplyServerState(*game->pvpData, state);
  co_await CoUpdatePvP_GetRankupReward(state.star, maxStar);
  co_await eng::WaitForSeconds(0.5f);
  co_await CoUpdatePvP_GetBp(gained);
}

eng::Routine UIResult_Default::CoUpdatePvP_GetRankupReward(int32_t star, int32_t maxStar) {
  const auto game = GameData::current();
  if (game == nullptr || game->pvpData == nullptr) co_return;
  // Each reward is awaited before the next starts, so several dialogs appear in turn; an empty
  // list shows nothing.
  for (const RankMatchReport::Reward& reward : RankMatchReport::TakeRankRewards(*game->pvpData, star, maxStar))
    co_await CoGetReward(reward.rank, reward.message);
}

// Gives one rank's reward, either an item or gold. A rank without a row gives nothing and opens no
// dialog.
eng::Routine UIResult_Default::CoGetReward(int32_t rank, std::string message) {
  const MasterData::PvPRankReward* row =
      MasterData::PvPRankReward::Select(static_cast<MasterEnum::PvPRankReward>(rank));
  const auto game = GameData::current();
  if (row == nullptr || game == nullptr) co_return;
  // An item row returns inside this branch, so gold in the same row is not paid out.
  if (row->item() != MasterEnum::Item::None) {
    const MasterData::Item* item = MasterData::Item::Select(row->item());
    if (item == nullptr) co_return;
    co_await ItemGetDialog::CoOpen(item, row->itemNum(), message);
    game->inventory->AddItem(row->item(), row->itemNum());
    co_return;
  }
  // Gold is added and the footer refreshed before the dialog opens, while an item is added after
  // its dialog has closed.
  game->AddMoney(row->gold(), true);
  if (FooterUICtrl* footer = FooterUICtrl::instance()) footer->UpdateMoneyDisplay(true);
  co_await ItemGetDialog::CoOpen(row->gold(), message);
}

// Plays the jingle and shows the number; it changes no saved data itself.
eng::Routine UIResult_Default::CoUpdatePvP_GetBp(int64_t bpGet) {
  if (AudioManager* audio = AudioManager::instance()) audio->PlaySE(MasterEnum::SoundEffect::JingleGetItemDialog);
  co_await DialogWindow::CoOpenYes(eng::sys::Format(LTX::BattleResult_EarnBattlePoint(), bpGet), LTX::Common_OK());
}

}  // namespace Result
