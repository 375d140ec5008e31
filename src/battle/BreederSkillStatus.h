/*
 * Names the states a breeder's skill can be in, starting at None.
 */
#pragma once
#include <cstdint>

namespace Battle {

enum class BreederSkillStatus : int32_t { None = 0, Triggered = 1, WaitEnemyProcessing = 2, Processing = 3 };

}  // namespace Battle
