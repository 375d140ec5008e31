#pragma once
// Whether a map received as a link may be taken: its contents must be known to this install's tables
// (a link is outside input), this install must not have seen it, and fewer than 60 maps may be held.
#include <cstdint>
#include <memory>

class GameData;
class Inventory;
class MapData;

namespace World {

class GetMapRule {
 public:
  enum class Refusal : int32_t { None = 0, AlreadyReceived = 1, TooManyMap = 2 };

  // A category of the game's three, a level from Bronze to Gold, and as many content ids as the game's
  // maps of that category hold, each a released row (not the empty one) of its table whose skill or item exists.
  static bool IsKnownToTables(const MapData& map);
  // Already held or among the shared-map ids seen first, then a full inventory.
  static Refusal CheckTake(const Inventory& inventory, const MapData& map);
  // Records the id as seen, adds the map and counts it; the caller saves.
  static void Take(GameData& game, std::shared_ptr<MapData> map);
};

}  // namespace World
