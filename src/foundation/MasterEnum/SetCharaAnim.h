/*
 * Character poses without a None: a zero value already means Stand.
 */
#pragma once
#include <cstdint>

namespace MasterEnum {

enum class SetCharaAnim : int32_t { Stand = 0, Sit = 1, Sit2 = 2, MaxNum = 3 };

}  // namespace MasterEnum
