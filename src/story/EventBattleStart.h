#pragma once
// The set-up shared by the memory and the daily battle: the after-battle episode, the seeded draw of
// the opponent from the event's group for a daily rank (-1: a memory battle) and the battle's start
// record, with the player's dragons given.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "savedata/PvPMember.h"

namespace MasterData {
class Event;
class EventBattle;
class Story;
}  // namespace MasterData
class DragonData;
class EventContext;

namespace EventBattleStart {
// The name of the event's person in the current language.
std::string PersonName(const MasterData::Event* mstEvent);
// After a won battle's episodes: one more memory-battle win of the event's person, and its medal.
eng::Routine CoCountMemoryBattleWin(const MasterData::Event& mstEvent);
// The dragon picker until a dragon is chosen or the player confirms giving up (chosen none then).
eng::Routine CoChooseDragon(std::shared_ptr<PvPMember::DragonInfo>& chosen);
// The drawn row; none (logged) when the event has no group for the rank, and then nothing is set up.
const MasterData::EventBattle* Setup(const EventContext& context, const MasterData::Story& row, int32_t dailyRank,
                                     const std::vector<std::shared_ptr<DragonData>>& playerDragons);
}  // namespace EventBattleStart
