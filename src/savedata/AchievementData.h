#pragma once
// Achievement progress by achievement id.
#include <cstdint>
#include <map>
#include <memory>

#include "savedata/MasterIds.h"
#include "savedata/SaveFormat.h"

class AchievementData {
 public:
  class Progress {
   public:
    int32_t progress = 0;
    bool achieved = false;
    bool received = false;
  };

  std::map<MasterEnum::Achievement, std::shared_ptr<Progress>> progressByID;
  bool newMark = false;
};

void Serialize(SaveWriter& w, const AchievementData& v);
void Deserialize(const SaveNode& n, AchievementData& v);
void Serialize(SaveWriter& w, const AchievementData::Progress& v);
void Deserialize(const SaveNode& n, AchievementData::Progress& v);
