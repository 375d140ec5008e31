/*
 * Covers the steps round an event's battle: the player's choice of a dragon, the battle's set-up
 * and the count of a won memory battle. Setup finds the group for the event and rank, draws one of
 * its rows by rate and fills BattleCtrl's shared start parameters from it. When no row can be had
 * it returns null before touching those parameters, so a caller must check the result before
 * starting the battle.
 */
#include "story/EventBattleStart.h"

#include <string>

#include "arena/EventMatchMasterWrapper.h"
#include "battle/BattleCtrl.h"
#include "engine/core/Log.h"
#include "foundation/LTX.h"
#include "foundation/Utility.h"
#include "masterdata/Enemy.h"
#include "masterdata/Event.h"
#include "masterdata/EventBattle.h"
#include "masterdata/Person.h"
#include "savedata/DragonData.h"
#include "savedata/GameData.h"
#include "savedata/Inventory.h"
#include "savedata/MedalData.h"
#include "story/EventContext.h"
#include "story/EventUtility.h"
#include "story/IEventStage.h"

std::string EventBattleStart::PersonName(const MasterData::Event* mstEvent) {
  const MasterData::Person* person = mstEvent ? MasterData::Person::Select(mstEvent->person()) : nullptr;
  return person ? person->name().current : std::string();
}

eng::Routine EventBattleStart::CoCountMemoryBattleWin(const MasterData::Event& mstEvent) {
  const auto game = GameData::current();
  // Without a current game or its medal data the routine ends with nothing counted.
  if (!game || !game->medalData) co_return;
  game->medalData->AddMemoryBattleWonNum(mstEvent.person());
  co_await game->medalData->CoCheckMemoryBattle(mstEvent.person());
}

eng::Routine EventBattleStart::CoChooseDragon(std::shared_ptr<PvPMember::DragonInfo>& chosen) {
  IEventStage& screen = *IEventStage::slot().current();
  // Repeats until a dragon is chosen or the player confirms giving up; a no opens the choice
  // again. After giving up `chosen` is empty, which is how the caller tells the two apart. It is
  // held by reference across the suspensions, so it has to outlive the routine.
  while (true) {
    co_await screen.CoChooseDragon(chosen);
    if (chosen) co_return;
    bool giveUp = false;
    co_await screen.CoOpenYesNo(LTX::Event_Battle_CancelConfirm(), giveUp);
    if (giveUp) co_return;
  }
}

const MasterData::EventBattle* EventBattleStart::Setup(const EventContext& context, const MasterData::Story& row,
                                                       int32_t dailyRank,
                                                       const std::vector<std::shared_ptr<DragonData>>& playerDragons) {
  // This and the seeding take effect even when Setup then returns null.
  EventUtility::SetAfterBattleEpisodeNumber(row);
  context.SetRandomSeed();
  const MasterEnum::Event event = context.mstEvent() ? context.mstEvent()->id() : MasterEnum::Event::None;
  const MasterData::EventBattle::Group* group = MasterData::EventBattle::Select(event, dailyRank);
  if (group == nullptr) {
    eng::Log::Error("No event battle of event " + std::to_string(static_cast<int32_t>(event)) + " for rank " +
                    std::to_string(dailyRank));
    return nullptr;
  }
  const int32_t drawn = Utility::LotteryByRateArray(group->rateArray, group->totalRate);
  const auto& rows = MasterData::EventBattle::recoards();
  // The draw counts from the group's first row: start index 40 and draw 2 give row 42. The sum is
  // made in 64 bits so that it cannot overflow.
  const int64_t index = int64_t{group->startIndex} + drawn;
  // A negative draw is tested on its own, because added to the start index it could still hit a
  // row of the table, but one before the group.
  if (drawn < 0 || index >= static_cast<int64_t>(rows.size())) {
    eng::Log::Error("Event battle draw out of its group: " + std::to_string(drawn));
    return nullptr;
  }
  const MasterData::EventBattle& battle = rows[static_cast<size_t>(index)];

  Battle::BattleCtrl::StartParam& start = Battle::BattleCtrl::startParam();
  start.SetPlayerByGameData();
  // Runs after SetPlayerByGameData, so the caller's dragons replace any set there. Slots beyond
  // the list become null, and dragons beyond the slots are left out.
  for (size_t i = 0; i < start._playerDraonDataArray.size(); ++i) {
    start._playerDraonDataArray[i] = i < playerDragons.size() ? playerDragons[i] : nullptr;
  }
  start._enemyCharaID = battle.chara();
  start._enemyRod = Inventory::Rod::Create(battle.rod());
  const std::vector<MasterEnum::Enemy> rounds = battle.rounds();
  // Each enemy slot is written too, with null where the row has no such round or the enemy is not
  // found, so nothing stays from an earlier battle.
  for (size_t i = 0; i < start._enemyDragonDataArray.size(); ++i) {
    const MasterData::Enemy* enemy = i < rounds.size() ? MasterData::Enemy::Select(rounds[i]) : nullptr;
    start._enemyDragonDataArray[i] = enemy ? DragonData::CreateFromEnemy(*enemy) : nullptr;
  }
  start._sceneCaller = Battle::BattleSceneCaller::Event;
  start._mstWrapper = std::make_shared<Result::EventMatchMasterWrapper>(battle);
  return &battle;
}
