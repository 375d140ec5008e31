/*
 * Ids for kinds of achievement; the six stats from HP to SPD take 2 to 7 in a row.
 */
#pragma once
#include <cstdint>

namespace MasterEnum {

enum class AchievementKind : int32_t {
  None = 0,
  Rank = 1,
  HP = 2,
  POW = 3,
  HIT = 4,
  DEF = 5,
  AVO = 6,
  SPD = 7,
  Win = 8,
  Prize = 9,
  Ability = 10,
  Special = 11,
  Turn = 12,
  ADVClear = 13,
  ADVGetItem = 14,
  FastClear = 15,
  MaxNum = 16,
};

}  // namespace MasterEnum
