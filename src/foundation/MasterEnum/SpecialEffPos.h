/*
 * Effect positions without a None: a zero value means EnemyBody.
 */
#pragma once
#include <cstdint>

namespace MasterEnum {

enum class SpecialEffPos : int32_t { EnemyBody = 0, MyMouth = 1, MaxNum = 2 };

}  // namespace MasterEnum
