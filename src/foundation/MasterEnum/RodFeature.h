/*
 * Ids for a rod's feature; 0 means it has none.
 */
#pragma once
#include <cstdint>

namespace MasterEnum {

enum class RodFeature : int32_t { None = 0, Revive = 1, SkillGuageFull = 2, Random = 3, MaxNum = 4 };

}  // namespace MasterEnum
