/*
 * Turns battle statuses into factors by scanning master data tables for the first row above the
 * value. Three curves share a template that compares whole numbers, while HIT and the HP rate
 * compare as floats. Row order decides the result, so thresholds must ascend to act as steps.
 */
#include "battle/BattleCurve.h"

#include <algorithm>
#include <cmath>

#include "masterdata/BattleParamAvoidRate.h"
#include "masterdata/BattleParamDefRate.h"
#include "masterdata/BattleParamHitRate.h"
#include "masterdata/BattleParamRengeki.h"
#include "masterdata/BattleParamSpeedRate.h"

namespace Battle {
namespace {
template <class Row>
float TruncatedLookup(float status) {
  const int32_t v = BattleCurve::Truncate(status);
  for (const Row& row : Row::recoards()) {
    // Strictly above: with thresholds 10 and 20, a status of 10.9 becomes 10 and takes the row of
    // 20.
    if (row.value() > v) return row.rate();
  }
  return 1.f;
}
}  // namespace

int32_t BattleCurve::Truncate(float value) {
  if (std::isnan(value)) return 0;
  // As a float this limit is 2^31, so the cast below sees only values that fit.
  if (value >= 2147483647.f) return INT32_MAX;
  if (value <= -2147483648.f) return INT32_MIN;
  return static_cast<int32_t>(value);
}

float BattleCurve::DefRate(float def) {
  return TruncatedLookup<MasterData::BattleParamDefRate>(def);
}
float BattleCurve::AvoidRate(float avo) {
  return TruncatedLookup<MasterData::BattleParamAvoidRate>(avo);
}
float BattleCurve::SpeedRate(float spd) {
  return TruncatedLookup<MasterData::BattleParamSpeedRate>(spd);
}

float BattleCurve::HitRate(float hit) {
  for (const auto& row : MasterData::BattleParamHitRate::recoards()) {
    if (hit < static_cast<float>(row.value())) return row.rate();
  }
  return 1.f;
}

const MasterData::BattleParamRengeki* BattleCurve::ComboRow(float hpRate) {
  // NaN would pass through the clamp and match no row.
  const float r = std::isnan(hpRate) ? 0.f : std::clamp(hpRate, 0.f, 1.f);
  for (const auto& row : MasterData::BattleParamRengeki::recoards()) {
    if (r < row.hpRate()) return &row;
  }
  return nullptr;
}

}  // namespace Battle
