#pragma once
// Medals held, their new marks, and the counters some medals are checked against.
#include <cstdint>
#include <functional>
#include <map>
#include <set>

#include "engine/core/Routine.h"
#include "savedata/MasterIds.h"
#include "savedata/SaveFormat.h"

namespace MasterData {
class Medal;
}

class MedalData {
 public:
  std::map<MasterEnum::Medal, bool> statusByID;
  std::set<MasterEnum::Medal> newMarkByID;
  bool gotNewMedal = false;
  std::map<MasterEnum::ADVLocation, int32_t> advRareDestAppearNumByLocID;
  std::map<MasterEnum::Person, int32_t> memoryBattleNumByPersonID;

  bool GetStatus(MasterEnum::Medal id) const;
  bool GetNewMark(MasterEnum::Medal id) const { return newMarkByID.count(id) > 0; }
  bool UnsetNewMark(MasterEnum::Medal id) { return newMarkByID.erase(id) > 0; }
  // Holds the medal, marked new; false when it was held already.
  bool TrySetStatus(MasterEnum::Medal id);
  int32_t HaveCount() const;
  void AddRareDestAppearNum(MasterEnum::ADVLocation id) { ++advRareDestAppearNumByLocID[id]; }
  int32_t GetAllRareDestAppearNum() const;
  void AddMemoryBattleWonNum(MasterEnum::Person id) { ++memoryBattleNumByPersonID[id]; }
  int32_t GetMemoryBattleWonNum(MasterEnum::Person id) const;

  // Grants the medal when it is not held and the condition holds: the medal-got window opens without
  // waiting and the event-open check for a medal gain starts on its own.
  void CheckAchieve(MasterEnum::Medal id, const std::function<bool()>& condition);
  // Grants the medal when it is not held and the condition holds, waits for the medal-got window to
  // close, then for the event-open check for a medal gain. A medal without a row is never granted.
  // Nothing is saved.
  eng::Routine CoCheckAchieve(MasterEnum::Medal id, std::function<bool()> condition);
  eng::Routine CoCheckAchieve(MasterEnum::Medal id, std::function<bool(const MasterData::Medal&)> condition);
  // The rod-collection medals: 15 rods, then every medal rod.
  eng::Routine CoCheckAchieveRod();
  // The person's memory-battle medal, once the memory battles won against the person reach its threshold.
  eng::Routine CoCheckMemoryBattle(MasterEnum::Person person);
};

void Serialize(SaveWriter& w, const MedalData& v);
void Deserialize(const SaveNode& n, MedalData& v);
