#pragma once
// The growth drug's draw on the shared generator as it stands: how many good and bad effects, then
// each effect by weight among the rows that apply to the current dragon, one per category.
#include <array>
#include <cstdint>
#include <vector>

namespace MasterData {
class Ability;
class Special;
}  // namespace MasterData

class GrowDrugLottery {
 public:
  enum class DrugType : int32_t { Normal = 0, Special = 1 };

  // HP, POW, HIT, DEF, AVO, SPD.
  std::array<int32_t, 6> changes{};
  // The raised skills at their new levels.
  std::vector<const MasterData::Ability*> abilities;
  std::vector<const MasterData::Special*> specials;
  int32_t addTurns = 0;

  static GrowDrugLottery Draw(DrugType type);
};
