/*
 * Ids for background music, with the battle-win piece split into intro and loop values.
 */
#pragma once
#include <cstdint>

namespace MasterEnum {

enum class BGM : int32_t {
  None = 0,
  Battle = 1,
  BattleWinIntro = 2,
  BattleWinLoop = 3,
  BattleLose = 4,
  BattleClimax = 5,
  ADV = 6,
  Garden = 7,
  Areana = 8,
  PvPBattle = 9,
  MaxNum = 10,
};

}  // namespace MasterEnum
