/*
 * Numbers the persons 1 to 38 without gaps, each value equal to the digits in its name.
 */
#pragma once
#include <cstdint>

namespace MasterEnum {

// Person_001 is the boy breeder and Person_002 the girl breeder.
enum class Person : int32_t {
  // A value-initialized Person is None, so 0 must not be given to a real person.
  None = 0,
  Person_001 = 1,
  Person_002 = 2,
  Person_003 = 3,
  Person_004 = 4,
  Person_005 = 5,
  Person_006 = 6,
  Person_007 = 7,
  Person_008 = 8,
  Person_009 = 9,
  Person_010 = 10,
  Person_011 = 11,
  Person_012 = 12,
  Person_013 = 13,
  Person_014 = 14,
  Person_015 = 15,
  Person_016 = 16,
  Person_017 = 17,
  Person_018 = 18,
  Person_019 = 19,
  Person_020 = 20,
  Person_021 = 21,
  Person_022 = 22,
  Person_023 = 23,
  Person_024 = 24,
  Person_025 = 25,
  Person_026 = 26,
  Person_027 = 27,
  Person_028 = 28,
  Person_029 = 29,
  Person_030 = 30,
  Person_031 = 31,
  Person_032 = 32,
  Person_033 = 33,
  Person_034 = 34,
  Person_035 = 35,
  Person_036 = 36,
  Person_037 = 37,
  Person_038 = 38,
  // One past the last id, so it has to move up when a person is added.
  MaxNum = 39,
};

}  // namespace MasterEnum
