#pragma once
// Championship progress per dragon-race category.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "savedata/MasterIds.h"
#include "savedata/SaveFormat.h"

class ChampionshipData {
 public:
  class Battle {
   public:
    MasterEnum::ChampionShip ID{};
    bool cleared = false;
    int32_t firstRwdItemIndex = 0;
  };

  class Category {
   public:
    bool opened = false;
    bool complete = false;
    std::vector<std::shared_ptr<Battle>> battleList;
    bool everCompleteStat = false;
  };

  std::map<MasterEnum::DragonRaceCategory, std::shared_ptr<Category>> _categoryByRaceCategory;
  bool newOpened = false;

  std::shared_ptr<Category> GetCategory(MasterEnum::DragonRaceCategory raceCategory);
};

void Serialize(SaveWriter& w, const ChampionshipData& v);
void Deserialize(const SaveNode& n, ChampionshipData& v);
void Serialize(SaveWriter& w, const ChampionshipData::Category& v);
void Deserialize(const SaveNode& n, ChampionshipData::Category& v);
void Serialize(SaveWriter& w, const ChampionshipData::Battle& v);
void Deserialize(const SaveNode& n, ChampionshipData::Battle& v);
