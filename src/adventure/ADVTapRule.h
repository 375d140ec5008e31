#pragma once
// What a tap on the adventure screen is worth and when it counts: the refusal, the seconds it takes off
// the destination, the light-wind beat and the automatic tap's period.
#include <cstdint>

#include "savedata/ADVData.h"

namespace ADV {

class ADVTapRule {
 public:
  // Taps per second above which taps are refused.
  static constexpr float TPSUpperLimit = 15.f;

  static bool IsRefused(bool nowTimeAdvance, bool overUI, float tapPerSecond) {
    return nowTimeAdvance || overUI || tapPerSecond > TPSUpperLimit;
  }
  // 1 second plus the breeder's tap skill.
  static float TapShortingSec();
  // The seconds one tap takes off, the destination's click boosters added.
  static float TapSeconds(float tapShortingSec, const ADVData::Destination& dest);
  // The light wind blows on the 3rd, 6th, 10th, 20th, 30th … tap since the rate last fell below 0.5.
  static bool BlowsLightWind(int32_t tapCounterBefore) {
    return tapCounterBefore == 2 || tapCounterBefore == 5 || (tapCounterBefore + 1) % 10 == 0;
  }
};

// The automatic tap: while a finger rests on the screen, one tap per period, at most one a frame.
class ADVAutoTap {
 public:
  // True when a tap falls in this frame.
  bool Step(float delta, bool fingerDown, int32_t tapPerSec);
  void Reset() { _autoTapTimer = 0.f; }
  float timer() const { return _autoTapTimer; }

 private:
  float _autoTapTimer = 0.f;
};

}  // namespace ADV
