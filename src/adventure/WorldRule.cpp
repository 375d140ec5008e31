/*
 * Holds the world map's decisions as static functions that work from their arguments and the app's
 * constants and keep no state between calls.
 */
#include "adventure/WorldRule.h"

#include <algorithm>
#include <cctype>

#include "foundation/AppConst.h"
#include "masterdata/ADVLocation.h"
#include "masterdata/DragonRace.h"
#include "savedata/ADVData.h"
#include "savedata/DragonData.h"

namespace World {

WorldStartRoute WorldRule::DecideStartRoute(ADVData& adv, bool fromCaveBattle) {
  if (!adv.IsGoingAndFinished()) return WorldStartRoute::Continue;
  if (adv.GetFinishedDestinationNum() > 0) {
    return fromCaveBattle ? WorldStartRoute::ResultDetail : WorldStartRoute::Result;
  }
  return WorldStartRoute::EndCancelled;
}

bool WorldRule::OpensGetMap(const std::string* urlScheme, bool inTutorial) {
  if (urlScheme == nullptr || inTutorial) return false;
  // std::isspace is undefined for negative char values, so bytes of non-ASCII text are cast first.
  return std::any_of(urlScheme->begin(), urlScheme->end(),
                     [](char c) { return !std::isspace(static_cast<unsigned char>(c)); });
}

std::array<bool, static_cast<size_t>(MasterEnum::ADVLocation::MaxNum)> WorldRule::MakeRecommendLocationStats(
    const DragonData& dragon) {
  std::array<bool, static_cast<size_t>(MasterEnum::ADVLocation::MaxNum)> flags{};
  const float hp = static_cast<float>(dragon.HP());
  const float pow = static_cast<float>(dragon.POW());
  const float m2 = static_cast<float>(std::max({dragon.HIT(), dragon.DEF(), dragon.AVO(), dragon.SPD()}));
  const float m1 = std::max(m2, pow);
  // The first matching case wins. With HP 50 and a best other stat of 100, 60 >= 50 flags HP
  // alone. With HP 70, POW 20 and a best remaining stat of 80, 48 < 70 passes on and 24 >= 20
  // flags POW alone.
  if (m1 * 0.6f >= hp) {
    flags[static_cast<size_t>(MasterEnum::ADVLocation::HP)] = true;
  } else if (m2 * 0.3f >= pow) {
    flags[static_cast<size_t>(MasterEnum::ADVLocation::POW)] = true;
  } else if (dragon.raceData != nullptr) {
    for (size_t i = 0; i < AppConst::StatusWellGrowArray.size(); ++i) {
      // Growth rate i belongs to location id i + 1, so several flags can be set here.
      flags[i + 1] = dragon.raceData->statusRates()[i] >= AppConst::StatusWellGrowArray[i];
    }
  }
  return flags;
}

bool WorldRule::IsShownOnMap(const MasterData::ADVLocation& row) {
  return row.id() != MasterEnum::ADVLocation::Tutorial && row.releaseVer() <= AppConst::ReleaseVersion;
}

}  // namespace World
