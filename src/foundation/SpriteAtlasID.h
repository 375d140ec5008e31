#pragma once
#include <cstdint>

// The fixed sprite atlases. The second names stand for the same atlases as the value says.
enum class SpriteAtlasID : int32_t {
  Common = 0,
  MISC = 1,
  Areana = 2,
  BattleB = 3,
  BattleP = 4,
  Character = 5,
  Numbers = 6,
  IconsB = 7,
  IconsP = 8,
  Person = 9,
  Speaker = 10,
  Pendant = 11,
  MaxNum = 12,
  Nav = 5,
  Player = 5,
  BattleBalloon = 4,
  BattleStatusIcon = 3,
  RodIcon = 8,
};
