/*
 * Runs a memory battle one step per event-callback row, with _sequence keeping the place from one
 * callback to the next and across the battle scene. A step steers the script by setting a jump
 * target taken from the row, or leaves it unset so that the script runs on. The steps up to the
 * scene change ask and prepare; the later ones read the battle's result and pay out a win.
 */
#include "story/EventContextBattle.h"

#include <memory>
#include <vector>

#include "arena/ResultStartParam.h"
#include "battle/BattleCtrl.h"
#include "engine/sys/Format.h"
#include "foundation/LTX.h"
#include "masterdata/Event.h"
#include "masterdata/Story.h"
#include "savedata/GameData.h"
#include "story/EventBattleStart.h"
#include "story/EventUtility.h"
#include "story/IEventStage.h"

eng::Routine EventContextBattle::StoryCmd_EventCallback(const MasterData::Story& row,
                                                        StorySystem::EventCallbackContext& callback) {
  IEventStage& screen = *IEventStage::slot().current();
  switch (_sequence) {
    case 0: {
      bool yes = false;
      co_await screen.CoOpenYesNo(
          eng::sys::Format(LTX::Event_Battle_Confirm(), EventBattleStart::PersonName(_mstEvent)), yes);
      if (yes) callback.jumpSeqNum = row.numParam();
      _sequence = 1;
      break;
    }
    // Uses up one callback row without acting, so the script needs an extra row between the
    // question and the dragon picker.
    case 1: _sequence = 2; break;
    case 2: {
      std::shared_ptr<PvPMember::DragonInfo> chosen;
      co_await EventBattleStart::CoChooseDragon(chosen);
      // _sequence stays at 2 here, so a further callback row opens the picker again.
      if (!chosen) {
        callback.jumpSeqNum = row.numParam2();
        break;
      }
      if (EventBattleStart::Setup(*this, row, -1, {chosen->data}) == nullptr) break;
      _allowedTermination = false;
      callback.changeSceneName = SceneName::Battle;
      _sequence = 3;
      break;
    }
    case 3:
      if (Result::ResultCtrlStartParam::isLastResultWon()) {
        callback.jumpSeqNum = row.numParam();
        _wonBattle = true;
      }
      _sequence = 4;
      break;
    case 4:
      // Seeded directly before the reward draw, so that random use during the battle cannot change
      // what is drawn.
      SetRandomSeed();
      if (_wonBattle) {
        if (_mstEvent) co_await screen.CoGetEventRewardItem(*_mstEvent, 0);
        if (_happenEvent) _happenEvent->consume = true;
        co_await EventUtility::CoCheckEventOpen(EventUtility::OpenTimming::MemorialBattle,
                                                _mstEvent ? _mstEvent->id() : MasterEnum::Event::None);
      }
      _allowedTermination = true;
      _sequence = 5;
      break;
    default: break;
  }
}

eng::Routine EventContextBattle::CoOnStoryCmdAllFinished() {
  if (_wonBattle && _mstEvent != nullptr) co_await EventBattleStart::CoCountMemoryBattleWin(*_mstEvent);
}
