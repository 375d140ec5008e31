/*
 * Runs the lottery visit as a small state machine that moves on with each callback of the story.
 * The first callback picks the part of the story to play, the next one asks for the fee or goes
 * straight to the scene, and after a scene change further callbacks do nothing. The answers go
 * back through the callback as a jump number or a scene name.
 */
#include "story/EventContextTreasureLot.h"

#include "engine/sys/Format.h"
#include "foundation/LTX.h"
#include "foundation/MasterEnum/SystemFlag.h"
#include "foundation/Utility.h"
#include "foundation/VarietyParam.h"
#include "masterdata/Story.h"
#include "savedata/GameData.h"
#include "savedata/SystemFlagData.h"
#include "story/IEventStage.h"

eng::Routine EventContextTreasureLot::StoryCmd_EventCallback(const MasterData::Story& row,
                                                             StorySystem::EventCallbackContext& callback) {
  const bool playedBefore = SystemFlagData::Get(static_cast<int32_t>(MasterEnum::SystemFlag::SystemFlag_TreasureLot));
  switch (_sequence) {
    case Sequence::Initial:
      if (playedBefore) callback.jumpSeqNum = row.numParam();
      _sequence = Sequence::Main;
      break;
    case Sequence::Main: {
      if (!playedBefore) {
        callback.changeSceneName = SceneName::TreasureLot;
        _sequence = Sequence::End;
        break;
      }
      // Widened to 64 bits before the multiplication, so the product cannot overflow 32 bits; a
      // fee of 300 asks for 3000. The money is only compared here, not taken.
      const int64_t fee = int64_t{VarietyParam::instance().TreasureLotFee} * 10;
      const auto game = GameData::current();
      if (!game || game->GetMoney() < fee) {
        callback.jumpSeqNum = row.numParam();
        break;
      }
      bool yes = false;
      co_await IEventStage::slot().current()->CoOpenYesNo(
          eng::sys::Format(LTX::Event_TreasureLot_Confirm(), Utility::MakeMoneyText(fee)), yes);
      if (yes) {
        callback.changeSceneName = SceneName::TreasureLot;
        _sequence = Sequence::End;
      } else {
        // The sequence stays at Main after a no, so a later callback asks again.
        callback.jumpSeqNum = row.numParam2();
      }
      break;
    }
    case Sequence::End: break;
  }
}
