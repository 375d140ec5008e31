#pragma once
// The PvP team: the remembered team dragon of each race, the chosen order and the chosen rod.
#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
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
    std::shared_ptr<DragonData::BattleResult> battleResult = std::make_shared<DragonData::BattleResult>();

    // The current dragon itself with its PvP record; none without a current dragon.
    static std::shared_ptr<DragonInfo> CreateByCurrentDragon();

    // The team record's form: "date", "battleResult", "dragon".
    nlohmann::ordered_json ToDictionary() const;
    // From another player's team record: a missing scalar reads as 0 or the zero date; an entry that
    // is not a dictionary or holds no dragon throws Network::DataError.
    static std::shared_ptr<DragonInfo> FromDictionary(const nlohmann::ordered_json& dict);
    std::string ToString() const;
  };

  std::map<MasterEnum::DragonRace, std::shared_ptr<DragonInfo>> dragonByRace;
  std::vector<int32_t> teamDragonRaceList;
  int32_t rodIndex = 0;

  void OnLoad();
  // A named default dragon for every race without a fee that has none remembered.
  void SetDefaultDragonToEmptySlot();
  bool IsExists(MasterEnum::DragonRace race) const { return dragonByRace.count(race) > 0; }
  std::shared_ptr<DragonInfo> Get(MasterEnum::DragonRace race) const;
  // Replaces the race's remembered dragon; the battle record is copied, or starts empty.
  void Register(const std::shared_ptr<DragonData>& dragon,
                const std::shared_ptr<DragonData::BattleResult>& battleResult);
  // The team order as races, 0 standing for the current dragon.
  void UpdateTeamDragonList(const std::vector<std::shared_ptr<DragonInfo>>& entries);
};

void Serialize(SaveWriter& w, const PvPMember& v);
void Deserialize(const SaveNode& n, PvPMember& v);
void Serialize(SaveWriter& w, const PvPMember::DragonInfo& v);
void Deserialize(const SaveNode& n, PvPMember::DragonInfo& v);
