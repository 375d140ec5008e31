#pragma once
#include <array>
#include <optional>
#include <vector>

#include "foundation/MasterEnum/ADVRareCave.h"
#include "foundation/MasterEnum/Enemy.h"
#include "masterdata/ADVFindColumns.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// A cave behind the rare cave location, drawn by ratio among the caves of its level (1..3). Its finds
// replace the course's when a course leads there.
#define MASTER_COLUMNS_ADVRareCave(C)       \
  C(MasterEnum::ADVRareCave, id)            \
  C(int32_t, value)                         \
  C(int32_t, level)                         \
  C(int32_t, seqNumber)                     \
  C(int32_t, ratio)                         \
  C(std::vector<MasterEnum::Enemy>, rounds) \
  MASTER_COLUMNS_ADVFinds(C)

class ADVRareCave {
  MASTER_RECORD(ADVRareCave, MASTER_COLUMNS_ADVRareCave)
  MASTER_TABLE(ADVRareCave, MasterEnum::ADVRareCave, id)

 public:
  static constexpr int32_t LevelMax = 3;

  // Index level - 1. A level's weights are those of its rows in table order, counted from its first row.
  static const std::array<std::optional<std::vector<int32_t>>, LevelMax>& ratiosByLevel();
  static const std::array<int32_t, LevelMax>& totalRatioByLevel();
  static const std::array<int32_t, LevelMax>& startIndexByLevel();

  // A cave of the level drawn by weight on the shared generator; None when nothing is drawn.
  static MasterEnum::ADVRareCave Lottery(int32_t level);
  static void Preprocess();
};
MASTER_TABLE_ALIAS(ADVRareCave)

}  // namespace MasterData
