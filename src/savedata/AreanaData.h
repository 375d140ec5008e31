#pragma once
// Arena progress of the current contract: one entry per arena rank.
#include <cstdint>
#include <memory>
#include <vector>

#include "savedata/MasterIds.h"
#include "savedata/SaveFormat.h"

class AreanaData {
 public:
  class Battle {
   public:
    MasterEnum::Areana areanaID{};
    bool cleared = false;
    int32_t firstRwdItemIndex = 0;
  };

  class Rank {
   public:
    bool opened = false;
    bool complete = false;
    std::vector<std::shared_ptr<Battle>> battleList;
  };

  std::vector<std::shared_ptr<Rank>> ranks;
  bool newOpened = false;
};

void Serialize(SaveWriter& w, const AreanaData& v);
void Deserialize(const SaveNode& n, AreanaData& v);
void Serialize(SaveWriter& w, const AreanaData::Rank& v);
void Deserialize(const SaveNode& n, AreanaData::Rank& v);
void Serialize(SaveWriter& w, const AreanaData::Battle& v);
void Deserialize(const SaveNode& n, AreanaData::Battle& v);
