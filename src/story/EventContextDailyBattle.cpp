/*
 * Drives the daily battle as a state machine that advances on event-callback rows, choosing the
 * free, paid or closed path from the number of wins in today's record. The record is shared with
 * the saved event data, so a win counted here is what the next visit reads. Money, dragon choice
 * and opponent set-up come before the scene change; AfterBattle and GiveReward then run on the
 * same context, which therefore keeps the dragon's rank and the result in members.
 */
#include "story/EventContextDailyBattle.h"

#include <string>

#include "arena/ResultStartParam.h"
#include "engine/core/Log.h"
#include "engine/sys/Format.h"
#include "foundation/LTX.h"
#include "foundation/Utility.h"
#include "foundation/VarietyParam.h"
#include "masterdata/Event.h"
#include "masterdata/EventBattle.h"
#include "masterdata/Story.h"
#include "savedata/GameClock.h"
#include "savedata/GameData.h"
#include "story/EventBattleStart.h"
#include "story/EventUtility.h"
#include "story/IEventStage.h"

namespace {

// Returns the event's daily record, creating it on the first visit. An existing record goes
// through its daily reset check before it is returned, so the caller must read battleCount after
// this call and not from a record fetched elsewhere. The result is null when no game or event data
// is loaded.
std::shared_ptr<EventData::DailyBattleEvent> DailyRecord(MasterEnum::Event id) {
  const auto game = GameData::current();
  if (!game || !game->eventData) return nullptr;
  auto daily = game->eventData->GetDailyBattleEvent(id);
  if (daily) {
    daily->CheckDayilyReset();
    return daily;
  }
  daily = std::make_shared<EventData::DailyBattleEvent>();
  daily->id = id;
  // A new record is stamped with the current time, so its first reset is judged from now.
  daily->lastResetDate(GameClock::Now());
  // The list and the caller share one object, so a later increment of battleCount needs no
  // write-back.
  game->eventData->dailyBattleEventList.push_back(daily);
  return daily;
}

}  // namespace

// Fills the row's text with the retry fee and the battles left today. With a limit of 3 and one
// win counted, the second value is 3 - 1 = 2.
std::string EventContextDailyBattle::OnStoryCmd_MsgMakeRuntime(const MasterData::Story& row) {
  const VarietyParam& vp = VarietyParam::instance();
  return eng::sys::Format(row.message().current, Utility::MakeMoneyText(vp.DailyBattleRetryFee),
                          vp.DailyBattleCountLimit - _nowBattleCount);
}

