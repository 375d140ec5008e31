#pragma once
// The parts of applying an adventure's results that need no screen: the lost-cave rule, the breeder's
// experience, adding the found items, and closing the adventure with the turn advance.
#include <cstdint>
#include <vector>

#include "foundation/MasterEnum/Item.h"
#include "foundation/SceneName.h"
#include "savedata/ADVData.h"

class ADVResult;
class GameData;
class Inventory;

namespace World {

class ADVResultApply {
 public:
  // A lost cave: each growth scaled down by the coefficient (floored), and of the found items only the
  // one at loseItemIndex kept; the found map stays only when that slot was the map's.
  static void ApplyCaveLoss(ADVResult& result, float growCoef);
  // floor(coef x minutes), once more floored with the Rare1 coefficient for a course of that location.
  static int32_t BreederExp(const ADVData::Destination& dest, float coef, float coefRare1);
  // Adds the found items in slot order (the map's slot adds the map); gives the contract items added.
  static std::vector<MasterEnum::Item> AddItems(const ADVResult& result, Inventory& inventory);
  // After the last result: the used maps consumed, the record ended, the contract turn advanced by the
  // finished destinations, which it returns.
  static int32_t FinishAdventure(GameData& game);
  // Where the results lead once the adventure is closed.
  static SceneName NextScene(const GameData& game);
};

}  // namespace World
