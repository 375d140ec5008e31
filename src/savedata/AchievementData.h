#pragma once
// Achievement progress by achievement id.
#include <cstdint>
#include <map>
#include <memory>

#include "savedata/MasterIds.h"
#include "savedata/SaveFormat.h"

namespace MasterData {
class Achievement;
}

class AchievementData {
 public:
  class Progress {
   public:
    int32_t progress = 0;
    bool achieved = false;
    bool received = false;
    // Worked out from the master data when the entry is made and after each load; not stored.
    int32_t progressMax = 0;
    int32_t beforeLevelProgressMax = 0;

    void OnLoad(MasterEnum::Achievement id);
  };

  std::map<MasterEnum::Achievement, std::shared_ptr<Progress>> progressByID;
  bool newMark = false;

  void Initialize() { progressByID.clear(); }
  void OnLoad();
  // Every contract starts with no progress.
  void Reset();
  // The entry, made (with its maximum) for an id never seen.
  std::shared_ptr<Progress> GetProgress(MasterEnum::Achievement id);
  // On the current game record's achievements: progress kept at the maximum; reaching it marks the
  // achievement new and counts it once.
  static void SetProgress(const MasterData::Achievement& row, int32_t progress);
  static void AddProgress(const MasterData::Achievement& row, int32_t addNum);
};

void Serialize(SaveWriter& w, const AchievementData& v);
void Deserialize(const SaveNode& n, AchievementData& v);
void Serialize(SaveWriter& w, const AchievementData::Progress& v);
void Deserialize(const SaveNode& n, AchievementData::Progress& v);
