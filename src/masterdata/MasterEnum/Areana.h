#pragma once
#include <cstdint>

namespace MasterEnum {

// The value is the code except for Areana_0010, 0011, 0012 and 0014.
enum class Areana : int32_t {
  None = 0,
  Areana_0001 = 1,
  Areana_0002 = 2,
  Areana_0003 = 3,
  Areana_0004 = 4,
  Areana_0005 = 5,
  Areana_0006 = 6,
  Areana_0007 = 7,
  Areana_0008 = 8,
  Areana_0009 = 9,
  Areana_0010 = 11,
  Areana_0011 = 10,
  Areana_0012 = 14,
  Areana_0013 = 13,
  Areana_0014 = 12,
  Areana_0015 = 15,
  Areana_0016 = 16,
  MaxNum = 17,
};

}  // namespace MasterEnum
