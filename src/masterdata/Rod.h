#pragma once
#include <string>
#include <utility>
#include <vector>

#include "foundation/MasterEnum/Rod.h"
#include "foundation/MasterEnum/RodEffect.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

class RodEffect;

// rate*: how the rod fills the breeder-skill gauge; BSkillLevel 0: never in the shop; burstTime: seconds
// of the rod burst.
#define MASTER_COLUMNS_Rod(C)                    \
  C(MasterEnum::Rod, id)                         \
  C(int32_t, value)                              \
  C(Lstring, name)                               \
  C(int32_t, rare)                               \
  C(float, rateAttack)                           \
  C(float, rateDamage)                           \
  C(float, rateAvoid)                            \
  C(float, rateMulti)                            \
  C(float, rateSpecial)                          \
  C(std::vector<MasterEnum::RodEffect>, effects) \
  C(std::string, spriteName)                     \
  C(std::string, iconName)                       \
  C(int32_t, price)                              \
  C(int32_t, BSkillLevel)                        \
  C(int32_t, shopOrder)                          \
  C(bool, ultimateRod)                           \
  C(bool, forMedal)                              \
  C(float, burstTime)                            \
  C(int32_t, releaseVer)

class Rod {
  MASTER_RECORD(Rod, MASTER_COLUMNS_Rod)
  MASTER_TABLE(Rod, MasterEnum::Rod, id)

 public:
  const std::string& helpText() const { return helpText_; }
  // The rows of `effects`, in order (none for an id without a row).
  const std::vector<const RodEffect*>& mstEffects() const { return mstEffects_; }

  static bool IsUltimateRod(MasterEnum::Rod id);
  static int32_t numForMedal();
  static const std::vector<const Rod*>& shopOrderRecords();
  static const std::vector<MasterEnum::Rod>& ultimateRodIDs();
  // The effect lines (padded to three) and the rarity line of a help text, with the effect rows.
  static std::pair<std::string, std::vector<const RodEffect*>> MakeHelpText(
      const std::vector<MasterEnum::RodEffect>& effects, int32_t rare);
  static void Preprocess();

 private:
  std::string helpText_;
  std::vector<const RodEffect*> mstEffects_;
};
MASTER_TABLE_ALIAS(Rod)

}  // namespace MasterData
