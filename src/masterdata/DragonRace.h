/*
 * Declares the race table together with values computed from its columns. Preprocess copies the
 * six growth rates into an array, grades each one as a favored level and builds the lookup by
 * sequence number. Until it has run, the derived members hold only their initial values.
 */
#pragma once
#include <array>
#include <string>
#include <vector>

#include "foundation/FavoredStatusLevel.h"
#include "foundation/MasterEnum/Ability.h"
#include "foundation/MasterEnum/DragonClass.h"
#include "foundation/MasterEnum/DragonRace.h"
#include "foundation/MasterEnum/Item.h"
#include "foundation/MasterEnum/SoundEffect.h"
#include "foundation/MasterEnum/Special.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// category: the race's DragonRaceCategory; seqNumber: unique per race (its treasure item is + 400);
// contractItem None: always offered; randomRate: individual variation in percent.
#define MASTER_COLUMNS_DragonRace(C)             \
  C(MasterEnum::DragonRace, id)                  \
  C(int32_t, value)                              \
  C(int32_t, category)                           \
  C(int32_t, color)                              \
  C(std::string, colorIconName)                  \
  C(int32_t, seqNumber)                          \
  C(Lstring, name)                               \
  C(MasterEnum::DragonClass, klass)              \
  C(MasterEnum::Item, contractItem)              \
  C(int32_t, contractFee)                        \
  C(int32_t, contractPeriod)                     \
  C(Lstring, text)                               \
  C(MasterEnum::SoundEffect, voice1)             \
  C(MasterEnum::SoundEffect, voice2)             \
  C(int32_t, HP)                                 \
  C(int32_t, HPRate)                             \
  C(int32_t, POW)                                \
  C(int32_t, POWRate)                            \
  C(int32_t, HIT)                                \
  C(int32_t, HITRate)                            \
  C(int32_t, DEF)                                \
  C(int32_t, DEFRate)                            \
  C(int32_t, AVO)                                \
  C(int32_t, AVORate)                            \
  C(int32_t, SPD)                                \
  C(int32_t, SPDRate)                            \
  C(std::vector<MasterEnum::Special>, specials)  \
  C(std::vector<MasterEnum::Ability>, abilities) \
  C(int32_t, randomRate)                         \
  C(int32_t, treasureLimit)

class DragonRace {
  MASTER_RECORD(DragonRace, MASTER_COLUMNS_DragonRace)
  MASTER_TABLE(DragonRace, MasterEnum::DragonRace, id)

 public:
  // Indexed by StatusElement.
  const std::array<int32_t, 6>& statusRates() const { return statusRates_; }
  // One level per status, graded from that status's growth rate, in the same order as
  // statusRates().
  const std::array<FavoredStatusLevel, 6>& favoredLevels() const { return favoredLevels_; }
  // The bounds-checked way to read one level; a status outside the six gives Normal.
  FavoredStatusLevel GetFavoredLevel(StatusElement status) const;

  // The race holding this number, or nullptr when the number is negative, too large or unused.
  static const DragonRace* SelectBySeqNumber(int32_t seqNumber);
  // Races without the None row.
  static int32_t num();
  // The highest number that has a slot, or 0 when there is none. An array indexed by seqNumber
  // needs maxSeqNum() + 1 elements; num() is not a substitute, since numbers may have gaps.
  static int32_t maxSeqNum();
  // Rebuilds everything derived from the rows; run it again after the rows change, as the index
  // points into them.
  static void Preprocess();

 private:
  // Copies of the HPRate to SPDRate columns, so that code can loop over the statuses.
  std::array<int32_t, 6> statusRates_{};
  std::array<FavoredStatusLevel, 6> favoredLevels_{};
};
MASTER_TABLE_ALIAS(DragonRace)

}  // namespace MasterData
