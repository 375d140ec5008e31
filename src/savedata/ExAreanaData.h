#pragma once
// Ex-arena progress: one entry per rank.
#include <cstdint>
#include <memory>
#include <vector>

#include "savedata/MasterIds.h"
#include "savedata/SaveFormat.h"

class ExAreanaData {
 public:
  class Battle {
   public:
    MasterEnum::ExAreana areanaID{};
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

void Serialize(SaveWriter& w, const ExAreanaData& v);
void Deserialize(const SaveNode& n, ExAreanaData& v);
void Serialize(SaveWriter& w, const ExAreanaData::Rank& v);
void Deserialize(const SaveNode& n, ExAreanaData::Rank& v);
void Serialize(SaveWriter& w, const ExAreanaData::Battle& v);
void Deserialize(const SaveNode& n, ExAreanaData::Battle& v);
