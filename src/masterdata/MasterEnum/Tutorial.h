/*
 * Numbers the tutorials 1 to 26 without gaps, each value equal to the digits in its name.
 */
#pragma once
#include <cstdint>

namespace MasterEnum {

enum class Tutorial : int32_t {
  None = 0,
  Tutorial_001 = 1,
  Tutorial_002 = 2,
  Tutorial_003 = 3,
  Tutorial_004 = 4,
  Tutorial_005 = 5,
  Tutorial_006 = 6,
  Tutorial_007 = 7,
  Tutorial_008 = 8,
  Tutorial_009 = 9,
  Tutorial_010 = 10,
  Tutorial_011 = 11,
  Tutorial_012 = 12,
  Tutorial_013 = 13,
  Tutorial_014 = 14,
  Tutorial_015 = 15,
  Tutorial_016 = 16,
  Tutorial_017 = 17,
  Tutorial_018 = 18,
  Tutorial_019 = 19,
  Tutorial_020 = 20,
  Tutorial_021 = 21,
  Tutorial_022 = 22,
  Tutorial_023 = 23,
  Tutorial_024 = 24,
  Tutorial_025 = 25,
  Tutorial_026 = 26,
  // One past the last id; a loop over the ids runs from 1 while below 27.
  MaxNum = 27,
};

}  // namespace MasterEnum
