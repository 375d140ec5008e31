/*
 * Plays the growth drug offer over successive event-callback rows: check that a dragon is being
 * raised, pick the drug, ask, then apply it. _sequence holds the step and _drugType carries the
 * pick from the draw to the question and the lottery. CoUseDrug shows the drawn effects one after
 * another and reports through _notGrew whether there were any, which decides the script's last
 * jump.
 */
#include "story/EventContextGrowDragon.h"

#include <algorithm>
#include <utility>

#include "engine/core/Waits.h"
#include "foundation/LTX.h"
#include "foundation/Utility.h"
#include "foundation/VarietyParam.h"
#include "masterdata/Story.h"
#include "savedata/ADVData.h"
#include "savedata/DragonData.h"
#include "savedata/GameData.h"
#include "story/IEventStage.h"

eng::Routine EventContextGrowDragon::StoryCmd_EventCallback(const MasterData::Story& row,
                                                            StorySystem::EventCallbackContext& callback) {
  switch (_sequence) {
    case 0: {
      const auto game = GameData::current();
      // A missing game or adventure record counts the same as no raising in progress, and the
      // script jumps past the offer.
      if (!(game && game->advData && game->advData->goingOn)) callback.jumpSeqNum = row.numParam();
      _sequence = 1;
      break;
    }
    case 1:
      // Seeded before the rate check, so replaying the same happening offers the same drug.
      SetRandomSeed();
      _drugType = Utility::RandomRateCheck(VarietyParam::instance().GrowEventHighDrugRate) ? DrugType::Special
                                                                                           : DrugType::Normal;
      if (_drugType == DrugType::Special) callback.jumpSeqNum = row.numParam();
      _sequence = 2;
      break;
    case 2: {
      bool yes = false;
      co_await IEventStage::slot().current()->CoOpenYesNo(
          _drugType == DrugType::Special ? LTX::Event_GrowthDragon_Drug2() : LTX::Event_GrowthDragon_Drug1(), yes);
      if (yes) callback.jumpSeqNum = row.numParam();
      _sequence = 3;
      break;
    }
    case 3:
      co_await CoUseDrug();
      if (!_notGrew) callback.jumpSeqNum = row.numParam();
      // Consumed even when the drug had no effect, since it has been taken either way.
      if (_happenEvent) _happenEvent->consume = true;
      break;
    default: break;
  }
  // Every step waits at least one frame before handing control back to the script.
  co_await eng::NextFrame();
}

eng::Routine EventContextGrowDragon::CoUseDrug() {
  IEventStage& screen = *IEventStage::slot().current();
  const GrowDrugLottery drawn = GrowDrugLottery::Draw(_drugType);
  // Starts out as "nothing happened"; each kind of effect that is shown clears it.
  _notGrew = true;
  // Compares with zero, not for being positive, so a drawn change of -3 is shown just as +3 is.
  if (std::any_of(drawn.changes.begin(), drawn.changes.end(), [](int32_t v) { return v != 0; })) {
    SetInfoMessage(LTX::Event_GrowthDragon_StatusUP());
    co_await screen.CoStatusGrowUP(drawn.changes);
    _notGrew = false;
  }
  if (!drawn.abilities.empty()) {
    SetInfoMessage(LTX::Event_GrowthDragon_AbilityLvUP());
    co_await screen.CoAbilityLevelUP(drawn.abilities);
    _notGrew = false;
  }
  if (!drawn.specials.empty()) {
    SetInfoMessage(LTX::Event_GrowthDragon_SpecialLvUP());
    co_await screen.CoSpecialLevelUP(drawn.specials);
    _notGrew = false;
  }
  if (drawn.addTurns >= 1) {
    co_await screen.CoPlayTurnAddEffect();
    SetInfoMessage(LTX::Event_GrowthDragon_TurnAdd());
    co_await screen.CoTurnAddAnimation(drawn.addTurns);
    // The turns are added once the animation has finished; without a current dragon only the
    // display runs.
    if (const auto game = GameData::current(); game && game->currentDragon)
      game->currentDragon->AddMaxTurn(drawn.addTurns);
    _notGrew = false;
  }
}

void EventContextGrowDragon::SetInfoMessage(std::string text) {
  IEventStage::slot().current()->SetInfoMessage(std::move(text));
}