eng::Routine EventContextDailyBattle::StoryCmd_EventCallback(const MasterData::Story& row,
                                                             StorySystem::EventCallbackContext& callback) {
  const VarietyParam& vp = VarietyParam::instance();
  IEventStage& screen = *IEventStage::slot().current();
  const auto game = GameData::current();
  switch (_sequence) {
    case Sequence::Initial:
      _dailyBattleEvent = DailyRecord(_mstEvent ? _mstEvent->id() : MasterEnum::Event::None);
      // A copy taken once per context: the branch below and the run-time messages use it, while
      // wins are added to the record itself.
      _nowBattleCount = _dailyBattleEvent ? _dailyBattleEvent->battleCount : 0;
      // With a limit of 3, a count of 0 goes to the free question, 1 or 2 to the money check, and
      // 3 to the day-limit branch.
      if (_nowBattleCount == 0) {
        _battleCountType = BattleCountType::Initial;
        _sequence = Sequence::AskToBattle;
      } else if (_nowBattleCount < vp.DailyBattleCountLimit) {
        _battleCountType = BattleCountType::TwoOrMore;
        callback.jumpSeqNum = row.numParam();
        _sequence = Sequence::CheckMoneyEnough;
      } else {
        _battleCountType = BattleCountType::DayLimit;
        callback.jumpSeqNum = row.numParam2();
        _sequence = Sequence::End;
      }
      break;
    case Sequence::CheckMoneyEnough:
      // Too little money sets no jump, so the script runs on into the rows that follow, and End
      // makes any later callback do nothing.
      if (game && game->IsMoneyEnought(vp.DailyBattleRetryFee)) {
        callback.jumpSeqNum = row.numParam();
        _sequence = Sequence::AskToBattleWithFee;
      } else {
        _sequence = Sequence::End;
      }
      break;
    // Both questions share this step; only the text and the purchase sound differ. No money is
    // taken yet, because the player can still give up in the dragon picker.
    case Sequence::AskToBattle:
    case Sequence::AskToBattleWithFee: {
      const bool withFee = _sequence == Sequence::AskToBattleWithFee;
      const std::string message =
          withFee
              ? eng::sys::Format(LTX::Event_Battle_ConfirmPayMoney(), Utility::MakeMoneyText(vp.DailyBattleRetryFee),
                                 EventBattleStart::PersonName(_mstEvent))
              : eng::sys::Format(LTX::Event_Battle_Confirm(), EventBattleStart::PersonName(_mstEvent));
      bool yes = false;
      co_await screen.CoOpenYesNo(message, yes);
      if (yes) {
        callback.jumpSeqNum = row.numParam();
        if (withFee) screen.PlaySE(MasterEnum::SoundEffect::BuyItem);
        _sequence = Sequence::SelectDragon;
      } else {
        callback.jumpSeqNum = row.numParam2();
        _sequence = Sequence::End;
      }
      break;
    }
    case Sequence::SelectDragon: {
      std::shared_ptr<PvPMember::DragonInfo> chosen;
      co_await EventBattleStart::CoChooseDragon(chosen);
      // _sequence is left at SelectDragon, so another callback row would offer the picker again,
      // and no fee has been taken.
      if (!chosen || !chosen->data) {
        callback.jumpSeqNum = row.numParam2();
        break;
      }
      // Kept in a member because the daily points are looked up by this rank after the battle,
      // when the local choice is gone.
      _selectedDragonRank = chosen->data->rank;
      const MasterData::EventBattle* drawn = EventBattleStart::Setup(*this, row, _selectedDragonRank, {chosen->data});
      // Without an opponent there is neither a fee nor a scene change, and the state does not
      // advance.
      if (drawn == nullptr) break;
      // The fee is paid only once the battle is sure to start.
      if (_battleCountType == BattleCountType::TwoOrMore && game) game->ConsumeMoney(vp.DailyBattleRetryFee);
      eng::Log::Info("EventBattle Choose: " + std::to_string(static_cast<int32_t>(drawn->id())));
      _allowedTermination = false;
      callback.changeSceneName = SceneName::Battle;
      _sequence = Sequence::AfterBattle;
      break;
    }
    case Sequence::AfterBattle:
      if (Result::ResultCtrlStartParam::isLastResultWon()) {
        // Only a win raises the count, so a lost battle does not use up one of the day's battles.
        if (_dailyBattleEvent) ++_dailyBattleEvent->battleCount;
        callback.jumpSeqNum = row.numParam();
        _wonBattle = true;
      }
      _sequence = Sequence::GiveReward;
      break;
    case Sequence::GiveReward:
      if (_wonBattle) {
        const int32_t dp = Utility::SafeGetArrayElem(vp.DailyBattleWinDP, _selectedDragonRank);
        screen.PlaySE(MasterEnum::SoundEffect::JingleGetItemDialog);
        co_await screen.CoOpenYes(eng::sys::Format(LTX::Event_Battle_GetDailyPoint(), dp));
        if (game) game->AddDP(dp);
        // The happening is not consumed here, so it gets a new seed; with the old one the next
        // battle would draw the same opponent for the same rank.
        if (_happenEvent) _happenEvent->ResetRandomSeed();
        co_await EventUtility::CoCheckEventOpen(EventUtility::OpenTimming::MemorialBattle,
                                                _mstEvent ? _mstEvent->id() : MasterEnum::Event::None);
      }
      // Reached after a loss as well, so the context can end whichever way the battle went.
      _allowedTermination = true;
      _sequence = Sequence::End;
      break;
    case Sequence::End: break;
  }
}

eng::Routine EventContextDailyBattle::CoOnStoryCmdAllFinished() {
  if (_wonBattle && _mstEvent != nullptr) co_await EventBattleStart::CoCountMemoryBattleWin(*_mstEvent);
}
