#pragma once
// Which of a destination's balloons appear, which are missed for good, where they appear and what the
// time advance pays for the rest.
#include <array>
#include <cstdint>
#include <vector>

#include "savedata/ADVData.h"

namespace ADV {

class ADVBalloonRule {
 public:
  // Balloons on screen at once.
  static constexpr int32_t BalloonConcurrentlyNum = 3;

  struct Appearing {
    std::array<int32_t, BalloonConcurrentlyNum> index{};
    int32_t count = 0;
  };

  // Walks the balloons from the latest due down: a due balloon appears while fewer than three are on
  // screen (marked appeared, counted in the records the first time it is seen), else it is skipped.
  // `appeared` holds one flag per balloon for this run of the scene.
  static Appearing CheckBalloon(ADVData::Destination& dest, std::vector<bool>& appeared, int32_t balloonCount,
                                int32_t elapsedSeconds);
  // A free spawn point drawn with the shared generator and marked in use; −1 when none is free.
  static int32_t ChooseSpawnIndex(std::vector<bool>& spawned);
  // The prizes of the balloons neither burst nor missed, on screen or not yet shown.
  static int32_t PayoutSum(const ADVData::Destination& dest);
};

}  // namespace ADV
