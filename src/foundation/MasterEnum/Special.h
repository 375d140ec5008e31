#pragma once
#include <cstdint>

namespace MasterEnum {

// 229 ids, Special_ + the code as value (11..763); carried as values from the data except the
// element breaths, which abilities name.
enum class Special : int32_t {
  None = 0,
  Special_0121 = 121,
  Special_0122 = 122,
  Special_0123 = 123,
  Special_0131 = 131,
  Special_0132 = 132,
  Special_0133 = 133,
  Special_0141 = 141,
  Special_0142 = 142,
  Special_0143 = 143,
  Special_0151 = 151,
  Special_0152 = 152,
  Special_0153 = 153,
  Special_0161 = 161,
  Special_0162 = 162,
  Special_0163 = 163,
  MaxNum = 764,
};

}  // namespace MasterEnum
