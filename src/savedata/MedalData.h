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
};

void Serialize(SaveWriter& w, const MedalData& v);
void Deserialize(const SaveNode& n, MedalData& v);
