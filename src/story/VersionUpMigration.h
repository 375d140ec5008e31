#pragma once
// What the version-up guide changes in a save of an older release: the breeder level caught up with the
// current level table, and the migrations of each older release. The changes are made at once; the
// notices come back in the order the guide shows them.
#include <cstdint>
#include <vector>

#include "foundation/MasterEnum/SoundEffect.h"
#include "foundation/TextID.h"

class BreederData;
class GameData;

namespace Boot {

class VersionUpMigration {
 public:
  struct LevelCatchUp {
    int32_t level = 0;         // the level the experience reaches
    int32_t gainedPoints = 0;  // the skill points of every level left on the way
    bool raised = false;
  };
  // The level the breeder's experience reaches in the current table, from the saved level up.
  static LevelCatchUp CheckBreederLevel(const BreederData& breeder);
  // Stores the caught-up level and its points.
  static void ApplyBreederLevel(BreederData& breeder, const LevelCatchUp& catchUp);

  struct Notice {
    Localize::TextID text = Localize::TextID::Common_OK;
    MasterEnum::SoundEffect sound = MasterEnum::SoundEffect::None;  // played before the dialog
    bool okButton = false;                                          // the Common_OK label
  };
  // The migrations from release `fromRelease`, applied to the game; their notices in order.
  static std::vector<Notice> Migrate(GameData& game, int32_t fromRelease);
};

}  // namespace Boot
