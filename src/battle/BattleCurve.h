#pragma once
// The battle curves: status values to battle factors. Each walk takes the first row, in table order,
// whose threshold lies above the status; no such row (or an empty table) gives the factor 1.
#include <cstdint>

namespace MasterData {
class BattleParamRengeki;
}

namespace Battle {

class BattleCurve {
 public:
  // Compared with the status truncated toward zero.
  static float DefRate(float def);
  static float AvoidRate(float avo);
  static float SpeedRate(float spd);
  // Compared with the real HIT, not truncated.
  static float HitRate(float hit);
  // The first combo row whose hpRate lies above the HP rate (clamped to 0 … 1); none without one.
  static const MasterData::BattleParamRengeki* ComboRow(float hpRate);
  // Toward zero, saturating at the int32 range (NaN gives 0), so outside values cannot overflow.
  static int32_t Truncate(float value);
};

}  // namespace Battle
