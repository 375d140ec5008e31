/*
 * Ids for contract items; Sward to Meat (10 to 15) recur in the same order as Sward2 to Meat2,
 * each 6 higher.
 */
#pragma once
#include <cstdint>

namespace MasterEnum {

enum class ContractItem : int32_t {
  None = 0,
  Harp1 = 1,
  Harp2 = 2,
  Harp3 = 3,
  Balloon1 = 4,
  Balloon2 = 5,
  Balloon3 = 6,
  Flag1 = 7,
  Flag2 = 8,
  Flag3 = 9,
  Sward = 10,
  Birdie = 11,
  Trophy = 12,
  Ornament = 13,
  Helm = 14,
  Meat = 15,
  Sward2 = 16,
  Birdie2 = 17,
  Trophy2 = 18,
  Ornament2 = 19,
  Helm2 = 20,
  Meat2 = 21,
  Butterfly = 22,
  Bone = 23,
  MaxNum = 24,
};

}  // namespace MasterEnum
