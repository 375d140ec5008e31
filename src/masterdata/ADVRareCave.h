#pragma once
#include <array>
#include <optional>
#include <vector>

#include "masterdata/MasterEnum/ADVRareCave.h"
#include "masterdata/MasterEnum/Enemy.h"
#include "masterdata/MasterEnum/Item.h"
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
  C(std::vector<int32_t>, mapFindRates)     \
  C(std::vector<int32_t>, itemFindNumRates) \
  C(MasterEnum::Item, findItem1)            \
  C(int32_t, findItemRatio1)                \
  C(MasterEnum::Item, findItem2)            \
  C(int32_t, findItemRatio2)                \
  C(MasterEnum::Item, findItem3)            \
  C(int32_t, findItemRatio3)                \
  C(MasterEnum::Item, findItem4)            \
  C(int32_t, findItemRatio4)                \
  C(MasterEnum::Item, findItem5)            \
  C(int32_t, findItemRatio5)                \
  C(MasterEnum::Item, findItem6)            \
  C(int32_t, findItemRatio6)                \
  C(MasterEnum::Item, findItem7)            \
  C(int32_t, findItemRatio7)                \
  C(MasterEnum::Item, findItem8)            \
  C(int32_t, findItemRatio8)                \
  C(MasterEnum::Item, findItem9)            \
  C(int32_t, findItemRatio9)                \
  C(MasterEnum::Item, findItem10)           \
  C(int32_t, findItemRatio10)               \
  C(MasterEnum::Item, findItem11)           \
  C(int32_t, findItemRatio11)               \
  C(MasterEnum::Item, findItem12)           \
  C(int32_t, findItemRatio12)               \
  C(MasterEnum::Item, findItem13)           \
  C(int32_t, findItemRatio13)               \
  C(MasterEnum::Item, findItem14)           \
  C(int32_t, findItemRatio14)               \
  C(MasterEnum::Item, findItem15)           \
  C(int32_t, findItemRatio15)               \
  C(MasterEnum::Item, findItem16)           \
  C(int32_t, findItemRatio16)               \
  C(MasterEnum::Item, findItem17)           \
  C(int32_t, findItemRatio17)               \
  C(MasterEnum::Item, findItem18)           \
  C(int32_t, findItemRatio18)               \
  C(MasterEnum::Item, findItem19)           \
  C(int32_t, findItemRatio19)               \
  C(MasterEnum::Item, findItem20)           \
  C(int32_t, findItemRatio20)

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
