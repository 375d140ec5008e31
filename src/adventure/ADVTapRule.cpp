/*
 * Works out the seconds a tap takes off and paces the automatic tap. TapShortingSec gives the base
 * value meant for TapSeconds, and ADVAutoTap carries leftover time between calls to Step.
 */
#include "adventure/ADVTapRule.h"

#include <algorithm>

#include "foundation/MasterEnum/BSkillKind.h"
#include "foundation/VarietyParam.h"
#include "savedata/BreederData.h"
#include "savedata/GameData.h"

namespace ADV {

float ADVTapRule::TapShortingSec() {
  const auto game = GameData::current();
  const int32_t skill =
      game && game->breederData ? game->breederData->GetSkillEffValue(MasterEnum::BSkillKind::BSkillKind_ADVTap) : 0;
  return 1.f + static_cast<float>(skill);
}

float ADVTapRule::TapSeconds(float tapShortingSec, const ADVData::Destination& dest) {
  const VarietyParam& p = VarietyParam::instance();
  float t = tapShortingSec;
  if (dest.itemUseClickBooster1) t += static_cast<float>(p.ADVClickBooster1Effect);
  if (dest.itemUseClickBooster2) t += static_cast<float>(p.ADVClickBooster2Effect);
  return t;
}

bool ADVAutoTap::Step(float delta, bool fingerDown, int32_t tapPerSec) {
  if (!fingerDown) return false;
  _autoTapTimer += delta;
  // A rate of 0 or less counts as 1, which avoids dividing by zero.
  const float period = 1.f / static_cast<float>(std::max(tapPerSec, 1));
  if (_autoTapTimer <= period) return false;
  // The surplus is kept: at 10 taps per second, a 0.25 second frame taps once and leaves 0.15.
  _autoTapTimer -= period;
  return true;
}

}  // namespace ADV
