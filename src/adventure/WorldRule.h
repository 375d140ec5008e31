#pragma once
// The world map's decisions without a screen: where a scene start goes, which locations suit the
// dragon, which locations the map shows.
#include <array>
#include <string>

#include "foundation/MasterEnum/ADVLocation.h"

class ADVData;
class DragonData;
namespace MasterData {
class ADVLocation;
}

namespace World {

enum class WorldStartRoute {
  Result,        // finished destinations wait for their results
  ResultDetail,  // back from a cave battle: the results go on where they stopped
  EndCancelled,  // cancelled before the first destination ended: end the record without results
  Continue,      // no adventure to close: event characters, episodes, then a screen
};

class WorldRule {
 public:
  static WorldStartRoute DecideStartRoute(ADVData& adv, bool fromCaveBattle);
  // A link opens the get-map screen only outside the tutorial; white space is no link.
  static bool OpensGetMap(const std::string* urlScheme, bool inTutorial);
  // Flags indexed by location id; rare locations are never recommended.
  static std::array<bool, static_cast<size_t>(MasterEnum::ADVLocation::MaxNum)> MakeRecommendLocationStats(
      const DragonData& dragon);
  // The tutorial location and locations of a later release never show on the map.
  static bool IsShownOnMap(const MasterData::ADVLocation& row);
};

}  // namespace World
