/*
 * Tip groups without a None: a zero value means TipsKind_Breeding.
 */
#pragma once
#include <cstdint>

namespace MasterEnum {

enum class TipsKind : int32_t {
  TipsKind_Breeding = 0,
  TipsKind_Adventure = 1,
  TipsKind_Battle = 2,
  TipsKind_MISC = 3,
  MaxNum = 4,
};

}  // namespace MasterEnum
