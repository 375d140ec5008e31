#pragma once
// Medals held, their new marks, and the counters some medals are checked against.
#include <cstdint>
#include <map>
#include <set>

#include "savedata/MasterIds.h"
#include "savedata/SaveFormat.h"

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
};

void Serialize(SaveWriter& w, const MedalData& v);
void Deserialize(const SaveNode& n, MedalData& v);
