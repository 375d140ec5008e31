#pragma once
// The album: past dragons and the persons unlocked.
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "engine/sys/DateTime.h"
#include "savedata/DragonData.h"
#include "savedata/MasterIds.h"
#include "savedata/SaveFormat.h"

class AlbumData {
 public:
  class DragonInfo {
   public:
    int32_t uid = 0;
    std::shared_ptr<DragonData> data;
    eng::sys::DateTime date;
    bool favo = false;
  };

  std::vector<std::shared_ptr<DragonInfo>> dragonHistory;
  std::set<MasterEnum::Person> unlockPersonByID;
  std::set<MasterEnum::Person> newMarkPersonByID;
  bool newPerson = false;

  static constexpr int32_t MaxHistory = 40;

  void OnLoad();
  // At 40 entries the oldest that is not a favourite goes (the oldest of all when every one is).
  std::shared_ptr<DragonInfo> AddDragon(const std::shared_ptr<DragonData>& dragon);
  int32_t CalcFavoHistoryNum() const;
  void AddPerson(MasterEnum::Person id);
  bool IsOpen(MasterEnum::Person id) const { return unlockPersonByID.count(id) > 0; }
  bool IsNew(MasterEnum::Person id) const { return newMarkPersonByID.count(id) > 0; }
  // True when a mark was removed.
  bool UnsetNew(MasterEnum::Person id) { return newMarkPersonByID.erase(id) > 0; }
};

void Serialize(SaveWriter& w, const AlbumData& v);
void Deserialize(const SaveNode& n, AlbumData& v);
void Serialize(SaveWriter& w, const AlbumData::DragonInfo& v);
void Deserialize(const SaveNode& n, AlbumData::DragonInfo& v);
