#pragma once
#include <cstdint>

namespace MasterEnum {

// Adventure_ + LLCC (location, course), numbered in declaration order (not by the code).
enum class ADV : int32_t {
  None = 0,
  Adventure_0101 = 1,
  Adventure_0102 = 2,
  Adventure_0103 = 3,
  Adventure_0201 = 4,
  Adventure_0202 = 5,
  Adventure_0203 = 6,
  Adventure_0301 = 7,
  Adventure_0302 = 8,
  Adventure_0303 = 9,
  Adventure_0401 = 10,
  Adventure_0402 = 11,
  Adventure_0403 = 12,
  Adventure_0501 = 13,
  Adventure_0502 = 14,
  Adventure_0503 = 15,
  Adventure_0601 = 16,
  Adventure_0602 = 17,
  Adventure_0603 = 18,
  Adventure_0701 = 19,
  Adventure_0702 = 20,
  Adventure_0703 = 21,
  Adventure_0801 = 22,
  Adventure_0901 = 23,
  Adventure_1001 = 24,
  MaxNum = 25,
};

}  // namespace MasterEnum
