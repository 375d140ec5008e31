/*
 * Declares the table row of an adventure course, whose columns are written once in a list macro
 * and handed to the record macro. Two column lists from other headers, for the status adjusts and
 * the finds, are spliced into the middle, so a change to either of them changes this row too.
 * Beside its columns a row carries the adjusts gathered in one array, and Select gives out courses
 * by location as pointers.
 */
#pragma once
#include <array>
#include <vector>

#include "foundation/MasterEnum/ADV.h"
#include "foundation/MasterEnum/ADVLocation.h"
#include "masterdata/ADVFindColumns.h"
#include "masterdata/MasterTable.h"
#include "masterdata/StatusAdjustColumns.h"

namespace MasterData {

// An adventure course of a location; the rates are percent chances.
#define MASTER_COLUMNS_ADV(C)                                                                      \
  C(MasterEnum::ADV, id)                                                                           \
  C(int32_t, value)                                                                                \
  C(Lstring, name)                                                                                 \
  C(MasterEnum::ADVLocation, location)                                                             \
  C(int32_t, level)                                                                                \
  C(int32_t, cost)                                                                                 \
  C(int32_t, BSkillLevel)                                                                          \
  C(int32_t, takeTime)                                                                             \
  MASTER_COLUMNS_StatusAdjusts(C) C(int32_t, balGoldN) C(int32_t, balGoldR) C(int32_t, balMinNum)  \
      C(int32_t, balMaxNum) C(int32_t, balRareRate) C(int32_t, ABILeanRate) C(int32_t, SPLeanRate) \
          C(int32_t, ABILvUpRate) C(int32_t, SPLvUpRate) MASTER_COLUMNS_ADVFinds(C) C(int32_t, releaseVer)

class ADV {
  MASTER_RECORD(ADV, MASTER_COLUMNS_ADV)
  MASTER_TABLE(ADV, MasterEnum::ADV, id)

 public:
  // The six adjusts in status order HP, POW, HIT, DEF, AVO, SPD.
  const std::array<float, 6>& AdjustRates() const { return adjustRates_; }

  // The location's courses in table order; empty when it has none.
  static const std::vector<const ADV*>& Select(MasterEnum::ADVLocation location);
  // Static, so it is called once for the table and not on a single row.
  static void Preprocess();

 private:
  // Not in the column list; the empty braces make all six rates 0 until they are written.
  std::array<float, 6> adjustRates_{};
};
MASTER_TABLE_ALIAS(ADV)

}  // namespace MasterData
