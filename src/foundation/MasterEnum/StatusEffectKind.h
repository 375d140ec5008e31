/*
 * Ids for status effects. The six stat boosts (1 to 6) and the six Red values (11 to 16) share one
 * stat order, so they differ by 10: BstDEF is 3, RedDEF 13.
 */
#pragma once
#include <cstdint>

namespace MasterEnum {

enum class StatusEffectKind : int32_t {
  None = 0,
  BstPOW = 1,
  BstHIT = 2,
  BstDEF = 3,
  BstAVO = 4,
  BstSPD = 5,
  BstCRI = 6,
  SureHIT = 7,
  Veil = 8,
  Regen = 9,
  Healthy = 10,
  RedPOW = 11,
  RedHIT = 12,
  RedDEF = 13,
  RedAVO = 14,
  RedSPD = 15,
  RedCRI = 16,
  Seal = 17,
  ClearBuff = 18,
  ClearDebuff = 19,
  Invinsible = 20,
  CureDown = 21,
  Sleep = 22,
  MaximumCombo = 23,
  AvoidCounter = 24,
  BstBreath = 25,
  BstFang = 26,
  BstMultiBeat = 27,
  RedBadDuration = 28,
  BstStrongBeat = 29,
  ExtendComboLimit = 30,
  IgnoreCRI = 31,
  IgnoreSureHit = 32,
  InitialBoost = 33,
  MaxNum = 34,
};

}  // namespace MasterEnum
