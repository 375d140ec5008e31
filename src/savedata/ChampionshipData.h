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

    int32_t GetClearedBattleNum() const;
  };

  std::map<MasterEnum::DragonRaceCategory, std::shared_ptr<Category>> _categoryByRaceCategory;
  bool newOpened = false;

  // Categories appear on first use.
  void Initialize() {}
  // A damaged save keeps no empty category or battle entries.
  void OnLoad();
  std::shared_ptr<Category> GetCategory(MasterEnum::DragonRaceCategory raceCategory);
  // The match's entry in its row's category, added when missing; a match without a row gets an entry
  // that belongs to no category.
  std::shared_ptr<Battle> GetOrAddBattle(MasterEnum::ChampionShip id);
  bool IsBattleCleared(MasterEnum::ChampionShip id) { return GetOrAddBattle(id)->cleared; }
  bool IsCategoryAllClear(MasterEnum::DragonRaceCategory raceCategory);
  bool IsOpenedCurrentDragonCategory();
  bool IsCompleteInAnyOneOfCategories() const;
  // A new contract closes every category; whether one was ever completed stays.
  void ResetOnNewContract();
  void ResetFirstRewardItemIndex();
};

void Serialize(SaveWriter& w, const ChampionshipData& v);
void Deserialize(const SaveNode& n, ChampionshipData& v);
void Serialize(SaveWriter& w, const ChampionshipData::Category& v);
void Deserialize(const SaveNode& n, ChampionshipData::Category& v);
void Serialize(SaveWriter& w, const ChampionshipData::Battle& v);
void Deserialize(const SaveNode& n, ChampionshipData::Battle& v);
