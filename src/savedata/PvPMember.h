#pragma once
// The PvP team: the remembered team dragon of each race, the chosen order and the chosen rod.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/sys/DateTime.h"
#include "savedata/DragonData.h"
#include "savedata/MasterIds.h"
#include "savedata/SaveFormat.h"

class PvPMember {
 public:
  class DragonInfo {
   public:
    std::shared_ptr<DragonData> data;
    eng::sys::DateTime date;
    std::shared_ptr<DragonData::BattleResult> battleResult;
  };

  std::map<MasterEnum::DragonRace, std::shared_ptr<DragonInfo>> dragonByRace;
  std::vector<int32_t> teamDragonRaceList;
  int32_t rodIndex = 0;

  void OnLoad();
};

void Serialize(SaveWriter& w, const PvPMember& v);
void Deserialize(const SaveNode& n, PvPMember& v);
void Serialize(SaveWriter& w, const PvPMember::DragonInfo& v);
void Deserialize(const SaveNode& n, PvPMember::DragonInfo& v);
