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

  void OnLoad();
};

void Serialize(SaveWriter& w, const AlbumData& v);
void Deserialize(const SaveNode& n, AlbumData& v);
void Serialize(SaveWriter& w, const AlbumData::DragonInfo& v);
void Deserialize(const SaveNode& n, AlbumData::DragonInfo& v);
