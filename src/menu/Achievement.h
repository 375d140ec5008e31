#pragma once
// One entry of the achievement list: a kind's first level not yet received, with its progress.
#include <memory>
#include <string>

#include "savedata/AchievementData.h"

namespace MasterData {
class Achievement;
}

namespace Header {

class Achievement {
 public:
  // Takes the level and fetches (or makes) its progress record.
  void SetMasterData(const MasterData::Achievement* row);
  // Pays the level's reward into the money and marks it received.
  void RecieveReward(bool withMoneyUIUpdate);

  const MasterData::Achievement* mstData() const { return _mstData; }
  const AchievementData::Progress& progressData() const { return *_progressData; }
  // A level without a goal is never reached.
  bool canReceive() const;
  // The part of the way from the previous level's goal to this one's.
  float progressFillRate() const;
  // For logs: name, kind, level, progress, goal and reward.
  std::string ToString() const;

 private:
  const MasterData::Achievement* _mstData = nullptr;
  std::shared_ptr<AchievementData::Progress> _progressData = std::make_shared<AchievementData::Progress>();
};

}  // namespace Header
