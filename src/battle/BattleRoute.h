#pragma once
// Where a battle goes when it is over, and what it hands to that scene. The arena, world and result
// scenes read these fields from here until their own start records exist.
#include <cstdint>

#include "foundation/MasterEnum/DragonRace.h"
#include "foundation/SceneName.h"

namespace Battle {

struct BattleRoute {
  SceneName nextScene = SceneName::None;
  bool backFromPvP = false;     // the arena's start record: back from a quick PvP match
  bool fromCaveBattle = false;  // the world's start record: back from a cave battle
  // The result scene's start record.
  MasterEnum::DragonRace dragonRace{};
  int32_t treasureNum = 0;
  bool pendant = false;
  bool pvpMemberDragon = false;
  bool fromPvP = false;
  bool won = false;
};

}  // namespace Battle
