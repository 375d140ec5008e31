/*
 * Names the two sides of a battle, with fixed integer values.
 */
#pragma once
#include <cstdint>

namespace Battle {

enum class Side : int32_t { Left = 0, Right = 1 };

}  // namespace Battle
